/*
 * Maps typed rows to and from the key-value rows of the wire. For each group of columns one
 * function lists the keys beside the members, and it is run with a Reading to fill the members or
 * with a Writing to put out the set ones. Each derived type calls its base first, so a GameUser
 * passes through the bookkeeping, then the account, then the profile columns. The flag all is
 * handed down that chain and decides just whether the bookkeeping and the session token are
 * written.
 */
#include "online/cloud_rows.h"

namespace vantrell {
namespace {

struct Reading {
  template <class T>
  void operator()(const char* key, std::optional<T>& column) const {
    // Assigned in every case, so what an earlier read left in the column is replaced.
    column = row.Get<T>(key);
  }
  // Preferred to the template for a CloudFile, which travels as its reference text; when there is
  // no text the column becomes empty.
  void operator()(const char* key, std::optional<CloudFile>& column) const {
    const CloudText reference = row.Get<std::string>(key);
    column = reference ? std::optional(CloudFile{*reference}) : std::nullopt;
  }

  const wire::Row& row;
};

struct Writing {
  template <class T>
  void operator()(const char* key, const std::optional<T>& column) const {
    // An empty column adds no key: a GameUser with just money set is written, with all false, as a
    // row with the one key money.
    if (column) row.Put(key, *column);
  }
  void operator()(const char* key, const std::optional<CloudFile>& column) const {
    if (column) row.Put(key, column->reference);
  }

  wire::Row& row;
};

// Each type's own columns, listed once for both directions.

void Bookkeeping(auto& row, auto column) {
  column("objectId", row.objectId);
  column("createdAt", row.createdAt);
  column("updatedAt", row.updatedAt);
  column("ACL", row.ACL);
}

void AccountColumns(auto& row, auto column) {
  column("username", row.username);
  column("password", row.password);
  column("email", row.email);
}

void ProfileColumns(auto& row, auto column) {
  column("name", row.name);
  column("money", row.money);
  column("booknum", row.booknum);
  column("skillnum", row.skillnum);
  column("zhanli", row.zhanli);
  column("leitai", row.leitai);
  column("mima", row.mima);
  // The key is lower case though the member is not; the CloudFile overloads handle this column.
  column("file", row.File);
  column("isblock", row.isblock);
}

void RecordColumns(auto& row, auto column) {
  column("username", row.username);
  column("dateTime", row.dateTime);
  column("point", row.point);
  column("wulin", row.wulin);
  column("trade", row.trade);
  column("sell", row.sell);
  column("energy", row.energy);
  column("score", row.score);
}

void ChatColumns(auto& row, auto column) {
  column("Account", row.Account);
  // Holds the text of a chat line, as Chat fills and shows it; ZhangHao has the account's name and
  // Account the one shown.
  column("Password", row.Password);
  column("ZhangHao", row.ZhangHao);
}

void ListingColumns(auto& row, auto column) {
  column("account", row.account);
  column("num", row.num);
  column("kind", row.kind);
  column("content", row.content);
  column("inherentname", row.inherentname);
  column("inherentnum", row.inherentnum);
  column("additionname", row.additionname);
  column("additionnum", row.additionnum);
}

void MailColumns(auto& row, auto column) {
  column("isnew", row.isnew);
  column("account", row.account);
  column("time", row.time);
  column("title", row.title);
  column("content", row.content);
  column("itemname", row.itemname);
  column("itemnum", row.itemnum);
}

void ControlColumns(auto& row, auto column) {
  column("notice", row.notice);
  column("baoku", row.baoku);
  column("baokuprice", row.baokuprice);
}

void DeviceColumns(auto& row, auto column) {
  // Capitalised here, but lower case in listings and mail: a query's where is sent as given, so it
  // must use the spelling of its own table.
  column("Account", row.Account);
  column("Identity", row.Identity);
  column("Times", row.Times);
}

}  // namespace

void CloudTable::readFields(const wire::Row& reader) { Bookkeeping(*this, Reading{reader}); }

void CloudTable::write(wire::Row& writer, bool all) const {
  if (all) Bookkeeping(*this, Writing{writer});
}

void CloudUser::readFields(const wire::Row& reader) {
  CloudTable::readFields(reader);
  AccountColumns(*this, Reading{reader});
  // Not in AccountColumns, because it is read in every case, for Cloud to send with later
  // requests, but written only when all is set.
  Reading{reader}("sessionToken", sessionToken);
}

void CloudUser::write(wire::Row& writer, bool all) const {
  CloudTable::write(writer, all);
  // The password, if set, is written even when all is false, since sign-up sends the user that
  // way.
  AccountColumns(*this, Writing{writer});
  if (all) Writing{writer}("sessionToken", sessionToken);
}

void GameUser::readFields(const wire::Row& reader) {
  CloudUser::readFields(reader);
  ProfileColumns(*this, Reading{reader});
}

void GameUser::write(wire::Row& writer, bool all) const {
  CloudUser::write(writer, all);
  ProfileColumns(*this, Writing{writer});
}

void GameTable::readFields(const wire::Row& reader) {
  CloudTable::readFields(reader);
  RecordColumns(*this, Reading{reader});
}

void GameTable::write(wire::Row& writer, bool all) const {
  CloudTable::write(writer, all);
  RecordColumns(*this, Writing{writer});
}

void MyGameTable::readFields(const wire::Row& reader) {
  CloudTable::readFields(reader);
  ChatColumns(*this, Reading{reader});
}

void MyGameTable::write(wire::Row& writer, bool all) const {
  CloudTable::write(writer, all);
  ChatColumns(*this, Writing{writer});
}

void TradeTable::readFields(const wire::Row& reader) {
  CloudTable::readFields(reader);
  ListingColumns(*this, Reading{reader});
}

void TradeTable::write(wire::Row& writer, bool all) const {
  CloudTable::write(writer, all);
  ListingColumns(*this, Writing{writer});
}

void EmailTable::readFields(const wire::Row& reader) {
  CloudTable::readFields(reader);
  MailColumns(*this, Reading{reader});
}

void EmailTable::write(wire::Row& writer, bool all) const {
  CloudTable::write(writer, all);
  MailColumns(*this, Writing{writer});
}

void ControllerTable::readFields(const wire::Row& reader) {
  CloudTable::readFields(reader);
  ControlColumns(*this, Reading{reader});
}

void ControllerTable::write(wire::Row& writer, bool all) const {
  CloudTable::write(writer, all);
  ControlColumns(*this, Writing{writer});
}

void LimitTable::readFields(const wire::Row& reader) {
  CloudTable::readFields(reader);
  DeviceColumns(*this, Reading{reader});
}

void LimitTable::write(wire::Row& writer, bool all) const {
  CloudTable::write(writer, all);
  // With all false, the row gets at most the three keys of DeviceColumns.
  DeviceColumns(*this, Writing{writer});
}

}  // namespace vantrell
