#pragma once

#include "core/needs.h"
#include "core/roots.h"
#include "platform/files.h"
#include "tools/report.h"

// What `vantrell-data check` holds the content to. Every check goes on after a fault.
namespace vantrell {

/// Runs every check on an assets folder as it is written. Throws `FileError` for a file that cannot
/// be read at all.
Report CheckContent(const Path& assets);

/// The catalogue has every record that the rules name.
void CheckNeeds(const GameData& catalogue, const Needs& needs, Report& report);

/// Every letter has its text in the folder.
void CheckLetters(const GameData& catalogue, const Path& letters, Report& report);

/// Every record has a picture chosen for it in the art folder.
void CheckPictures(const GameData& catalogue, const Path& art, Report& report);

}  // namespace vantrell
