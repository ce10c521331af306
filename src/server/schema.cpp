#include "server/schema.h"

#include <fmt/format.h>

#include <span>

#include "platform/numbers.h"
#include "platform/text.h"
#include "server/administration.h"
#include "server/names.h"

namespace vantrell::server {
namespace {

// One script for each version. A released one is never edited: add the next.
// {row} stands for the columns that every table of the game has; its ids are never used twice.
// {bytes} compares a text by its bytes, as SQLite does anyway: quicker than by a language's rules,
// where the order means nothing.
// {keyed} ends a table whose rows are looked up by their primary key: SQLite then keeps them in
// that key's own tree, and each durable write has one page less to put on the disk.
constexpr std::string_view kVersions[] = {R"(
  CREATE TABLE accounts ({row}, username TEXT NOT NULL UNIQUE, email TEXT NOT NULL,
    password_hash TEXT NOT NULL, name TEXT, money INTEGER, booknum INTEGER, skillnum INTEGER,
    zhanli INTEGER, leitai INTEGER, mima TEXT, file TEXT, isblock TEXT);
  CREATE UNIQUE INDEX accounts_email ON accounts (lower(email));
  CREATE INDEX accounts_name ON accounts (name {descending}, id);
  CREATE INDEX accounts_money ON accounts (money {descending}, id);
  CREATE INDEX accounts_booknum ON accounts (booknum {descending}, id);
  CREATE INDEX accounts_skillnum ON accounts (skillnum {descending}, id);
  CREATE INDEX accounts_zhanli ON accounts (zhanli {descending}, id);
  CREATE INDEX accounts_leitai ON accounts (leitai {descending}, id);

  CREATE TABLE records ({row}, username TEXT NOT NULL UNIQUE, "dateTime" TEXT, point TEXT,
    wulin TEXT, trade TEXT, sell TEXT, energy TEXT, score TEXT);
  CREATE TABLE chat_lines ({row}, "Account" TEXT, "Password" TEXT NOT NULL,
    "ZhangHao" TEXT NOT NULL);
  CREATE TABLE listings ({row}, account TEXT NOT NULL, num TEXT NOT NULL, kind TEXT,
    content TEXT NOT NULL, inherentname TEXT, inherentnum TEXT, additionname TEXT,
    additionnum TEXT);
  CREATE TABLE mails ({row}, isnew TEXT NOT NULL, account TEXT NOT NULL, "time" TEXT, title TEXT,
    content TEXT, itemname TEXT, itemnum TEXT);
  CREATE INDEX mails_account ON mails (account, id);
  CREATE TABLE controls ({row}, notice TEXT, baoku TEXT, baokuprice TEXT);
  CREATE TABLE devices ({row}, "Account" TEXT, "Identity" TEXT NOT NULL UNIQUE,
    "Times" TEXT NOT NULL);

  CREATE TABLE uploads (reference TEXT PRIMARY KEY, account BIGINT NOT NULL, base64 TEXT NOT NULL);
  CREATE INDEX uploads_account ON uploads (account);
  CREATE TABLE create_keys (account BIGINT NOT NULL, table_name TEXT NOT NULL,
    create_key TEXT NOT NULL, row_id BIGINT, created TEXT NOT NULL,
    PRIMARY KEY (account, table_name, create_key));
  CREATE TABLE tokens (hash TEXT PRIMARY KEY, purpose TEXT NOT NULL, account BIGINT NOT NULL,
    expires BIGINT NOT NULL);
  CREATE INDEX tokens_account ON tokens (account);
  CREATE INDEX tokens_expires ON tokens (expires);
  CREATE TABLE attempts (subject TEXT PRIMARY KEY, tries INTEGER NOT NULL, expires BIGINT NOT NULL);
  CREATE INDEX attempts_expires ON attempts (expires)
)",
                                          R"(
  CREATE TABLE kept_create_keys (account BIGINT NOT NULL, table_name TEXT NOT NULL,
    create_key TEXT NOT NULL, row_id BIGINT, created TEXT NOT NULL,
    PRIMARY KEY (account, table_name, create_key)) {keyed};
  INSERT INTO kept_create_keys SELECT account, table_name, create_key, row_id, created
    FROM create_keys;
  DROP TABLE create_keys;
  ALTER TABLE kept_create_keys RENAME TO create_keys;
  CREATE TABLE change_keys (account BIGINT NOT NULL, table_name TEXT NOT NULL,
    change_key TEXT NOT NULL, expires BIGINT,
    PRIMARY KEY (account, table_name, change_key)) {keyed};
  CREATE INDEX change_keys_expires ON change_keys (expires);
  CREATE TABLE purchases (listing BIGINT PRIMARY KEY, buyer BIGINT NOT NULL, seller TEXT NOT NULL,
    price BIGINT NOT NULL, paid INTEGER NOT NULL);
  CREATE INDEX purchases_unpaid ON purchases (buyer, seller, price) WHERE paid = 0
)",
                                          R"(
  ALTER TABLE purchases ADD COLUMN mail BIGINT;
  ALTER TABLE purchases ADD COLUMN mailed TEXT;
  CREATE INDEX purchases_unanswered ON purchases (buyer, seller, price) WHERE paid = 2;
  ALTER TABLE create_keys ADD COLUMN request TEXT;
  ALTER TABLE change_keys ADD COLUMN request TEXT;
  ALTER TABLE accounts ADD COLUMN name_key TEXT;
  CREATE UNIQUE INDEX accounts_name_key ON accounts (name_key);
  CREATE INDEX listings_account ON listings (account, id)
)",
                                          R"(
  ALTER TABLE accounts ADD COLUMN username_key TEXT;
  CREATE UNIQUE INDEX accounts_username_folded ON accounts (username_key)
)",
                                          R"(
  ALTER TABLE listings ADD COLUMN address TEXT{bytes} NOT NULL DEFAULT '';
  CREATE INDEX listings_seller ON listings (address, account{bytes}, id);
  CREATE TABLE market_sellers (address TEXT{bytes} NOT NULL, account TEXT{bytes} NOT NULL,
    listings INTEGER NOT NULL, newest BIGINT NOT NULL, PRIMARY KEY (address, account)) {keyed};
  INSERT INTO market_sellers SELECT address, account, count(*), max(id) FROM listings
    GROUP BY address, account
)",
                                          R"(
  ALTER TABLE accounts ADD COLUMN name_look TEXT;
  ALTER TABLE accounts ADD COLUMN username_look TEXT;
  CREATE TABLE name_keys (kind TEXT{bytes} NOT NULL, key TEXT{bytes} NOT NULL,
    account BIGINT NOT NULL, PRIMARY KEY (kind, key)) {keyed};
  CREATE INDEX name_keys_account ON name_keys (account)
)"};

// The market's sellers, kept by the database itself whatever adds or removes a listing. On
// PostgreSQL a removal waits for the seller's row before it looks for the newest listing left, so
// that it sees a listing that another transaction added meanwhile.
constexpr std::string_view kCountSellers[] = {R"(
  CREATE TRIGGER listing_added AFTER INSERT ON listings BEGIN
    INSERT INTO market_sellers VALUES (NEW.address, NEW.account, 1, NEW.id)
      ON CONFLICT (address, account) DO UPDATE
      SET listings = listings + 1, newest = max(newest, excluded.newest);
  END)",
                                              R"(
  CREATE TRIGGER listing_gone AFTER DELETE ON listings BEGIN
    UPDATE market_sellers SET listings = listings - 1,
      newest = coalesce((SELECT max(id) FROM listings
                         WHERE address = OLD.address AND account = OLD.account), 0)
      WHERE address = OLD.address AND account = OLD.account;
    DELETE FROM market_sellers
      WHERE address = OLD.address AND account = OLD.account AND listings = 0;
  END)"};
constexpr std::string_view kCountSellersOnPostgres[] = {R"(
  CREATE FUNCTION count_market_seller() RETURNS trigger LANGUAGE plpgsql AS $$
  BEGIN
    IF TG_OP = 'INSERT' THEN
      INSERT INTO market_sellers VALUES (NEW.address, NEW.account, 1, NEW.id)
        ON CONFLICT (address, account) DO UPDATE
        SET listings = market_sellers.listings + 1,
            newest = greatest(market_sellers.newest, excluded.newest);
    ELSE
      UPDATE market_sellers SET listings = listings - 1
        WHERE address = OLD.address AND account = OLD.account;
      UPDATE market_sellers
        SET newest = coalesce((SELECT max(id) FROM listings WHERE address = OLD.address
                               AND account COLLATE "C" = OLD.account), 0)
        WHERE address = OLD.address AND account = OLD.account;
      DELETE FROM market_sellers
        WHERE address = OLD.address AND account = OLD.account AND listings = 0;
    END IF;
    RETURN NULL;
  END $$)",
                                                        R"(
  CREATE TRIGGER listings_counted AFTER INSERT OR DELETE ON listings
    FOR EACH ROW EXECUTE FUNCTION count_market_seller())"};

// Each key of an account's names, kept by the database itself in one table, so that a key that
// one account has in either column another has in neither: its primary key refuses the second.
// {keys} stands for the new row's keys, each once.
constexpr std::string_view kKeyNames[] = {R"(
  CREATE TRIGGER account_added AFTER INSERT ON accounts BEGIN
    {keys};
  END)",
                                          R"(
  CREATE TRIGGER account_renamed
    AFTER UPDATE OF name_key, name_look, username_key, username_look ON accounts BEGIN
    DELETE FROM name_keys WHERE account = OLD.id;
    {keys};
  END)",
                                          R"(
  CREATE TRIGGER account_gone AFTER DELETE ON accounts BEGIN
    DELETE FROM name_keys WHERE account = OLD.id;
  END)"};
constexpr std::string_view kKeyNamesOnPostgres[] = {R"(
  CREATE FUNCTION key_account_names() RETURNS trigger LANGUAGE plpgsql AS $$
  BEGIN
    IF TG_OP <> 'INSERT' THEN
      DELETE FROM name_keys WHERE account = OLD.id;
    END IF;
    IF TG_OP <> 'DELETE' THEN
      {keys};
    END IF;
    RETURN NULL;
  END $$)",
                                                    R"(
  CREATE TRIGGER accounts_keyed
    AFTER INSERT OR DELETE OR UPDATE OF name_key, name_look, username_key, username_look
    ON accounts FOR EACH ROW EXECUTE FUNCTION key_account_names())"};
constexpr std::string_view kNewKeys = R"(INSERT INTO name_keys
      SELECT kind, key, NEW.id FROM (SELECT 'name' AS kind, NEW.name_key AS key
        UNION SELECT 'name', NEW.name_look UNION SELECT 'username', NEW.username_key
        UNION SELECT 'username', NEW.username_look) AS keys
      WHERE key IS NOT NULL)";

/// The statements that keep the keys, for the database's kind.
void KeepNameKeys(Database& database) {
  const std::span<const std::string_view> statements =
      database.IsPostgres() ? std::span<const std::string_view>(kKeyNamesOnPostgres) : kKeyNames;
  for (const std::string_view statement : statements)
    database.Run(fmt::format(fmt::runtime(statement), fmt::arg("keys", kNewKeys)));
}

// What a version needs done beyond its script, in the same transaction. Version 6 keys every
// stored name again, from none, so the keys that 3 and 4 gave are left to it: their columns were
// not all there yet.
void Complete(Database& database, int version) {
  if (version == 5) {
    for (const std::string_view statement :
         database.IsPostgres() ? std::span(kCountSellersOnPostgres) : std::span(kCountSellers)) {
      database.Run(std::string(statement));
    }
  }
  if (version == 6) {
    KeepNameKeys(database);
    RekeyStoredNames(database);
  }
}

void RunScript(Database& database, std::string_view script) {
  const bool postgres = database.IsPostgres();
  const std::string row =
      fmt::format(R"(id {}, "createdAt" TEXT NOT NULL, "updatedAt" TEXT NOT NULL)",
                  postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT");
  for (const std::string_view statement : Split(script, ';')) {
    database.Run(fmt::format(fmt::runtime(statement), fmt::arg("row", row),
                             fmt::arg("descending", postgres ? "DESC NULLS LAST" : "DESC"),
                             fmt::arg("keyed", postgres ? "" : "WITHOUT ROWID"),
                             fmt::arg("bytes", postgres ? R"( COLLATE "C")" : "")));
  }
}

}  // namespace

void Migrate(Database& database) {
  constexpr int kLatest = std::size(kVersions);
  database.Transaction([&] {
    if (database.IsPostgres()) database.Find("SELECT pg_advisory_xact_lock(hashtext('vantrell'))");
    database.Run("CREATE TABLE IF NOT EXISTS versions (version INTEGER PRIMARY KEY)");
    const int found =
        ParseInt(database.Find("SELECT max(version) FROM versions").value_or("")).value_or(0);
    if (found > kLatest) throw DatabaseError("the database belongs to a later version");
    for (int version = found + 1; version <= kLatest; ++version) {
      RunScript(database, kVersions[version - 1]);
      Complete(database, version);
      database.Run("INSERT INTO versions VALUES (?)", {std::to_string(version)});
    }
    if (found == 0) WriteFirstControls(database);
  });
}

}  // namespace vantrell::server
