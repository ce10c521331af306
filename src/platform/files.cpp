/*
 * Reads, lists and replaces files. A replacement is written to a draft in the target's folder,
 * synced, renamed over the target and made lasting by a sync of the folder. A failed open, read,
 * write or rename becomes a `FileError` with the text of `errno`, while a folder that cannot be
 * opened for listing just gives an empty list.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/numbers.h"

namespace vantrell {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftPrefix = ".draft-";

[[noreturn]] void Fail(const Path& file) {
  throw FileError(fmt::format("{}: {}", file.string(), std::strerror(errno)));
}

class OpenFile {
 public:
  // A file created here is open to its owner alone. When `open` fails the constructor throws, so
  // the destructor never runs on a negative descriptor.
  OpenFile(const Path& file, int flags) : descriptor(open(file.c_str(), flags | O_CLOEXEC, 0600)) {
    if (descriptor < 0) Fail(file);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor); }

  const int descriptor;
};

void WriteAndSync(const Path& file, std::string_view content) {
  const OpenFile out(file, O_WRONLY | O_CREAT | O_TRUNC);
  while (!content.empty()) {
    const ssize_t written = write(out.descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) Fail(file);
    // A write may take only part of the content, so the loop goes on with the rest. An interrupted
    // one returns -1, which counts as 0 bytes and is tried again.
    content.remove_prefix(std::max<ssize_t>(written, 0));
  }
  // The content must be on disk before the caller renames the draft, or a power loss could leave
  // the target's name on incomplete data.
  if (fsync(out.descriptor) != 0) Fail(file);
}

/// Removes the drafts that games left behind when they stopped while writing. A draft of a game
/// that is still running is its own business.
void RemoveStaleDrafts(const Path& folder) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename();
    if (!name.starts_with(kDraftPrefix)) continue;
    const std::optional<int> pid = ParseInt(std::string_view(name).substr(kDraftPrefix.size()));
    // Signal 0 only asks whether the process exists. ESRCH says that it does not; EPERM means that
    // it runs under another user, so its draft stays. Zero and negative numbers would address
    // groups of processes.
    if (pid && *pid > 0 && kill(*pid, 0) != 0 && errno == ESRCH) fs::remove(entry, ignored);
  }
}

}  // namespace

std::string ReadFile(const Path& file) {
  const OpenFile in(file, O_RDONLY);
  std::string content;
  char buffer[1 << 16];
  while (const ssize_t got = read(in.descriptor, buffer, sizeof buffer)) {
    if (got < 0 && errno != EINTR) Fail(file);
    content.append(buffer, std::max<ssize_t>(got, 0));
  }
  return content;
}

void WriteFile(const Path& file, std::string_view content) {
  if (isWriteDone && !isWriteDone(file)) return;
  // A bare name such as "a.toml" has an empty parent path; made absolute first, it gives the
  // working folder.
  const Path folder = fs::absolute(file).parent_path();
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  RemoveStaleDrafts(folder);

  // Named after the process, so that two games sharing a folder never write into one draft.
  const Path draft = folder / fmt::format("{}{}", kDraftPrefix, getpid());
  try {
    WriteAndSync(draft, content);
    // The rename replaces the target in one step only within one file system, which is why the
    // draft lies in the same folder.
    if (rename(draft.c_str(), file.c_str()) != 0) Fail(file);
  } catch (const FileError&) {
    fs::remove(draft, ignored);
    throw;
  }
  fsync(OpenFile(folder, O_RDONLY | O_DIRECTORY).descriptor);
}

std::vector<std::string> ListFiles(const Path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
  }
  return names;
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  std::error_code ignored;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

bool IsPlainFileName(std::string_view name) {
  const auto forbidden = [](unsigned char c) {
    return c == '/' || c == '\\' || c < ' ' || c == 127;
  };
  // The second range of control characters, U+0080 to U+009F, takes two bytes.
  const auto highControl = [](unsigned char a, unsigned char b) { return a == 0xc2 && b < 0xa0; };
  // The length counts bytes, not characters: 100 characters of three bytes each make 300, over the
  // limit of 255 on Linux.
  return !name.empty() && name != "." && name != ".." && name.size() <= NAME_MAX &&
         std::ranges::none_of(name, forbidden) &&
         std::ranges::adjacent_find(name, highControl) == name.end();
}

}  // namespace vantrell
