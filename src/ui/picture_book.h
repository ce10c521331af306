#pragma once

#include <map>
#include <string>

#include "platform/files.h"

namespace vantrell::ui {

/// How one picture is drawn.
struct Drawing {
  Path file;         // the picture's own file, or its family's silhouette
  std::string seal;  // one telling character; empty for none
  bool listed;       // false when it only has the silhouette of its whole kind
};

/// Finds the drawing for a resource name such as "Npc捕快". A file of that name in the art folder
/// wins; otherwise `pictures.toml` gives a silhouette and a seal.
class PictureBook {
 public:
  /// Throws `FileError`.
  explicit PictureBook(Path artFolder);
  /// One that has read nothing: every resource has the unknown silhouette.
  struct Unread {};
  PictureBook(Path artFolder, Unread) : folder(std::move(artFolder)) {}

  Drawing Find(const std::string& resource) const;

 private:
  Path Silhouette(std::string_view family) const;

  Path folder;
  std::map<std::string, Drawing> listed;
  std::map<std::string, Path> fallbacks;  // by the prefix of a kind
};

}  // namespace vantrell::ui
