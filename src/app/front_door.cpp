#include "app/front_door.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include "platform/log.h"

namespace vantrell {
namespace {

// What a knock says, and what the game that has the folder answers once its window is in front.
// Nothing else is taken from a caller.
constexpr char kKnock[] = "front\n";
constexpr char kOpened[] = "opened\n";
// A game that answers at all answers within a frame or two; one that is stuck for longer than
// this is not reached, and the caller says so in a window of its own.
constexpr int kMillisecondsToAnswer = 2000;
constexpr int kMillisecondsBetweenKnocks = 50;

/// One name for each folder, however it was written on the command line, in the folder that this
/// user alone may write: in the shared temporary folder, anyone could take the name first and
/// answer the knock, and a second start would then show nothing. Empty where there is no such
/// folder. A hash keeps it short enough for a socket's path.
QString NameOf(const Path& folder) {
  const QString own = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (own.isEmpty()) return {};
  std::error_code unresolved;
  Path resolved = std::filesystem::weakly_canonical(folder, unresolved);
  if (unresolved) resolved = folder.lexically_normal();
  const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(resolved.string()),
                                                   QCryptographicHash::Sha256);
  return own + "/vantrell-" + QString::fromLatin1(hash.left(16).toHex());
}

}  // namespace

FrontDoor::FrontDoor(const Path& folder, QQuickWindow& window) : window(&window) {
  // Not before the first frame, which would wait for it: a second start knocks for a while.
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &server, [this, folder] { Open(folder); },
      Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void FrontDoor::Open(const Path& folder) {
  const QString name = NameOf(folder);
  if (name.isEmpty()) {
    LogInfo(
        "another start on this folder cannot reach this game: there is no folder of this "
        "user's own for its door");
    return;
  }
  // This game holds the folder, so one of this name that is left is a game's that has ended.
  QLocalServer::removeServer(name);
  server.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server.listen(name)) {
    LogInfo("another start on this folder cannot reach this game: {}",
            server.errorString().toStdString());
    return;
  }
  QObject::connect(&server, &QLocalServer::newConnection, [this] {
    while (QLocalSocket* caller = server.nextPendingConnection()) {
      caller->setReadBufferSize(sizeof kKnock - 1);  // nothing is taken beyond the knock
      QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
      QObject::connect(caller, &QLocalSocket::readyRead, caller,
                       [this, caller] { Answer(*caller); });
    }
  });
}

void FrontDoor::Answer(QLocalSocket& caller) {
  if (caller.bytesAvailable() < static_cast<qint64>(sizeof kKnock) - 1) return;
  if (caller.read(sizeof kKnock - 1) != kKnock || !window) return caller.abort();
  window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
  window->show();
  // On a desktop with a window manager, asking for the focus raises the window as well.
  window->requestActivate();
  // Where the desktop keeps a window from taking the focus by itself, it marks it at least.
  window->alert(0);
  LogInfo("another start on this folder brought the window to the front");
  caller.write(kOpened);
  caller.disconnectFromServer();
}

bool FrontDoor::Knock(const Path& folder) {
  QElapsedTimer waited;
  waited.start();
  const auto left = [&] { return std::max<int>(kMillisecondsToAnswer - waited.elapsed(), 0); };
  const QString name = NameOf(folder);
  if (name.isEmpty()) return false;
  QLocalSocket door;
  // A game that has only just taken the folder opens its door a moment later.
  for (door.connectToServer(name); !door.waitForConnected(left()); door.connectToServer(name)) {
    if (left() == 0) return false;
    QThread::msleep(kMillisecondsBetweenKnocks);
  }
  door.write(kKnock);
  QByteArray answer;
  while (answer.size() < static_cast<qsizetype>(sizeof kOpened) - 1 &&
         door.waitForReadyRead(left())) {
    answer += door.read(sizeof kOpened - 1 - answer.size());
  }
  return answer == kOpened;
}

}  // namespace vantrell
