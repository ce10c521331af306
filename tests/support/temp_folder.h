#pragma once

#include <cstdlib>
#include <string>

#include "platform/files.h"

namespace vantrell {

/// An empty folder that is removed with all in it.
class TempFolder {
 public:
  TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vantrell-XXXXXX";
    if (!mkdtemp(name.data())) throw FileError("cannot make a temporary folder");
    path = name;
  }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  Path path;
};

}  // namespace vantrell
