#pragma once

#include <functional>
#include <map>
#include <string>

namespace vantrell::server {

/// An HTTP request, as far as the service looks at it.
struct Call {
  bool post = false;
  std::string path;
  std::string token;  // the bearer
  std::string peer;   // the client's address: the connection's, or what a trusted proxy says
  std::string body;
  std::map<std::string, std::string> fields;  // of the query, or of a posted form
};

struct Reply {
  int status = 200;
  std::string body;
  const char* type = "application/json";
  // A refusal that tells its caller to wait (a full queue, a share, a count), answered a while
  // after it is decided.
  bool waits = false;
};

/// May be called from any thread.
using Respond = std::function<void(Reply)>;

}  // namespace vantrell::server
