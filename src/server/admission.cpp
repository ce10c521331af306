#include "server/admission.h"

#include <ctime>
#include <utility>

#include "server/secrets.h"

namespace vantrell::server {
namespace {

// A stranger who makes up tokens cannot make these grow without end.
constexpr std::size_t kMostSessions = 1 << 16;
constexpr std::size_t kForgetEvery = 4096;
// The database's count ends when it said it would, unless someone ends it sooner by hand.
constexpr std::int64_t kAskEvery = 60;

}  // namespace

std::optional<std::string> Sessions::AccountOf(const std::string& token) const {
  const std::string key = Fingerprint(token);
  const std::lock_guard lock(mutex);
  const auto found = accounts.find(key);
  if (found == accounts.end()) return std::nullopt;
  return found->second;
}

void Sessions::Learn(const std::string& token, const std::string& account) {
  const std::string key = Fingerprint(token);
  const std::lock_guard lock(mutex);
  if (accounts.size() >= kMostSessions) accounts.clear();
  accounts.insert_or_assign(key, account);
}

SignUpGate::Pass SignUpGate::Admit(const std::string& address) {
  const std::int64_t now = std::time(nullptr);
  const std::lock_guard lock(mutex);
  if (++sinceForgotten >= kForgetEvery) Forget(now);
  Known& known = addresses[address];
  if (known.counted.expires <= now) known.counted = {};
  if (known.counted.count + known.uncounted >= allowed) {
    if (known.onTheirWay > 0 || now - known.asked < kAskEvery) return nullptr;
    known.asked = now;
  }
  ++known.onTheirWay;
  ++known.uncounted;
  return std::make_shared<Ticket>(*this, address);
}

void SignUpGate::Ticket::Counted(const Tries& tries) {
  const std::lock_guard lock(gate.mutex);
  Known& known = gate.addresses.at(address);
  // Of two counts that cross on their way here, the later is the higher, unless the count
  // started again in between.
  if (tries.expires != known.counted.expires || tries.count > known.counted.count)
    known.counted = tries;
  if (!std::exchange(counted, true)) --known.uncounted;
}

void SignUpGate::Leave(const std::string& address, bool counted) {
  const std::lock_guard lock(mutex);
  Known& known = addresses.at(address);
  --known.onTheirWay;
  if (!counted) --known.uncounted;
  if (known.onTheirWay == 0 && known.counted.expires <= std::time(nullptr))
    addresses.erase(address);
}

/// Of the addresses that have nothing on its way, those whose count has ended.
void SignUpGate::Forget(std::int64_t now) {
  sinceForgotten = 0;
  std::erase_if(addresses, [&](const auto& entry) {
    return entry.second.onTheirWay == 0 && entry.second.counted.expires <= now;
  });
}

}  // namespace vantrell::server
