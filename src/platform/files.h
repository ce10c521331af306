#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

using Path = std::filesystem::path;

/// A file that cannot be read, written or understood. The text says why.
struct FileError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// The whole file. Throws `FileError`.
std::string ReadFile(const Path& file);

/// Replaces the file in one step, durably: whatever happens, it holds all of the old content or
/// all of the new. Throws `FileError`.
void WriteFile(const Path& file, std::string_view content);

/// A fault point for tests of a program that stops: when it is set, each write asks it first, and
/// one that it refuses is left undone, as if the program had ended before it.
inline std::function<bool(const Path& file)> isWriteDone;

/// The names of the files directly inside a folder, in the folder's own order.
std::vector<std::string> ListFiles(const Path& folder);

/// The files with that extension in and below a folder, sorted by path.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension);

/// Whether the text can name a file and nothing else: no separator, no control character, and
/// not too long.
bool IsPlainFileName(std::string_view name);

}  // namespace vantrell
