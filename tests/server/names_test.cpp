#include "server/names.h"

#include "server_test.h"

namespace vantrell {
namespace {

using server::NameFault;
using server::ReadAsOne;
using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;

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
  for (const auto& [name, other] : same) EXPECT_TRUE(ReadAsOne(name, other)) << other;
  const std::pair<const char*, const char*> different[] = {
      {"ann", "anne"}, {"李白", "李日"}, {"a b", "ab"}, {"江湖中人1", "江湖中人11"}};
  for (const auto& [name, other] : different) EXPECT_FALSE(ReadAsOne(name, other)) << other;
}

// Names that a reader takes for one another: each is refused where the first is another's.
const std::pair<const char*, const char*> kReadAlike[] = {
    {"ann", "ann\u2800"},  // a blank braille pattern
    {"José", "Jose\u0301"},
    {"한결", "\u1112\u1161\u11AB\u1100\u1167\u11AF"},  // in conjoining jamo
    {"丽人", "\U0002F800人"},
    {"ann", "ann\uFFF9"},
    {"ann", "ann\U00013430"},
    {"Ǆemal", "DŽemal"},
    {"ann", "\u0430nn"},      // Cyrillic
    {"omega", "\u03BFmega"},  // Greek
    {"ann", "\u0251nn"},      // a Latin alpha
    {"ann", "ann\u200B"},
    {"ann", "Ann"},
    {"ann", "ann\u3164"},  // a Hangul filler
    {"paypal", "p\u0430ypal"},
    {"scope", "\u0455\u0441\u043E\u0440\u0435"},
    {"modern", "rnodern"},
    {"BOB", "b0b"},
    {"all", "a11"},
    {"ｇａｍｅ", "game"},
};

// Names that a reader tells apart, and that stay two names.
const std::pair<const char*, const char*> kDistinct[] = {
    {"張三", "张三"},           {"k\u0131l", "kil"},  {"王小明", "王小朋"}, {"李白", "李百"},
    {"江湖中人7", "江湖中人1"}, {"José", "Jose"},     {"Иван", "Ivan"},     {"Ελένη", "Eleni"},
    {"さくら", "さくま"},       {"김철수", "김철주"}, {"محمد", "أحمد"},     {"ann lee", "annlee"},
};

TEST(ServerFoldingTest, LettersThatLookAlikeAreOneAndOthersStayTwo) {
  for (const auto& [name, other] : kReadAlike) EXPECT_TRUE(ReadAsOne(name, other)) << other;
  for (const auto& [name, other] : kDistinct) EXPECT_FALSE(ReadAsOne(name, other)) << other;
}

// What nobody may take, however free it is.
TEST(ServerFoldingTest, NamesThatShowNothingMixScriptsOrReadAsTheStaffAreFaults) {
  using enum NameFault;
  const std::pair<const char*, NameFault> names[] = {
      {"", kNone},  // no name
      {"Ann Lee", kNone},
      {"小明abc", kNone},  // scripts that a language writes together
      {"小明の剑", kNone},
      {"김철수 Kim", kNone},
      {"Алексей", kNone},
      {"İstanbul", kNone},
      {"I\u0307stanbul", kNone},
      {"★小明★", kNone},
      {"Bergmann", kNone},
      {"dogma", kNone},
      {"统一", kNone},
      {"客人", kNone},
      {"\u200B", kShowsNothing},
      {"\u3164", kShowsNothing},
      {" ", kShowsNothing},
      {"\U000E0020", kShowsNothing},
      {"\u2800", kShowsNothing},
      {" \u200B\u3000\uFEFF\u202E ", kShowsNothing},
      {"\u0430nn", kConfusable},
      {"\u03BFmega", kConfusable},
      {"李\u0431\u0435\u043B\u044B\u0439", kConfusable},
      {"i\u0307", kConfusable},  // a dot that the i's own hides
      {"a\u0301\u0301", kConfusable},
      {"1\u0662", kConfusable},  // digits of two systems
      {"系统", kStaff},
      {"系统公告", kStaff},
      {"管理员", kStaff},
      {"官方客服", kStaff},
      {"GM", kStaff},
      {"ｇｍ", kStaff},
      {"𝐆𝐌", kStaff},
      {"[GM]小明", kStaff},
      {"小明GM", kStaff},
      {"GM1", kStaff},
      {"系統", kStaff},  // traditional
      {"管 理 员", kStaff},
      {"公告栏", kStaff},
      {"<color=red>客服</color>", kStaff},
      // Through what stands between its letters or on them, and in forms that look as its own.
      {"G M", kStaff},
      {"G.M.", kStaff},
      {"g-m", kStaff},
      {"Ｇ　Ｍ", kStaff},
      {"G\u2009M", kStaff},      // a thin space
      {"\u0262\u1D0D", kStaff},  // small capitals
      {"\u13C0\u13B7", kStaff},  // Cherokee
      {"\u01F4 \u1E3E", kStaff},
      {"Ann G. M.", kStaff},
      {"管\u0301理员", kStaff},
      {"G. Mann", kNone},
      // A staff word only where it stands as a word: here the surname 上官 holds its first half.
      {"上官方正", kNone},
      {"剑客服务", kNone},
      {"官方正版", kStaff},
      {"欧阳客服", kStaff},
  };
  for (const auto& [name, fault] : names) EXPECT_EQ(server::FaultOf(name), fault) << name;
}

class ServerNamesTest : public ServerTest {
 protected:
  static int Rename(HttpLine& line, const std::string& id, const std::string& name) {
    return Try(line, "update", {.table = "_User", .id = id, .row = {{"name", name}}});
  }

  /// The refusal's code, or 0 for a sign-up that was stored.
  int SignUp(const std::string& username, const std::string& name = "江湖中人7") {
    HttpLine line(server.Address());
    return Try(line, "signup", {.row = NewUser(username, name)});
  }

  Row NewUser(const std::string& username, const std::string& name) {
    return {{"username", username},
            {"password", "x"},
            {"email", fmt::format("u{}@example.org", ++signUps)},
            {"name", name}};
  }

  /// Each of `users` signs up at the same moment. Gives the answers.
  std::vector<HttpReply> SignUpsAtOnce(const std::vector<Row>& users) {
    std::deque<HttpLine> lines;
    for (const Row& user : users)
      lines.emplace_back(server.Address()).Send("/api/signup", wire::Write(Request{.row = user}));
    std::vector<HttpReply> replies;
    for (HttpLine& line : lines) replies.push_back(line.Receive());
    return replies;
  }

  int signUps = 0;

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

  // A name that shows nothing is refused: chat would show its sender as nobody.
  EXPECT_EQ(Rename(ann, annId, "  "), 400);
  EXPECT_EQ(Rename(bob, bobId, " \u200B "), 400);
  EXPECT_THAT(Names(), ElementsAre("", "ann lee", ""));
}

TEST_F(ServerNamesTest, ANameThatReadsAsAnothersIsRefusedAndOneThatReadsOtherwiseIsNot) {
  for (const auto& [name, other] : kReadAlike) {
    ASSERT_EQ(Rename(ann, annId, name), 0) << name;
    // A mix of scripts is refused as such, before it is compared.
    EXPECT_THAT(Rename(bob, bobId, other), AnyOf(400, 409)) << other;
  }
  EXPECT_THAT(Names(), ElementsAre("ｇａｍｅ", ""));
  for (const auto& [name, other] : kDistinct) {
    EXPECT_EQ(Rename(ann, annId, name), 0) << name;
    EXPECT_EQ(Rename(bob, bobId, other), 0) << other;
  }
  EXPECT_THAT(Names(), ElementsAre("ann lee", "annlee"));
}

// Capitals of another script, and a capital I for a small l, look as the name that they copy.
const std::pair<const char*, const char*> kLookAlike[] = {
    {"MARY", "\u13B7\u13AA\u13A1\u13BD"},         // Cherokee
    {"TOKYO", "\u03A4\u039F\u039A\u03A5\u039F"},  // Greek
    {"BOB", "\u0412\u041E\u0412"},                // Cyrillic
    {"Bill", "BiII"},
};

TEST_F(ServerNamesTest, ANameThatLooksAsAnothersInCapitalsIsRefused) {
  for (const auto& [name, other] : kLookAlike) {
    ASSERT_EQ(Rename(ann, annId, name), 0) << name;
    EXPECT_EQ(Rename(bob, bobId, other), 409) << other;
    ASSERT_EQ(Rename(ann, annId, other), 0) << other;  // one's own, written otherwise
    EXPECT_EQ(Rename(bob, bobId, name), 409) << name;
  }
  EXPECT_EQ(Rename(ann, annId, "上官方正"), 0);
  EXPECT_THAT(Names(), ElementsAre("上官方正", ""));
  for (const char* staff : {"G.M.", "\u13C0\u13B7", "Ｇ　Ｍ"})
    EXPECT_EQ(Rename(bob, bobId, staff), 409) << staff;

  const std::pair<const char*, int> accounts[] = {
      {"MARY", 0},
      {"\u13B7\u13AA\u13A1\u13BD", 202},
      {"\u03A4\u039F\u039A\u03A5\u039F", 0},
      {"TOKYO", 202},
      {"BiII", 0},
      {"Bill", 202},
      {"\u0412\u041E\u0412", 202},  // as bob's
      {"G.M.", 202},
      {"\u13C0\u13B7", 202},
  };
  for (const auto& [name, code] : accounts) EXPECT_EQ(SignUp(name), code) << name;
}

TEST_F(ServerNamesTest, NobodyTakesANameWithAFault) {
  EXPECT_EQ(Rename(ann, annId, "Ann"), 0);
  const std::pair<const char*, int> refused[] = {
      {"系统", 409},       {"系统公告", 409}, {"管理员", 409},     {"ＧＭ", 409},
      {"官方客服", 409},   {"\u200B", 400},   {"\u3164", 400},     {" ", 400},
      {"\U000E0020", 400}, {"\u0430nn", 400}, {"\u03BFmega", 400},
  };
  for (const auto& [name, code] : refused) {
    EXPECT_EQ(Rename(ann, annId, name), code) << name;
    EXPECT_EQ(SignUp(fmt::format("u{}", signUps), name), 0) << name;  // stored without it
  }
  EXPECT_THAT(Names(), Each(AnyOf("Ann", "")));
  EXPECT_EQ(SignUp("Ann Lee", "江湖中人1"), 0);
  EXPECT_THAT(Names(), Contains("江湖中人1"));
}

// The market shows each seller by the account name.
TEST_F(ServerNamesTest, AnAccountNameIsOneAccountsAsAReaderSeesIt) {
  const std::pair<const char*, int> accounts[] = {
      {"Ann", 202},      {"ann\u200B", 202}, {"ann\u3164", 202}, {" ann ", 202}, {"ＡＮＮ", 202},
      {"\u0251nn", 202}, {"\u0430nn", 400},  {"\u200B", 400},    {"GM", 202},    {"系统公告", 202},
      {"張三", 0},       {"张三", 0},        {"k\u0131l", 0},    {"kil", 0},
  };
  for (const auto& [name, code] : accounts) EXPECT_EQ(SignUp(name), code) << name;
  EXPECT_EQ(Try(ann, "login", Credentials("ann", HttpLine::kPassword)), 0);
  EXPECT_EQ(Try(ann, "login", Credentials("Ann", HttpLine::kPassword)), 101);
}

// Of names that read as one, whichever key of them meets which.
TEST_F(ServerNamesTest, OfSignUpsAtOnceWithOneNameOneHasIt) {
  const std::vector<std::string> shown[] = {
      {"江湖中人7", "江湖中人7", "江湖中人7", "江湖中人7"},
      {"MARY", "\u13B7\u13AA\u13A1\u13BD", "Mary", "\u13B7\u13AA\u13A1\u13BD"},
  };
  for (const std::vector<std::string>& names : shown) {
    std::vector<Row> users;
    for (const std::string& name : names)
      users.push_back(NewUser(fmt::format("u{}", signUps), name));
    int named = 0;
    for (const HttpReply& reply : SignUpsAtOnce(users)) {
      ASSERT_EQ(reply.status, 200) << reply.body;
      named += wire::ReadAnswer(reply.body).at(0).Find("name") != nullptr;
    }
    EXPECT_EQ(named, 1) << names[0];
  }

  std::vector<Row> users;
  for (const char* username : {"Bill", "BiII", "bill", "BiII"})
    users.push_back(NewUser(username, "江湖中人8"));
  EXPECT_EQ(std::ranges::count_if(SignUpsAtOnce(users), &HttpReply::IsGood), 1);
}

// Before names were keys, two accounts could show one name. The older keeps it; the other keeps
// it too, until it is renamed.
TEST_F(ServerNamesTest, NamesStoredBeforeKeepTheirAccounts) {
  Sql("UPDATE accounts SET name = 'Ann', name_key = NULL, name_look = NULL RETURNING id");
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

// Before letters that look alike were one, two accounts could have names that now read as one.
// The older owns the name; the younger keeps it too, and logs in with its own, until it takes
// another.
TEST_F(ServerNamesTest, ANameThatNowReadsAsAnothersKeepsItsOldestOwner) {
  Sql("UPDATE accounts SET name = '\u0430nn', name_key = '\u0430nn' WHERE username = 'ann' "
      "RETURNING id");
  Sql("UPDATE accounts SET name = 'ann', name_key = 'ann', username = 'Ann', username_key = NULL "
      "WHERE username = 'bob' RETURNING id");
  server::Database database(server.database);
  server::RekeyStoredNames(database);

  EXPECT_EQ(Rename(bob, bobId, "ann"), 0);  // its own, as its game sends it with each change
  EXPECT_EQ(Try(bob, "create", {.table = "MyGameTable", .row = With(kChatLine, "Account", "ann")}),
            0);
  EXPECT_EQ(Try(bob, "login", Credentials("Ann", HttpLine::kPassword)), 0);
  EXPECT_EQ(Rename(ann, annId, "ANN"), 0);
  EXPECT_EQ(Rename(bob, bobId, "bob"), 0);
  EXPECT_EQ(Rename(bob, bobId, "ann"), 409);
  EXPECT_EQ(SignUp("ANN"), 202);

  // A key that the younger account holds by a rule before goes to the oldest when keyed again.
  Sql("UPDATE accounts SET username_key = NULL, username_look = NULL WHERE username = 'ann' "
      "RETURNING id");
  Sql("UPDATE accounts SET username_key = 'ann' WHERE username = 'Ann' RETURNING id");
  server::RekeyStoredNames(database);
  EXPECT_EQ(Sql("SELECT username FROM accounts WHERE username_key = 'ann'"), "ann");
  EXPECT_EQ(Try(bob, "login", Credentials("Ann", HttpLine::kPassword)), 0);
  EXPECT_EQ(SignUp("ANN"), 202);
}

// A database of the version before names were compared as they look, with names that were two
// then and are one now: the version that keys them again leaves each to its oldest account.
TEST_F(ServerNamesTest, NamesThatNowLookAsOneKeepTheirOldestOwnerOnceTheDatabaseIsUpgraded) {
  server.Stop();
  {
    server::Database database(server.database);
    for (const char* undo : {"DROP TRIGGER account_added", "DROP TRIGGER account_renamed",
                             "DROP TRIGGER account_gone"}) {
      if (!database.IsPostgres()) database.Run(undo);
    }
    if (database.IsPostgres()) database.Run("DROP FUNCTION key_account_names() CASCADE");
    for (const char* undo :
         {"DROP TABLE name_keys", "ALTER TABLE accounts DROP COLUMN name_look",
          "ALTER TABLE accounts DROP COLUMN username_look",
          "DELETE FROM versions WHERE version = 6",
          // As the rule before keyed them: capitals folded first.
          "UPDATE accounts SET name = 'BOB', name_key = 'bob', username = 'Bill', "
          "username_key = 'bill' WHERE username = 'ann'",
          "UPDATE accounts SET name = '\u0412\u041E\u0412', name_key = '\u0299o\u0299', "
          "username = 'BiII', username_key = 'biii' WHERE username = 'bob'"}) {
      database.Run(undo);
    }
  }
  server.Start();
  HttpLine first(server.Address());
  HttpLine second(server.Address());
  first.token = ann.token;
  second.token = bob.token;

  EXPECT_EQ(Rename(second, bobId, "\u0412\u041E\u0412"), 0);  // its own, as its game sends it
  EXPECT_EQ(Try(second, "login", Credentials("BiII", HttpLine::kPassword)), 0);
  EXPECT_EQ(Try(first, "login", Credentials("Bill", HttpLine::kPassword)), 0);
  EXPECT_EQ(SignUp("bill"), 202);
  // What the rule before held for the younger, it still holds, where the older has not that key.
  EXPECT_EQ(SignUp("biii"), 202);
  EXPECT_EQ(Rename(first, annId, "\u0432\u043E\u0432"), 409);
  EXPECT_EQ(Rename(second, bobId, "Bob Lee"), 0);
  EXPECT_EQ(Rename(second, bobId, "\u0412\u041E\u0412"), 409);
  EXPECT_EQ(Rename(first, annId, "bob"), 0);
}

}  // namespace
}  // namespace vantrell
