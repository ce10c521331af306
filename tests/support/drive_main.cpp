// vantrell-drive: plays a script of steps with the test player. docs/testing.md lists the steps.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace vantrell {
namespace {

/// The parts of `text` before and after the first `separator`.
std::pair<std::string, std::string> Cut(std::string_view text, std::string_view separator) {
  const std::size_t at = text.find(separator);
  // Without a separator the whole text is the first part, so a step with no arguments still has
  // its name.
  if (at == std::string_view::npos) return {std::string(text), ""};
  return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

template <class Number>
Number Parse(const std::string& text) {
  Number number{};
  if (!CLI::detail::lexical_cast(text, number)) throw PlayError("expected a number: " + text);
  return number;
}

void Perform(Player& player, std::string_view line, bool window) {
  const auto [step, rest] = Cut(line, " ");
  // A tap is cut at the first " in ", so that names may hold spaces: `tap Old sword in Shop` gives
  // "Old sword" and "Shop". Other steps are cut at the first space, so `type name two words` types
  // "two words".
  const auto [first, second] = Cut(rest, step == "tap" ? " in " : " ");
  if (step == "tap") return player.Tap(first, second);
  if (step == "type") return player.Type(first, second);
  if (step == "set") return player.Set(first, Parse<int>(second));
  if (step == "back") return player.Back();
  if (step == "wait") return player.Wait(Parse<double>(rest));
  if (step == "skip") return void(player.Skip());
  if (step == "dump") return fmt::print("{}", player.Dump());
  if (step == "size") return player.Resize(Parse<int>(first), Parse<int>(second));
  if (step == "shot") {
    if (!window) throw PlayError("a shot needs --window");
    return player.Shot(rest);
  }
  // Only `see` is left at this point. Like `shot`, it takes the uncut rest of the line, spaces and
  // all.
  if (step != "see") throw PlayError("there is no step " + step);
  if (!player.Sees(rest)) {
    throw PlayError(fmt::format("cannot see {}. The screen:\n{}", rest, player.Dump()));
  }
}

int Drive(std::istream& script, const LaunchOptions& options, bool window, bool offline) {
  // Made before the player, so that errors logged while it starts are caught too. If starting
  // throws, they are printed with line number 0.
  LogCapture log;
  int number = 0;
  try {
    Player player(options, window ? Player::Mode::kWindow : Player::Mode::kDirect);
    if (!offline) player.GoOnline(player.platform.settings.cloudServer);
    for (std::string line; std::getline(script, line);) {
      // Blank lines and remarks count as well, which keeps the number equal to the line in the
      // script.
      ++number;
      const std::string_view step = Trim(line);
      if (!step.empty() && !step.starts_with('#')) Perform(player, step, window);
      if (const auto errors = log.TakeErrors(); !errors.empty()) {
        throw PlayError(fmt::format("{}", fmt::join(errors, "\n")));
      }
    }
  } catch (const std::runtime_error& error) {
    for (const std::string& logged : log.TakeErrors()) fmt::print(stderr, "{}\n", logged);
    fmt::print(stderr, "line {}: {}\n", number, error.what());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
  using namespace vantrell;

  // Declared first, so it outlives the player that Drive creates and destroys.
  const TempFolder throwaway;
  // These are the defaults that the flags below overwrite. With no --seed, runs share seed 1, so
  // chance does not differ between them.
  LaunchOptions options{.dataFolder = throwaway.path, .seed = 1};
  bool window = false;
  bool offline = false;
  std::string scriptFile;
  CLI::App app("Plays Vantrell from a script, or from standard input, in simulated time.");
  app.add_flag("--window", window, "Send real events to the real window, off screen");
  app.add_flag("--offline", offline, "Let every request fail, and start no backend");
  app.add_option("--data-dir", options.dataFolder, "Instead of a temporary folder");
  app.add_option("--settings", options.settingsFile, "Settings that replace the shipped ones");
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("script", scriptFile)->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  std::ifstream file(scriptFile);
  // With no script named, `file` is not open and the steps come from standard input.
  return Drive(scriptFile.empty() ? std::cin : file, options, window, offline);
}
