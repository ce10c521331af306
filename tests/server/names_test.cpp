#include "server/names.h"

#include "server_test.h"

namespace vantrell {
namespace {

using server::FoldName;

TEST(ServerFoldingTest, WhatAReaderCannotTellApartIsOneName) {
  const std::pair<const char*, const char*> same[] = {
      {"Ann Lee", "ＡＮＮ　ｌｅｅ"},
      {"ann", "A\u200Dn\uFE0Fn\u2066\u202E"},
      {"a b", " a \t\u3000 b "},
      {"Straße", "STRASSE"},
      {"σοφος", "ΣΟΦΟΣ"},
      {"李白", "\uF9E1白"},
      {"一人", "\u2F00\u2F08"},
      {"fish1", "ﬁsh①"},
      {"ann", "𝐀𝓷𝔫"},
      {"kelvin", "\u212Aelvin"},
  };
  for (const auto& [name, other] : same) EXPECT_EQ(FoldName(name), FoldName(other)) << other;
  const std::pair<const char*, const char*> different[] = {
      {"ann", "anne"}, {"李白", "李日"}, {"a b", "ab"}, {"江湖中人1", "江湖中人11"}};
  for (const auto& [name, other] : different) EXPECT_NE(FoldName(name), FoldName(other)) << other;
}

class ServerNamesTest : public ServerTest {
 protected:
  static int Rename(HttpLine& line, const std::string& id, const std::string& name) {
    return Try(line, "update", {.table = "_User", .id = id, .row = {{"name", name}}});
  }

  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Row& user : ann.Call("query", {.table = "_User"}))
      names.push_back(user.Text("name"));
    return names;
  }
};

TEST_F(ServerNamesTest, ANameThatAnotherAccountShowsIsRefused) {
  EXPECT_EQ(Rename(ann, annId, "Ann Lee"), 0);
  EXPECT_EQ(Rename(bob, bobId, "李白"), 0);
  const std::pair<HttpLine*, const char*> borrowed[] = {
      {&bob, "ann lee"},       {&bob, "ＡＮＮ　ＬＥＥ"}, {&bob, "Ann\u200B Lee"},
      {&bob, "\u202EAnn Lee"}, {&bob, "  Ann  Lee "},    {&bob, "𝐀𝐧𝐧 Lee"},
      {&ann, "\uF9E1白"},      {&ann, "无名氏"},  // as every account without a name shows
  };
  for (const auto& [line, name] : borrowed)
    EXPECT_EQ(Rename(*line, line == &ann ? annId : bobId, name), 409) << name;
  EXPECT_THAT(Names(), ElementsAre("Ann Lee", "李白"));

  EXPECT_EQ(Rename(ann, annId, "ANN LEE"), 0);  // one's own, written otherwise
  EXPECT_EQ(Rename(bob, bobId, "Ann Lea"), 0);
  EXPECT_EQ(Rename(ann, annId, ""), 0);
  EXPECT_EQ(Rename(bob, bobId, "ann lee"), 0);  // given up, so free
  EXPECT_THAT(Names(), ElementsAre("", "ann lee"));

  // A new account whose drawn name is taken starts without one.
  HttpLine cat(server.Address());
  const Row user = {
      {"username", "cat"}, {"password", "x"}, {"email", "cat@example.org"}, {"name", "ANN LEE"}};
  EXPECT_FALSE(cat.Call("signup", {.row = user}).at(0).Find("name"));

  // A name that shows nothing is nobody's, as no name is.
  EXPECT_EQ(Rename(ann, annId, "  "), 0);
  EXPECT_EQ(Rename(bob, bobId, " \u200B "), 0);
  EXPECT_THAT(Names(), ElementsAre("  ", " \u200B ", ""));
}

TEST_F(ServerNamesTest, OfSignUpsAtOnceWithOneNameOneHasIt) {
  std::deque<HttpLine> lines;
  for (int i = 0; i < 4; ++i) {
    const Row user = {{"username", fmt::format("u{}", i)},
                      {"password", "x"},
                      {"email", fmt::format("u{}@example.org", i)},
                      {"name", "江湖中人7"}};
    lines.emplace_back(server.Address()).Send("/api/signup", wire::Write(Request{.row = user}));
  }
  int named = 0;
  for (HttpLine& line : lines) {
    const HttpReply reply = line.Receive();
    ASSERT_EQ(reply.status, 200) << reply.body;
    named += wire::ReadAnswer(reply.body).at(0).Find("name") != nullptr;
  }
  EXPECT_EQ(named, 1);
}

// Before names were keys, two accounts could show one name. The older keeps it; the other keeps
// it too, until it is renamed.
TEST_F(ServerNamesTest, NamesStoredBeforeKeepTheirAccounts) {
  Sql("UPDATE accounts SET name = 'Ann', name_key = NULL RETURNING id");
  Sql("UPDATE accounts SET name = 'ANN' WHERE username = 'bob' RETURNING id");
  server::Database database(server.database);
  server::KeyStoredNames(database);
  EXPECT_EQ(Rename(bob, bobId, "ANN"), 0);
  EXPECT_EQ(Rename(ann, annId, "Ann"), 0);
  EXPECT_EQ(Rename(bob, bobId, "ann"), 409);
  EXPECT_EQ(Rename(bob, bobId, "bob"), 0);
  EXPECT_EQ(Rename(bob, bobId, "ANN"), 409);
  EXPECT_EQ(Try(bob, "create", {.table = "MyGameTable", .row = With(kChatLine, "Account", "bob")}),
            0);
}

}  // namespace
}  // namespace vantrell
