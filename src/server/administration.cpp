#include "server/administration.h"

#include "platform/numbers.h"
#include "server/tables.h"

namespace vantrell::server {
namespace {

using wire::Code;
using wire::Refusal;

// The game knows these two rows by their positions; the offers follow them.
constexpr const char* kNoticeRow = "1";
constexpr const char* kBuildRow = "2";
constexpr std::size_t kMostOffers = wire::kMostRows - 2;

constexpr const char* kFirstBuild = "101";
constexpr const char* kWelcome =
    "欢迎来到江湖！\n\n"
    "每天首次登录，精力恢复至300点，交易次数恢复至20次。\n\n"
    "闯副本可得武林币和装备点数：武林币能在宝库和拍卖行里花，装备点数能兑换高级装备。\n\n"
    "拍卖所得由邮件送达，记得拆信。祝少侠武运昌隆！";

// A day's energy earns about 150 coins in the first dungeon tier and 4,500 in the last. Energy is
// priced above what the last tier pays for it, or coins would breed.
const std::string kFirstOffers[] = {
    "金疮药=5",       "天香断续胶=20",    "九花玉露丸=80",      "挂机加速卡=60", "寻宝券=150",
    "挂机完成卡=220", "黑虎王挂机卡=120", "飞龙寨主挂机卡=650", "改名卡=300",    "生生造化丹=360",
    "装备点数50=80",  "装备点数300=450",  "精力15=250",         "精力60=960",
};

void SetControl(Database& database, const char* row, const std::string& notice) {
  Check(TableNamed("ControllerTable"), {{"notice", notice}});
  database.Run(R"(UPDATE controls SET notice = ?, "updatedAt" = ? WHERE id = ?)",
               {notice, Timestamp(), row});
}

}  // namespace

void WriteFirstControls(Database& database) {
  for (const char* notice : {kWelcome, kFirstBuild}) {
    Insert(database, TableNamed("ControllerTable"), {{"notice", notice}}, Timestamp());
  }
  SetOffers(database, kFirstOffers);
}

void SetNotice(Database& database, const std::string& notice) {
  SetControl(database, kNoticeRow, notice);
}

void SetMinimumBuild(Database& database, int build) {
  SetControl(database, kBuildRow, std::to_string(build));
}

void SetOffers(Database& database, std::span<const std::string> offers) {
  if (offers.size() > kMostOffers) throw Refusal(Code::kTooLarge, "there are too many offers");
  const Table& controls = TableNamed("ControllerTable");
  // Locks a row that stays, so that two operators' offers are not mixed.
  database.Run("UPDATE controls SET notice = notice WHERE id = ?", {kNoticeRow});
  database.Run("DELETE FROM controls WHERE id > ?", {kBuildRow});
  for (const std::string& offer : offers) {
    const std::size_t mark = offer.rfind('=');
    if (mark == offer.npos) throw Refusal(Code::kBadRequest, "an offer is written WHAT=PRICE");
    const wire::Row row = {{"baoku", offer.substr(0, mark)},
                           {"baokuprice", offer.substr(mark + 1)}};
    Check(controls, row);
    Insert(database, controls, row, Timestamp());
  }
}

void SetStanding(Database& database, const std::string& account, Standing standing) {
  if (!database.Find(
          R"(UPDATE accounts SET isblock = ?, "updatedAt" = ? WHERE username = ? RETURNING id)",
          {Stored(standing), Timestamp(), account})) {
    throw Refusal(Code::kNotFound, "there is no such account");
  }
}

std::string RecordIncidents(Database& database, const std::string& device, int count) {
  const Table& devices = TableNamed("LimitTable");
  const wire::Row clean = {{"Identity", device}, {"Times", "0"}};
  Check(devices, clean);
  Insert(database, devices, clean, Timestamp());
  // The update locks the row, so that two operators do not lose each other's count.
  const Cell before =
      database.Find(R"(UPDATE devices SET "updatedAt" = ? WHERE "Identity" = ? RETURNING "Times")",
                    {Timestamp(), device});
  const std::string times = std::to_string(std::max(Sum(ParseInt(*before).value_or(0), count), 0));
  database.Run(R"(UPDATE devices SET "Times" = ? WHERE "Identity" = ?)", {times, device});
  return times;
}

}  // namespace vantrell::server
