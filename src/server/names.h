#pragma once

#include <string>
#include <string_view>

#include "server/database.h"
#include "wire/wire.h"

// Shown names and account names, each of which belongs to one account. Two names that a reader
// cannot tell apart are one name: they have a key in common.
namespace vantrell::server {

/// A name's keys, each of the name as a reader sees it: compatible forms folded, what shows nothing
/// dropped, each run of white space one space, and letters that look alike as one. `folded` is
/// taken once letter case is folded too ("name_key", "username_key"), and `looks` before, with the
/// capitals as they look ("name_look", "username_look"): in the one a small m reads as "rn", in
/// the other a Cherokee Ꮇ as an M and a capital I as a small l. Nothing for a name that shows
/// nothing.
struct NameKeys {
  Cell folded;
  Cell looks;
};
NameKeys KeysOf(std::string_view name);

/// Whether a reader takes one name for the other: a key of the one is a key of the other.
bool ReadAsOne(std::string_view name, std::string_view other);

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

/// Whether an account has that account name, or one that reads as it.
bool IsAccountNameTaken(Database& database, const std::string& name);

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
/// account keeps a name that now reads as another's, and the other keeps it with only the keys
/// that no older account has.
void RekeyStoredNames(Database& database);

}  // namespace vantrell::server
