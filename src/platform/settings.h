#pragma once

#include <optional>
#include <string>

#include "platform/files.h"

namespace vantrell {

/// The code of each gift, and the one that opens the test panel.
struct GiftSettings {
  std::string luck, outfit, money, training, testPanel;
};

struct ChatSettings {
  int chatline;           // lines that one poll fetches
  float chatlimit;        // seconds between two posts
  float chatupdatelimit;  // seconds between two polls
};

struct AdvertisingSettings {
  std::string appId, appKey, placement;
};

/// The deployment settings. `settings.toml` says what each one means.
struct Settings {
  std::string damn;  // the file key

  GiftSettings gifts;
  std::string playersGroup;
  std::string pictureFolder;

  std::string cloudServer;
  std::string cloudCertificate;
  std::string timeServer;

  ChatSettings chat;
  AdvertisingSettings advertising;
};

/// Reads the shipped file and, over it, the user's own. Throws a `FileError` naming the setting
/// that is missing, unknown or wrong.
Settings LoadSettings(const Path& shipped, const std::optional<Path>& own);

}  // namespace vantrell
