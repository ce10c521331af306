#pragma once

#include <string>
#include <string_view>

#include "server/database.h"
#include "wire/wire.h"

// Shown names, which each belong to one account. Two names that a reader cannot tell apart are
// one name: they have the same key.
namespace vantrell::server {

/// The name as a reader sees it: letter case, full- and half-width and other compatible forms,
/// invisible and direction characters and runs of white space make no difference.
std::string FoldName(std::string_view name);

/// The key that the column "name_key" holds for that name, or nothing for a name that shows
/// nothing.
Cell NameKey(std::string_view name);

/// Whether an account other than `account` shows the name, or it is the one that every account
/// without a name shows. An empty `account` is a new one.
bool IsNameTaken(Database& database, std::string_view name, const std::string& account = {});

/// Stores a new account's row with its name, or without it where that is taken: the game draws a
/// new account's name from only a thousand, and the account may choose one later. Gives its id,
/// or nothing when the account name or the e-mail address is taken.
Cell InsertAccount(Database& database, const wire::Row& user);

/// Gives the names of accounts that were stored without keys their keys, the oldest account
/// first. Another account that shows the same name keeps it, without a key, until it is renamed.
void KeyStoredNames(Database& database);

}  // namespace vantrell::server
