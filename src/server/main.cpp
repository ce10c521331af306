// vantrell-cloud: the game's backend, and its operator's commands. See docs/server.md.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "server/administration.h"
#include "server/listener.h"
#include "server/peers.h"
#include "server/schema.h"

namespace vantrell::server {
namespace {

/// Every connection takes a descriptor, and the usual soft limit is about a thousand.
void AllowManyConnections() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  // A process may raise its soft limit as far as the hard one without privileges.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// An unset variable reads as empty, since a std::string must not be made from a null pointer. An
// empty user makes SendBySmtp skip the login.
std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// The command line.
class Commands {
 public:
  // Declares each subcommand with its options bound to the members below. Parsing fills those
  // members first and then runs the callback of the chosen command. The callbacks hold `this`, so
  // the object must stay where it was built until Run returns.
  Commands() {
    app.require_subcommand(1);
    AddServe();

    Change("notice", "Set the notice board's text", [this](Database& db) { SetNotice(db, text); })
        .add_option("text", text)
        ->required();
    Change("minimum-build", "Turn older games away",
           [this](Database& db) { SetMinimumBuild(db, number); })
        .add_option("build", number)
        ->required()
        ->check(CLI::NonNegativeNumber);
    // The option is not required: without an offer, SetOffers gets an empty list.
    Change("offers", "Replace the treasure house's offers", [this](Database& db) {
      SetOffers(db, offers);
    }).add_option("offer", offers, "WHAT=PRICE, such as 寻宝券=150 or 装备点数50=80");

    AddStanding("ban", "Refuse an account everything", Standing::kBanned);
    AddStanding("mute", "Refuse an account's chat lines", Standing::kMuted);
    AddStanding("pardon", "Lift a ban or a mute", Standing::kNormal);

    CLI::App& incident =
        Change("incident", "Record an incident of a device; the fourth bans it",
               [this](Database& db) { fmt::print("{}\n", RecordIncidents(db, text, number)); });
    incident.add_option("device", text)->required();
    // Left out, the count is the 1 that `number` starts with.
    incident.add_option("--count", number, "How many; below zero takes some back");
  }

  int Run(int argc, char** argv) {
    // The macro returns from Run with CLI11's own exit code on a parse error or --help. Other
    // exceptions, such as those of a command's callback, pass on to main.
    CLI11_PARSE(app, argc, argv);
    return 0;
  }

 private:
  CLI::App& Add(const std::string& name, const std::string& purpose) {
    CLI::App& command = *app.add_subcommand(name, purpose);
    // The command line wins over the variable, and either one satisfies required().
    command.add_option("--db", options.database, "sqlite:FILE or postgresql://…")
        ->envname("VANTRELL_DB")
        ->required();
    return command;
  }

  CLI::App& Change(const std::string& name, const std::string& purpose,
                   std::function<void(Database&)> change) {
    // `change` is captured by copy because the callback runs long after this call has returned.
    // The database's address is read only then, once parsing has set it. Migrate comes first, so
    // that the change meets the current schema.
    return *Add(name, purpose).callback([this, change] {
      Database database(options.database);
      Migrate(database);
      database.Transaction([&] { change(database); });
    });
  }

  void AddStanding(const std::string& name, const std::string& purpose, Standing standing) {
    Change(name, purpose, [this, standing](Database& db) { SetStanding(db, text, standing); })
        .add_option("account", text)
        ->required();
  }

  void AddServe() {
    CLI::App& serve = Add("serve", "Answer games");
    serve.add_option("--listen", options.listen, "HOST:PORT; port 0 takes a free one")
        ->capture_default_str();
    auto* certificate =
        serve.add_option("--certificate", options.certificate, "Serve TLS with this PEM chain");
    auto* key = serve.add_option("--key", options.key, "The certificate's PEM key");
    // Each needs the other, so giving only one of the two is a parse error.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    serve.add_option("--site", options.site, "The address in mailed links, such as https://HOST");
    serve
        .add_option("--proxy", options.proxy,
                    "The IP address of a proxy in front, whose X-Forwarded-For is believed")
        ->check(CLI::Validator(
            [](const std::string& proxy) {
              try {
                // Built only for its exception, whose text becomes the parse error; an empty
                // string means valid. The braces matter, as Peers(proxy); would declare a new
                // variable instead of reading the argument.
                Peers{proxy};
                return std::string();
              } catch (const std::invalid_argument& fault) {
                return std::string(fault.what());
              }
            },
            "ADDRESS"));
    serve.add_option("--smtp", options.mail.smtp, "smtp://HOST:PORT or smtps://HOST:PORT");
    serve.add_option("--mail-from", options.mail.from, "The sender of reset mails")
        ->capture_default_str();
    serve.add_option("--mail-folder", options.mail.folder, "Where mail goes without --smtp")
        ->default_val("mail");
    serve.add_flag("--end-with-input", options.endWithInput, "Stop when the standard input closes");
    serve.callback([this] {
      options.mail.user = FromEnvironment("VANTRELL_SMTP_USER");
      options.mail.password = FromEnvironment("VANTRELL_SMTP_PASSWORD");
      {
        // The inner block ends this connection before serving starts, and a failed migration
        // throws before anything listens.
        Database database(options.database);
        Migrate(database);
      }
      AllowManyConnections();
      Serve(options);
    });
  }

  CLI::App app{"The backend of Vantrell."};
  ServeOptions options;
  // Shared by several subcommands, which works because exactly one of them runs in a process.
  std::string text;
  int number = 1;
  std::vector<std::string> offers;
};

}  // namespace
}  // namespace vantrell::server

int main(int argc, char** argv) {
  umask(0077);  // the database and the mail are for this user alone
  // Writing to a connection that the other side has closed then returns an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    return vantrell::server::Commands().Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vantrell-cloud: {}\n", error.what());
    return 1;
  }
}
