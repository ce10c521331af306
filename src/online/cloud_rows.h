#pragma once

#include <optional>
#include <string>

#include "wire/wire.h"

// The rows of the backend's seven tables. A column without a value is never sent, so an update
// cannot clear one.
namespace vantrell {

using CloudText = std::optional<std::string>;
using CloudNumber = std::optional<int>;
using CloudList = std::optional<wire::Texts>;

/// Stands for an uploaded file.
struct CloudFile {
  std::string reference;
};

/// The backend's own columns.
struct CloudTable {
  virtual ~CloudTable() = default;

  virtual void readFields(const wire::Row& reader);
  /// The backend's own columns go out only with `all`.
  virtual void write(wire::Row& writer, bool all) const;

  CloudText objectId;
  CloudText createdAt;
  CloudText updatedAt;
  CloudList ACL;  // the accounts that may update the row
};

struct CloudUser : CloudTable {
  void readFields(const wire::Row& reader) override;
  void write(wire::Row& writer, bool all) const override;

  CloudText username;
  CloudText password;  // only in a sign-up
  CloudText email;
  CloudText sessionToken;
};

/// An account, in "_User". A query shows only `name` and the five counters.
struct GameUser : CloudUser {
  void readFields(const wire::Row& reader) override;
  void write(wire::Row& writer, bool all) const override;

  CloudText name;  // on the leaderboard
  CloudNumber money;
  CloudNumber booknum;
  CloudNumber skillnum;
  CloudNumber zhanli;
  CloudNumber leitai;
  CloudText mima;
  std::optional<CloudFile> File;  // the last uploaded save
  CloudText isblock;              // none before the first login, "0" normal, "1" banned, "2" muted
};

/// An account's currencies and daily allowances, as decimal texts.
struct GameTable : CloudTable {
  static constexpr const char* TABLENAME = "GameTable";

  void readFields(const wire::Row& reader) override;
  void write(wire::Row& writer, bool all) const override;

  CloudText username;
  CloudText dateTime;  // of the last daily renewal
  CloudText point;
  CloudText wulin;
  CloudText trade;  // listings and purchases left today
  CloudText sell;
  CloudText energy;
  CloudList score = wire::Texts();  // of the pieces that it has listed
};

/// A line of the world chat. Ordering by "num" gives the order of posting.
struct MyGameTable : CloudTable {
  static constexpr const char* TABLENAME = "MyGameTable";

  void readFields(const wire::Row& reader) override;
  void write(wire::Row& writer, bool all) const override;

  CloudText Account;   // the sender's display name
  CloudText Password;  // the message
  CloudText ZhangHao;  // the sender's account name
};

/// A listing in the auction.
struct TradeTable : CloudTable {
  static constexpr const char* TABLENAME = "TradeTable";

  void readFields(const wire::Row& reader) override;
  void write(wire::Row& writer, bool all) const override;

  CloudText account;                  // the seller
  CloudText num;                      // the price
  CloudText kind;                     // the currency
  CloudList content = wire::Texts();  // name, kind, rarity, effect, level, sell price, score
  CloudList inherentname = wire::Texts();
  CloudList inherentnum = wire::Texts();
  CloudList additionname = wire::Texts();
  CloudList additionnum = wire::Texts();
};

/// A mail, in "EmailTable".
struct EmailTable : CloudTable {
  void readFields(const wire::Row& reader) override;
  void write(wire::Row& writer, bool all) const override;

  CloudText isnew;    // "1" unread, "0" read
  CloudText account;  // the recipient
  CloudText time;
  CloudText title;
  CloudText content;
  CloudList itemname = wire::Texts();
  CloudList itemnum = wire::Texts();
};

/// A row that the operator writes.
struct ControllerTable : CloudTable {
  static constexpr const char* TABLENAME = "ControllerTable";

  void readFields(const wire::Row& reader) override;
  void write(wire::Row& writer, bool all) const override;

  CloudText notice;  // in the first row the notice, in the second the minimum build
  CloudText baoku;   // an offer of the treasure house
  CloudText baokuprice;
};

/// A device's count of incidents.
struct LimitTable : CloudTable {
  static constexpr const char* TABLENAME = "LimitTable";

  void readFields(const wire::Row& reader) override;
  void write(wire::Row& writer, bool all) const override;

  CloudText Account;
  CloudText Identity;
  CloudText Times;
};

}  // namespace vantrell
