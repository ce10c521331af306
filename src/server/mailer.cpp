/*
 * Builds the mail that carries a password reset link, then either sends it through an SMTP server
 * or stores it as a file. SendResetMail composes the whole text first and picks the way by whether
 * options.smtp is empty. On the SMTP way libcurl pulls the text out through HandOver, piece by
 * piece, and a failed transfer becomes an exception.
 */
#include "server/mailer.h"

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <memory>

#include "platform/network.h"
#include "platform/text.h"
#include "server/secrets.h"

namespace vantrell::server {
namespace {

constexpr long kPatienceSeconds = 20;

std::string Compose(const MailOptions& options, const std::string& site,
                    const ResetTicket& ticket) {
  const std::string mail = fmt::format(
      "Date: {:%a, %d %b %Y %T} +0000\nFrom: {}\nTo: {}\nSubject: =?UTF-8?B?{}?=\n"
      "MIME-Version: 1.0\nContent-Type: text/plain; charset=UTF-8\nContent-Transfer-Encoding: "
      "8bit\n\n"
      "{}，你好：\n\n请在30分钟内打开下面的链接，设置新的密码。链接只能使用一次。\n\n"
      "{}/reset?token={}\n\n如果你没有申请重置密码，不必理会这封邮件。\n",
      fmt::gmtime(std::time(nullptr)), options.from, ticket.email, Base64("Vantrell 重置密码"),
      ticket.account, site, ticket.token);
  // Mail lines end in CRLF, and this converts headers and body at once; a "\r\n" written above
  // would come out as "\r\r\n".
  return ReplaceAll(mail, "\n", "\r\n");
}

// libcurl calls this until it returns 0, which ends the mail. With 10 bytes left and room for 4,
// it hands over 4, 4, 2 and then 0.
std::size_t HandOver(char* buffer, std::size_t size, std::size_t count, void* unsent) {
  std::string_view& rest = *static_cast<std::string_view*>(unsent);
  const std::size_t taken = rest.copy(buffer, size * count);
  rest.remove_prefix(taken);
  return taken;
}

void SendBySmtp(const MailOptions& options, const std::string& to, std::string_view mail) {
  const std::unique_ptr<CURL, void (*)(CURL*)> owner(curl_easy_init(), curl_easy_cleanup);
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(
      curl_slist_append(nullptr, to.c_str()), curl_slist_free_all);
  CURL* const curl = owner.get();
  curl_easy_setopt(curl, CURLOPT_URL, options.smtp.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // The link is as good as a password, so it leaves this machine only encrypted.
  if (IsOnThisMachine(ReplaceAll(options.smtp, "smtp://", "http://"))) {
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  } else {
    // Demands TLS: where the server offers none, the transfer fails instead of going on in the
    // clear.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
  }
  if (!options.user.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, options.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, options.password.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, options.from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, HandOver);
  // HandOver shortens this view, which is SendBySmtp's own parameter, so the caller's string stays
  // whole.
  curl_easy_setopt(curl, CURLOPT_READDATA, &mail);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kPatienceSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
    throw std::runtime_error(fmt::format("a mail was not sent: {}", curl_easy_strerror(result)));
  }
}

}  // namespace

void SendResetMail(const MailOptions& options, const std::string& site, const ResetTicket& ticket) {
  const std::string mail = Compose(options, site, ticket);
  if (!options.smtp.empty()) return SendBySmtp(options, ticket.email, mail);
  // Eight characters of a new token tell apart mails written within the same second.
  WriteFile(options.folder / fmt::format("{:%Y%m%d-%H%M%S}-{:.8}.eml",
                                         fmt::gmtime(std::time(nullptr)), NewToken()),
            mail);
}

}  // namespace vantrell::server
