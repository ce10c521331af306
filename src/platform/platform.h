#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/draws.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace vantrell {

class Network;

/// What a command line or a test may choose; whatever is left out has its usual value.
struct LaunchOptions {
  std::optional<Path> dataFolder;
  std::optional<Path> assetsFolder;
  std::optional<Path> settingsFile;
  std::optional<std::uint64_t> seed;
};

/// Where the player's own data is kept: the folder asked for, or the standard one. Throws
/// `FileError` when there is neither.
Path DataFolderOf(const LaunchOptions& options);
/// The read-only data that is installed beside this program.
Path InstalledAssets();
/// Another program of the same installation.
Path InstalledProgram(std::string_view name);

/// The device that one game runs on. It outlives the scenes.
class Platform {
 public:
  /// Throws `FileError` when the settings are bad.
  explicit Platform(const LaunchOptions& options);
  ~Platform();

  /// The same text in every run on this device, which tells nothing else about it.
  std::string DeviceIdentifier();

  const Path assetsFolder;  // read-only: catalogue, story, letters, art
  const Path dataFolder;    // the player's own: slots and preferences
  Settings settings;
  Preferences preferences;
  Draws draws;
  Clock clock;
  std::unique_ptr<Network> network;  // one that reaches nothing, until the application sets its own
};

}  // namespace vantrell
