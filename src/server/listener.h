#pragma once

#include <string>

#include "server/mailer.h"

namespace vantrell::server {

struct ServeOptions {
  std::string listen = "127.0.0.1:8470";  // port 0 takes a free one
  std::string database;
  std::string certificate;  // with the key, both PEM files, it turns TLS on
  std::string key;
  std::string site;   // empty: the address that it listens on
  std::string proxy;  // the IP address of a proxy in front, whose word on its client's is believed
  MailOptions mail;
  bool endWithInput = false;
};

/// Prints "listening on ADDRESS" and serves HTTP until SIGTERM or SIGINT. Calls that it has taken
/// by then are still answered.
void Serve(const ServeOptions& options);

}  // namespace vantrell::server
