/*
 * Starts a child process on demand and hands its address to whoever asked. Callers that come too
 * early queue in `waiting`, and Settle answers them together, with an empty text once the process
 * has ended. The address is then empty too, so the next Find starts it afresh.
 */
#include "app/local_backend.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace vantrell {
namespace {

constexpr int kMillisecondsToEnd = 2000;

}  // namespace

LocalBackend::LocalBackend(Path folder) : folder(std::move(folder)) {
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Its one line of output ends in its address.
  QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
    if (!process.canReadLine()) return;
    const std::string line = process.readLine().toStdString();
    // Takes what follows the last space, without the line's end; with no space, npos plus 1 is 0
    // and the whole line is taken.
    Settle(std::string(Trim(std::string_view(line).substr(line.rfind(' ') + 1))));
  });
  QObject::connect(&process, &QProcess::stateChanged, [this](QProcess::ProcessState state) {
    if (state != QProcess::NotRunning) return;
    LogInfo("the game's own backend has ended, or could not start");
    Settle("");
  });
}

LocalBackend::~LocalBackend() {
  // Disconnected first, or the end awaited below would reach Settle and call the waiting callbacks
  // during destruction.
  process.disconnect();
  process.closeWriteChannel();
  process.waitForFinished(kMillisecondsToEnd);
}

void LocalBackend::Find(Found found) {
  if (!address.empty()) return found(address);
  waiting.push_back(std::move(found));
  if (process.state() == QProcess::NotRunning) Start();
}

void LocalBackend::Start() {
  std::error_code leftToTheBackend;
  std::filesystem::create_directories(folder, leftToTheBackend);
  process.setWorkingDirectory(folder.c_str());
  process.start(
      InstalledProgram("vantrell-cloud").c_str(),
      {"serve", "--listen", "127.0.0.1:0", "--db", "sqlite:cloud.db", "--end-with-input"});
}

void LocalBackend::Settle(std::string found) {
  address = std::move(found);
  // The list is emptied before the first call, so a callback may call Find again.
  for (const Found& tell : std::exchange(waiting, {})) tell(address);
}

}  // namespace vantrell
