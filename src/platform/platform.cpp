/*
 * Gathers what a game needs from its device: folders, settings, preferences, chance and an
 * identifier. Launch options win over the usual places. Members are initialised in the order of
 * their declaration, which matters because the settings and preferences are loaded from the
 * folders set before them.
 */
#include "platform/platform.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <cstdlib>
#include <random>

#include "platform/network.h"

namespace vantrell {
namespace {

Path StandardDataFolder() {
  // An empty or relative value is passed over in favour of the home folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && Path(data).is_absolute()) {
    return Path(data) / "vantrell";
  }
  const char* home = std::getenv("HOME");
  if (!home) throw FileError("there is no home folder to save in; give one with --data-dir");
  return Path(home) / ".local/share/vantrell";
}

std::string MachineId() {
  try {
    return ReadFile("/etc/machine-id");
  } catch (const FileError&) {
    return {};
  }
}

}  // namespace

Path DataFolderOf(const LaunchOptions& options) {
  return options.dataFolder ? *options.dataFolder : StandardDataFolder();
}

Path InstalledAssets() {
  // A program at /opt/game/bin/play gives /opt/game/share/vantrell. Symbolic links are resolved
  // first, so a link from elsewhere still leads to the installation.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
         "share/vantrell";
}

Path InstalledProgram(std::string_view name) {
  return InstalledAssets().parent_path().parent_path() / "bin" / name;
}

Platform::Platform(const LaunchOptions& options)
    : assetsFolder(options.assetsFolder ? *options.assetsFolder : InstalledAssets()),
      dataFolder(DataFolderOf(options)),
      settings(LoadSettings(assetsFolder / "settings.toml", options.settingsFile)),
      preferences(dataFolder / "preferences.toml"),
      draws(options.seed ? Draws(*options.seed) : Draws()),
      network(std::make_unique<Network>()) {}

// Defined here because `Network` is complete here; the header only declares it, and `unique_ptr`
// cannot delete an incomplete type.
Platform::~Platform() = default;

std::string Platform::DeviceIdentifier() {
  std::string seed = MachineId();
  if (seed.empty()) seed = preferences.GetString("device");
  if (seed.empty()) {
    std::random_device device;
    seed = fmt::format("{:x}{:x}{:x}{:x}", device(), device(), device(), device());
    // Stored so that later runs find the same seed instead of drawing another.
    preferences.SetString("device", seed);
  }
  // The machine's own id is confidential, so only a hash that is ours alone leaves this function.
  seed.insert(0, "vantrell ");
  // The seed is hashed exactly as read, so trimming it or changing the prefix would change the
  // identifier.
  std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
  SHA256(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), hash.data());
  return fmt::format("{:02x}", fmt::join(hash.begin(), hash.begin() + 16, ""));
}

}  // namespace vantrell
