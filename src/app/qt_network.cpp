/*
 * Sends HTTP requests through Qt and calls each one's callback at most once. Send makes the
 * Transport on first use and an Exchange for each request; the Transport finds the server, asking
 * the local backend where none is named, and the Exchange then watches the reply. A broken
 * connection, too long a silence and an oversized reply all come back as an empty HttpReply. When
 * Qt is about to quit the Transport goes, and requests still open then get no answer.
 */
#include "app/qt_network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

#include "app/local_backend.h"
#include "platform/log.h"

namespace vantrell {
namespace {

constexpr qint64 kLargestReply = 32 << 20;

/// One request, from its sending to its answer or the end of patience. It deletes itself.
class Exchange : public QObject {
 public:
  // The wait starts here, before there is a reply, so the time that the local backend takes to
  // start counts as well.
  Exchange(QObject& parent, std::chrono::milliseconds patience, Network::Done done)
      : QObject(&parent), done(std::move(done)) {
    connect(&silence, &QTimer::timeout, this, [this] { Finish({}); });
    silence.setTimerType(Qt::PreciseTimer);
    silence.start(patience);
  }

  /// Takes the reply over; its end aborts one that is still under way.
  void Follow(QNetworkReply* reply) {
    reply->setParent(this);
    // Progress starts the wait again, so the patience limits silence and not the whole transfer:
    // with 10 seconds of it, a download that moves every 5 goes on. Signals without bytes do not
    // count.
    const auto moved = [this](qint64 bytes) {
      if (bytes > 0) silence.start();
    };
    connect(reply, &QNetworkReply::uploadProgress, this, moved);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, moved](qint64 bytes) { bytes > kLargestReply ? Finish({}) : moved(bytes); });
    // The errors are logged but not ignored, so Qt fails the request and `finished` finds it
    // broken.
    connect(reply, &QNetworkReply::sslErrors, this, [](const QList<QSslError>& errors) {
      for (const QSslError& error : errors) LogInfo("{}", error.errorString().toStdString());
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
      // Up to this value an error is the connection's; above it, only the status's.
      const bool broken = reply->error() && reply->error() <= QNetworkReply::UnknownProxyError;
      if (broken) return Finish({});
      Finish({reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
              reply->readAll().toStdString()});
    });
  }

  void Finish(HttpReply reply) {
    // A later signal, such as `finished` after a timeout, finds `done` empty and stops here.
    if (!done) return;
    deleteLater();
    std::exchange(done, {})(std::move(reply));
  }

 private:
  Network::Done done;
  QTimer silence;
};

}  // namespace

class QtNetwork::Transport : public QObject {
 public:
  explicit Transport(const Platform& platform)
      : certificate(platform.settings.cloudCertificate), backend(platform.dataFolder / "cloud") {
    direct.setProxy(QNetworkProxy::NoProxy);
  }
  // Members are destroyed before QObject deletes its children, so the exchanges are deleted here,
  // while the managers behind their replies still stand.
  ~Transport() override { qDeleteAll(findChildren<QObject*>(Qt::FindDirectChildrenOnly)); }

  void Send(HttpRequest request, Exchange* exchange) {
    if (!request.server.empty()) return exchange->Follow(Start(request));
    backend.Find(
        [this, request, exchange = QPointer(exchange)](const std::string& address) mutable {
          // Its patience may have run out while the backend was starting.
          if (!exchange) return;
          request.server = address;
          address.empty() ? exchange->Finish({}) : exchange->Follow(Start(request));
        });
  }

 private:
  QNetworkReply* Start(const HttpRequest& request) {
    QNetworkRequest sent(QUrl(QString::fromStdString(request.server + request.path)));
    // A redirection could take a password or a token to another host.
    sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::ManualRedirectPolicy);
    if (!request.token.empty())
      sent.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + request.token));
    if (!certificate.empty() && sent.url().scheme() == "https") {
      // A copy of the defaults, so the certificate is added to the usual ones and for this request
      // alone.
      QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
      tls.addCaCertificates(QString::fromStdString(certificate));
      sent.setSslConfiguration(tls);
    }
    QNetworkAccessManager& manager = IsOnThisMachine(request.server) ? direct : usual;
    // A body that is present but empty still makes a POST.
    if (!request.body) return manager.get(sent);
    sent.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    return manager.post(sent, QByteArray::fromStdString(*request.body));
  }

  const std::string certificate;
  LocalBackend backend;
  QNetworkAccessManager direct;  // for this machine, which no proxy must see
  QNetworkAccessManager usual;
};

QtNetwork::QtNetwork(const Platform& platform) : platform(platform) {}

QtNetwork::~QtNetwork() = default;

bool QtNetwork::IsConnected() const {
  // This tells of a running link with an address, not that a server can be reached.
  return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& link) {
    return link.flags() & link.IsRunning && !(link.flags() & link.IsLoopBack) &&
           !link.addressEntries().isEmpty();
  });
}

void QtNetwork::Send(HttpRequest request, Done done) {
  if (!transport) {
    transport = std::make_unique<Transport>(platform);
    // The platform, which owns this, lives longer than Qt does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, transport.get(),
                     [this] { transport.reset(); });
  }
  transport->Send(std::move(request), new Exchange(*transport, patience, std::move(done)));
}

}  // namespace vantrell
