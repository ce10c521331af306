#pragma once

#include <string_view>

#include "core/roots.h"
#include "platform/files.h"

// From the catalogue as it is written to the file that the game reads. Faults throw `FileError`.
namespace vantrell {

/// Joins the .json files of a folder in the order of their names. Each holds some of the
/// catalogue's keys: lists are appended, and one file gives the hero template.
GameData JoinCatalogue(const Path& folder);

/// Wraps the plain catalogue in a folder into the one that the game reads.
void HaHa(const Path& folder, std::string_view key);

}  // namespace vantrell
