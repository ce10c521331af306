/*
 * Runs the command line of `vantrell-data`, which takes exactly one subcommand. Options are parsed
 * into variables of `main`, and the callback of the chosen subcommand does its work from them.
 */
#include <CLI/CLI.hpp>

#include "core/envelope.h"
#include "core/stored_form.h"
#include "platform/platform.h"
#include "tools/content_check.h"
#include "tools/packing.h"

int main(int argc, char** argv) {
  using namespace vantrell;

  CLI::App app("Checks, packs and opens Vantrell's data files.");
  app.require_subcommand(1);
  std::optional<Path> settingsFile;
  app.add_option("--settings", settingsFile, "Settings that replace the shipped ones");
  // Settings are read when a callback asks for the key, after `--settings` is parsed; `check`
  // never reads them.
  const auto key = [&] {
    return LoadSettings(InstalledAssets() / "settings.toml", settingsFile).damn;
  };

  Path source;
  Path target;
  int status = 0;
  CLI::App* check = app.add_subcommand("check", "List every fault in an assets folder's content");
  check->add_option("assets", source)->required()->check(CLI::ExistingDirectory);
  check->callback([&] {
    const Report report = CheckContent(source);
    for (const std::string& line : report.Lines()) fmt::print(stderr, "error: {}\n", line);
    // A callback can't return from `main`, so it leaves the exit code here.
    if (!report.Lines().empty()) status = 1;
  });

  CLI::App* pack = app.add_subcommand("pack", "Join a catalogue folder and wrap it for the game");
  pack->add_option("catalogue", source)->required()->check(CLI::ExistingDirectory);
  pack->add_option("output", target, "The folder to write to")->required();
  pack->callback([&] {
    WriteFile(target / kPlainCatalogueFile, ToJson(JoinCatalogue(source)));
    // `HaHa` is given the folder and not the data, so the joined catalogue is written there first.
    HaHa(target, key());
  });

  CLI::App* unpack = app.add_subcommand("unpack", "Print the text inside a catalogue or a slot");
  unpack->add_option("file", source)->required();
  unpack->callback([&] { fmt::print("{}\n", ReadEnvelope(source, key())); });

  // Callbacks run within the parse, so their `FileError` lands here.
  try {
    CLI11_PARSE(app, argc, argv);
  } catch (const FileError& error) {
    fmt::print(stderr, "vantrell-data: {}\n", error.what());
    return 1;
  }
  return status;
}
