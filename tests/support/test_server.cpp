#include "support/test_server.h"

#include <signal.h>

#include <thread>
#include <utility>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace vantrell {
namespace {

bool OnPostgres() { return std::getenv("VANTRELL_POSTGRES"); }

/// A database in the cluster is left behind: the whole cluster is thrown away.
std::string NewDatabase(const Path& folder) {
  if (!OnPostgres()) return "sqlite:" + (folder / "cloud.db").string();
  // The space, and an option after it, put the handling of addresses to the test.
  const std::string name = folder.filename().string() + " cloud";
  if (!ChildProcess({"createdb", "--template=template0", "--encoding=UTF8", "--locale=C", name})
           .Finish()) {
    throw FileError("cannot create a PostgreSQL database");
  }
  return "postgresql:///" + ReplaceAll(name, " ", "%20") + "?application_name=tests";
}

}  // namespace

TestServer::TestServer(std::vector<std::string> options)
    : database(NewDatabase(folder.path)),
      options(std::move(options)),
      addresses(OnPostgres() ? 2 : 1, "http://127.0.0.1:0") {
  Start();
}

TestServer::~TestServer() { Stop(); }

std::string TestServer::Address() { return addresses[turn++ % addresses.size()]; }

bool TestServer::Operate(std::vector<std::string> command) const {
  command.insert(command.begin(), InstalledProgram("vantrell-cloud"));
  command.insert(command.begin() + 2, {"--db", database});
  return ChildProcess(command).Finish();
}

std::string TestServer::TakeMail() const {
  const Path box = folder.path / "mail";
  for (int tries = 0; tries < 2000; ++tries) {
    for (const Path& file : exists(box) ? FindFiles(box, ".eml") : std::vector<Path>()) {
      const std::string mail = ReadFile(file);
      remove(file);
      return mail;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  throw FileError("no mail has come");
}

void TestServer::Stop() {
  for (const auto& instance : std::exchange(instances, {})) {
    if (!instance->Finish(SIGTERM)) LogError("vantrell-cloud did not end cleanly");
  }
}

void TestServer::Start() {
  // Its first line would be read again, and never come: a second server cannot take the port.
  if (!instances.empty()) throw FileError("vantrell-cloud is already running");
  // All are started before any is waited for, so that they race to create the schema.
  for (const std::string& address : addresses) {
    std::vector<std::string> command = {InstalledProgram("vantrell-cloud"),
                                        "serve",
                                        "--end-with-input",
                                        "--db",
                                        database,
                                        "--listen",
                                        address.substr(address.rfind('/') + 1),
                                        "--mail-folder",
                                        folder.path / "mail"};
    command.insert(command.end(), options.begin(), options.end());
    instances.push_back(std::make_unique<ChildProcess>(command));
  }
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const std::string line = instances[i]->ReadLine();
    if (line.empty()) throw FileError("vantrell-cloud did not start");
    addresses[i] = line.substr(line.rfind(' ') + 1);
  }
}

}  // namespace vantrell
