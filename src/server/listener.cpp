// The only file that sees RESTinio, which is slow to compile.

#include "server/listener.h"

#include <restinio/all.hpp>
#include <restinio/tls.hpp>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/numbers.h"
#include "server/connections.h"
#include "server/peers.h"
#include "server/service.h"

namespace vantrell::server {
namespace {

using namespace std::chrono_literals;

// Somewhat over the limit still gets a refusal that says so; beyond this, the line is dropped.
constexpr std::size_t kLargestBody = wire::kLargestUpload + (1 << 20);
constexpr std::size_t kLargestForm = 4096;
constexpr std::size_t kAcceptsAtOnce = 64;
// Threads that read and write the connections, as many as read the database: a crowd of busy
// connections then waits on the readers' turns, where each network has its own, rather than in
// one thread's line of everyone's reads.
constexpr int kListeningThreads = 4;
// A connection beyond its address's or network's bound waits this long before its request is
// refused and it is closed: a stranger who opens another as soon as one is closed then comes round
// once in this time, not as fast as the listener can accept. No more than so many connections are
// kept so at once; beyond that, they are closed once accepted.
constexpr auto kHeldFor = 1s;
constexpr std::size_t kMostHeld = 4096;
// A refusal that tells its caller to wait is answered as long after it is decided, for the same
// reason: a stranger who asks again once answered then costs a timer in this time, not a round of
// reads and refusals as fast as the server can make them. An honest game sees its refusal a second
// later, well within its patience. No more than so many wait at once; beyond that, they are
// answered at once. Each connection has at most one, but connections are bounded only by address
// and network.
constexpr std::size_t kMostRefusedLater = 16384;

IpAddress AddressOf(const asio::ip::address& address) {
  if (address.is_v4()) return IpAddress(address.to_v4().to_bytes());
  return IpAddress(address.to_v6().to_bytes());
}

/// Tells `Connections` of each connection as it is accepted, and as it closes. One beyond the
/// bounds is held: its request waits `kHeldFor`, and is then refused and the connection closed.
/// Closing it at once would have a stranger who opens another at once come round again in the
/// time of an accept, and a crowd of them would then keep the listener from everyone else's.
/// Used from every listening thread.
class ConnectionGate {
 public:
  explicit ConnectionGate(Connections& connections) : connections(connections) {}

  restinio::ip_blocker::inspection_result_t inspect(
      const restinio::ip_blocker::incoming_info_t& info) noexcept {
    try {
      if (connections.Open(AddressOf(info.remote_endpoint().address())))
        return restinio::ip_blocker::allow();
      const std::lock_guard lock(mutex);
      if (heldCount < kMostHeld) {
        ++held[info.remote_endpoint()];
        ++heldCount;
        return restinio::ip_blocker::allow();
      }
    } catch (const std::exception&) {  // no memory to count it in
    }
    return restinio::ip_blocker::deny();
  }

  void state_changed(const restinio::connection_state::notice_t& notice) noexcept {
    if (!restinio::holds_alternative<restinio::connection_state::closed_t>(notice.cause())) return;
    try {
      if (Release(notice.remote_endpoint())) return;
      connections.Closed(AddressOf(notice.remote_endpoint().address()));
    } catch (const std::exception&) {
    }
  }

  /// Whether the connection is one beyond the bounds.
  bool IsHeld(const asio::ip::tcp::endpoint& peer) {
    const std::lock_guard lock(mutex);
    return held.contains(peer);
  }

 private:
  /// Whether the connection that closed was held. Its endpoint is its own while it is open.
  bool Release(const asio::ip::tcp::endpoint& peer) {
    const std::lock_guard lock(mutex);
    const auto found = held.find(peer);
    if (found == held.end()) return false;
    if (--found->second == 0) held.erase(found);
    --heldCount;
    return true;
  }

  Connections& connections;
  std::mutex mutex;
  std::map<asio::ip::tcp::endpoint, int> held;
  std::size_t heldCount = 0;
};

template <class Traits>
struct Gated : Traits {
  using ip_blocker_t = ConnectionGate;
  using connection_state_listener_t = ConnectionGate;
};

using PlainTraits = Gated<restinio::default_traits_t>;
using TlsTraits = Gated<restinio::default_tls_traits_t>;

/// Malformed text has no fields.
std::map<std::string, std::string> ReadFields(std::string_view text) {
  std::map<std::string, std::string> fields;
  if (text.size() > kLargestForm) return fields;
  if (const auto parsed = restinio::try_parse_query<restinio::parse_query_traits::relaxed>(text)) {
    for (const auto& [name, value] : *parsed) fields.emplace(name, value);
  }
  return fields;
}

IpAddress ConnectionOf(const restinio::request_t& request) {
  return AddressOf(request.remote_endpoint().address());
}

std::vector<std::string_view> ForwardedFor(const restinio::request_t& request) {
  std::vector<std::string_view> lines;
  request.header().for_each_value_of("X-Forwarded-For", [&](restinio::string_view_t line) {
    lines.emplace_back(line.data(), line.size());
    return restinio::http_header_fields_t::continue_enumeration();
  });
  return lines;
}

Call ReadCall(const restinio::request_t& request, Peers& peers) {
  constexpr std::string_view kBearer = "Bearer ";
  const restinio::http_request_header_t& header = request.header();
  Call call = {.post = header.method() == restinio::http_method_post(),
               .path = std::string(header.path()),
               .peer = peers.ClientOf(ConnectionOf(request), ForwardedFor(request)),
               .body = request.body()};
  const std::string authorization = header.get_field_or(restinio::http_field::authorization, "");
  if (authorization.starts_with(kBearer)) call.token = authorization.substr(kBearer.size());
  if (!call.path.starts_with("/api/"))
    call.fields = ReadFields(call.post ? call.body : header.query());
  return call;
}

void Answer(restinio::request_t& request, Reply reply, bool close = false) {
  const restinio::http_status_code_t status(static_cast<std::uint16_t>(reply.status));
  auto response = request.create_response({status, reply.status == 200 ? "OK" : "Refused"});
  response.append_header(restinio::http_field::content_type, reply.type)
      .append_header(restinio::http_field::cache_control, "no-store")
      .set_body(std::move(reply.body));
  if (close) response.connection_close();
  response.done();
}

/// Answers once `kHeldFor` has passed, on a timer rather than a thread, then calls `then`.
void AnswerLater(asio::io_context& events, const restinio::request_handle_t& request, Reply reply,
                 bool close, std::function<void()> then = {}) {
  const auto timer = std::make_shared<asio::steady_timer>(events, kHeldFor);
  timer->async_wait([timer, request, reply = std::move(reply), close,
                     then = std::move(then)](const asio::error_code&) mutable {
    if (then) then();
    Answer(*request, std::move(reply), close);
  });
}

/// Refuses a held connection's request once `kHeldFor` has passed, and closes the connection.
void RefuseHeld(asio::io_context& events, const restinio::request_handle_t& request) {
  const wire::Refusal refusal(wire::Code::kTooOften, "too many connections at once; wait a while");
  AnswerLater(events, request, {static_cast<int>(refusal.code), wire::Write(refusal)}, true);
}

/// Answers the service's replies: a refusal that tells its caller to wait once `kHeldFor` has
/// passed, while no more than `kMostRefusedLater` wait so; anything else at once. Used from any
/// thread.
class Answers {
 public:
  explicit Answers(asio::io_context& events) : events(events) {}

  void Give(const restinio::request_handle_t& request, Reply reply) {
    if (reply.waits && !ending) {
      if (waiting.fetch_add(1) < kMostRefusedLater)
        return AnswerLater(events, request, std::move(reply), false, [this] { --waiting; });
      --waiting;
    }
    Answer(*request, std::move(reply));
  }

  /// Those that come once the server is ending are answered at once, as nothing waits for them.
  void End() { ending = true; }

 private:
  asio::io_context& events;
  std::atomic<std::size_t> waiting = 0;
  std::atomic<bool> ending = false;
};

asio::ip::tcp::endpoint Resolve(asio::io_context& events, const std::string& listen) {
  const std::size_t colon = listen.rfind(':');
  const int port = colon == listen.npos ? -1 : ParseInt(listen.substr(colon + 1)).value_or(-1);
  if (port < 0 || port > 65535) throw std::runtime_error("--listen takes HOST:PORT");
  std::string host = listen.substr(0, colon);
  std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
  return *asio::ip::tcp::resolver(events).resolve(host, std::to_string(port)).begin();
}

asio::ssl::context TlsContext(const ServeOptions& options) {
  asio::ssl::context context(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  context.use_certificate_chain_file(options.certificate);
  context.use_private_key_file(options.key, asio::ssl::context::pem);
  return context;
}

void RunUntilTold(asio::io_context& events, bool endWithInput, const std::string& address) {
  const auto stop = [&](const asio::error_code& error, auto...) {
    if (error != asio::error::operation_aborted) events.stop();
  };
  asio::signal_set signals(events, SIGTERM, SIGINT);
  signals.async_wait(stop);
  // Nothing is ever written to it: it stirs when its other end closes, however that came about.
  asio::posix::stream_descriptor input(events);
  if (endWithInput) {
    input.assign(dup(STDIN_FILENO));
    input.async_wait(input.wait_read, stop);
  }
  fmt::print("listening on {}\n", address);
  std::fflush(stdout);
  {
    std::vector<std::jthread> others;
    for (int i = 1; i < kListeningThreads; ++i) others.emplace_back([&] { events.run(); });
    events.run();
  }
}

template <class Traits>
void Listen(const ServeOptions& options, restinio::server_settings_t<Traits> settings) {
  asio::io_context events;
  Answers answers(events);
  Peers peers(options.proxy);
  Connections connections(peers);
  const auto gate = std::make_shared<ConnectionGate>(connections);
  std::optional<Service> service;
  asio::ip::tcp::endpoint endpoint = Resolve(events, options.listen);
  settings.address(endpoint.address())
      .protocol(endpoint.protocol())
      .port(endpoint.port())
      .acceptor_post_bind_hook(
          [&](asio::ip::tcp::acceptor& bound) { endpoint = bound.local_endpoint(); })
      // A busy listener comes round to its acceptor once in each round of its work, so that
      // many accepts wait at once: new connections then wait for a round, not one round each.
      .concurrent_accepts_count(kAcceptsAtOnce)
      .ip_blocker(gate)
      .connection_state_listener(gate)
      .socket_options_setter([](auto& socket) {
        socket.set_option(asio::ip::tcp::no_delay(true));
        // The time limits below begin after a TLS handshake; this ends one whose peer has vanished.
        socket.set_option(asio::socket_base::keep_alive(true));
      })
      .incoming_http_msg_limits(restinio::incoming_http_msg_limits_t()
                                    .max_url_size(1024)
                                    .max_field_count(64)
                                    .max_field_name_size(128)
                                    .max_field_value_size(4096)
                                    .max_body_size(kLargestBody))
      .read_next_http_message_timelimit(120s)
      .handle_request_timeout(30s)
      .write_http_response_timelimit(30s)
      .request_handler([&](const restinio::request_handle_t& request) {
        if (gate->IsHeld(request->remote_endpoint())) {
          RefuseHeld(events, request);
          return restinio::request_accepted();
        }
        service->Take(ReadCall(*request, peers), [request, &answers](Reply reply) {
          answers.Give(request, std::move(reply));
        });
        return restinio::request_accepted();
      });
  restinio::http_server_t<Traits> server(restinio::external_io_context(events),
                                         std::move(settings));
  server.open_sync();

  const std::string address =
      fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                  options.listen.substr(0, options.listen.rfind(':')), endpoint.port());
  service.emplace(options.database, options.mail, options.site.empty() ? address : options.site);
  RunUntilTold(events, options.endWithInput, address);

  answers.End();
  server.close_sync();
  service->Finish();
  events.restart();
  // Writes the last replies. The deadline is for callers who never stop asking.
  const auto deadline = std::chrono::steady_clock::now() + 1s;
  while (events.poll_one() > 0 && std::chrono::steady_clock::now() < deadline) {
  }
}

}  // namespace

void Serve(const ServeOptions& options) {
  if (options.certificate.empty()) return Listen<PlainTraits>(options, {});
  restinio::server_settings_t<TlsTraits> settings;
  settings.tls_context(TlsContext(options));
  Listen(options, std::move(settings));
}

}  // namespace vantrell::server
