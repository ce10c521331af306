#pragma once

#include <string>
#include <string_view>

#include "server/database.h"
#include "wire/wire.h"

// Shown names and account names, each of which belongs to one account. Two names that a reader
// cannot tell apart are one name: they have the same key.
namespace vantrell::server {

/// The name as a reader sees it: compatible forms and letter case folded, what shows nothing
/// dropped, each run of white space one space, and letters that look alike as one.
std::string FoldName(std::string_view name);

/// The key that the columns "name_key" and "username_key" hold for that name, or nothing for a
/// name that shows nothing.
Cell NameKey(std::string_view name);

/// Why nobody may take a name, however free it is.
enum class NameFault {
  kNone,
  kShowsNothing,  // only white space and characters that show nothing
  kConfusable,    // letters of scripts that are not written together, or marks that hide
  kStaff,         // reads as the game's own staff
};

/// An empty name is no name, which is no fault.
NameFault FaultOf(std::string_view name);

/// Throws the refusal of a shown name that the account may not take: one with a fault, the one
/// that every account without a name shows, or one that another account shows. An empty
/// `account` is a new one.
void CheckShownName(Database& database, std::string_view name, const std::string& account = {});

/// Throws the refusal of a new account's name that has a fault.
void CheckAccountName(std::string_view name);

/// Stores a new account's row with its shown name, or without it where the account may not take
/// that: the game draws a new account's name from only a thousand, and the account may choose one
/// later. Gives its id, or nothing when the account name, one that reads as it, or the e-mail
/// address is taken.
Cell InsertAccount(Database& database, const wire::Row& user);

/// Gives the shown names of accounts that were stored without keys their keys, the oldest
/// account first. Another account that shows the same name keeps it, without a key, until it is
/// renamed.
void KeyStoredNames(Database& database);

/// Keys every stored shown name and account name again, as the rule for keys changed: the oldest
/// account keeps a name that now reads as another's, and the other keeps it without a key.
void RekeyStoredNames(Database& database);

}  // namespace vantrell::server
