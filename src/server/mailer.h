#pragma once

#include <string>

#include "platform/files.h"
#include "server/accounts.h"

namespace vantrell::server {

struct MailOptions {
  std::string smtp;  // "smtp://host:port" or "smtps://host:port"; empty: into the folder
  std::string user;
  std::string password;
  std::string from = "vantrell@localhost";
  Path folder;
};

/// Mails the link that sets a new password. `site` is the server's address as players reach it.
/// Throws when the mail could not be handed over.
void SendResetMail(const MailOptions& options, const std::string& site, const ResetTicket& ticket);

}  // namespace vantrell::server
