#include "server/names.h"

#include <fmt/format.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "server/tables.h"

namespace vantrell::server {
namespace {

using icu::UnicodeSet;
using icu::UnicodeString;
using wire::Code;
using wire::Refusal;

constexpr const char* kNoName = "无名氏";  // what every account without a name shows in chat

// Words that read as the game's own staff. One in ideographs reads so anywhere in a name, as
// Chinese is written without spaces; one in letters only as a word of its own, so that "Bergmann"
// is not taken for "GM".
constexpr const char* kStaffWords[] = {"系统", "公告", "管理员", "官方", "客服", "GM"};

/// Only an installation of ICU without its data fails here.
void Expect(UErrorCode status, const char* what) {
  if (U_FAILURE(status))
    throw std::runtime_error(fmt::format("ICU cannot {}: {}", what, u_errorName(status)));
}

/// Frozen, so that every thread may read it.
UnicodeSet Frozen(const char16_t* pattern) {
  UErrorCode status = U_ZERO_ERROR;
  UnicodeSet set(UnicodeString(pattern), status);
  Expect(status, "read a set of characters");
  set.freeze();
  return set;
}

// What shows nothing, or only steers the direction or the joining of others: the default
// ignorables, format and control characters, and the blank braille pattern, which is drawn as
// a blank. White space is folded instead.
const UnicodeSet& Hidden() {
  static const UnicodeSet set =
      Frozen(u"[[[:Default_Ignorable_Code_Point:][:Cf:][:Cc:][\\u2800]]-[:White_Space:]]");
  return set;
}

const UnicodeSet& Spaces() {
  static const UnicodeSet set = Frozen(u"[:White_Space:]");
  return set;
}

// What a reader reads in a name; the rest (spaces, punctuation, symbols) only sets it off.
const UnicodeSet& Readable() {
  static const UnicodeSet set = Frozen(u"[[:L:][:M:][:N:]]");
  return set;
}

// The letters of words in scripts that are written with spaces between words.
const UnicodeSet& WordLetters() {
  static const UnicodeSet set = Frozen(u"[[[:L:][:M:]]-[[:Ideographic:][:Hiragana:][:Katakana:]]]");
  return set;
}

/// One of ICU's own normalisers, which live as long as the process.
template <auto instance>
const icu::Normalizer2& Normalizer() {
  static const icu::Normalizer2* const normalizer = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* found = instance(status);
    Expect(status, "normalise");
    return found;
  }();
  return *normalizer;
}

const icu::Normalizer2& Composed() { return Normalizer<&icu::Normalizer2::getNFCInstance>(); }
const icu::Normalizer2& CaseFolded() {
  return Normalizer<&icu::Normalizer2::getNFKCCasefoldInstance>();
}

UnicodeString Normalized(const icu::Normalizer2& normalizer, const UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  UnicodeString normalized = normalizer.normalize(text, status);
  Expect(status, "normalise");
  return normalized;
}

// Set up once, then used by every thread at the same time. A name must keep to one script, or to
// one of the mixes that a language writes (Latin with Han, kana or Hangul): that is the
// restriction level "highly restrictive". Nor may it repeat a mark, mix the digits of two
// systems, or put a mark where its letter hides it (a dot on an i).
const USpoofChecker& Checker() {
  static const icu::LocalUSpoofCheckerPointer checker([] {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUSpoofCheckerPointer opened(uspoof_open(&status));
    uspoof_setChecks(
        opened.getAlias(),
        USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS | USPOOF_HIDDEN_OVERLAY,
        &status);
    uspoof_setRestrictionLevel(opened.getAlias(), USPOOF_HIGHLY_RESTRICTIVE);
    Expect(status, "open the spoof checker");
    return opened.orphan();
  }());
  return *checker.getAlias();
}

// Traditional characters as simplified ones, so that 系統 reads as staff as 系统 does. A
// transliterator may not be used by two threads at once.
icu::Transliterator& Simplifier() {
  thread_local const std::unique_ptr<icu::Transliterator> simplifier([] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance("Traditional-Simplified", UTRANS_FORWARD, status));
    Expect(status, "simplify");
    return made.release();
  }());
  return *simplifier;
}

/// Without what shows nothing, each run of white space one space, none at either end.
UnicodeString Visible(const UnicodeString& text) {
  UnicodeString visible;
  bool spaced = false;  // a space is owed before the next character
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 c = text.char32At(at);
    if (Hidden().contains(c)) continue;
    if (Spaces().contains(c)) {
      spaced = !visible.isEmpty();
      continue;
    }
    if (spaced) visible.append(u' ');
    spaced = false;
    visible.append(c);
  }
  return visible;
}

/// As it is drawn: what shows nothing dropped, and a letter with a separate accent composed.
UnicodeString Shown(std::string_view name) {
  return Normalized(Composed(), Visible(UnicodeString::fromUTF8(name)));
}

/// Compatible forms and letter case folded.
UnicodeString Folded(const UnicodeString& shown) {
  return Visible(Normalized(CaseFolded(), shown));
}

/// Each character as the one that it is confused with, and folded again, since that may be a
/// capital letter (a zero is a capital O). A dotless ı is a letter of its own, in Turkish, and
/// not an i that lost its dot; with a dot put back on it, the checker refuses it anyway.
UnicodeString Skeleton(const UnicodeString& folded) {
  UnicodeString skeleton;
  for (int32_t from = 0;;) {
    const int32_t dotless = folded.indexOf(u'ı', from);
    const int32_t end = dotless < 0 ? folded.length() : dotless;
    UErrorCode status = U_ZERO_ERROR;
    UnicodeString part;
    uspoof_getSkeletonUnicodeString(&Checker(), 0, folded.tempSubStringBetween(from, end), part,
                                    &status);
    Expect(status, "find a skeleton");
    skeleton += part;
    if (dotless < 0) break;
    skeleton += u'ı';
    from = dotless + 1;
  }
  return Normalized(CaseFolded(), skeleton);
}

std::string Utf8(const UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

/// The characters of `text` that are in `set`, in runs of those that follow each other.
std::vector<UnicodeString> Runs(const UnicodeString& text, const UnicodeSet& set) {
  std::vector<UnicodeString> runs(1);
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 c = text.char32At(at);
    if (set.contains(c)) {
      runs.back().append(c);
    } else if (!runs.back().isEmpty()) {
      runs.emplace_back();
    }
  }
  return runs;
}

struct StaffWord {
  UnicodeString skeleton;
  bool ideographic;
};

const std::vector<StaffWord>& StaffWords() {
  static const std::vector<StaffWord> words = [] {
    std::vector<StaffWord> made;
    for (const char* word : kStaffWords) {
      const UnicodeString text = UnicodeString::fromUTF8(word);
      made.push_back(
          {Skeleton(Folded(text)), u_hasBinaryProperty(text.char32At(0), UCHAR_IDEOGRAPHIC) != 0});
    }
    return made;
  }();
  return words;
}

bool ReadsAsStaff(const UnicodeString& shown) {
  UnicodeString simplified = shown;
  Simplifier().transliterate(simplified);
  const UnicodeString folded = Folded(simplified);
  UnicodeString readable;
  for (const UnicodeString& run : Runs(folded, Readable())) readable += run;
  const UnicodeString within = Skeleton(readable);
  const std::vector<UnicodeString> words = Runs(folded, WordLetters());
  return std::ranges::any_of(StaffWords(), [&](const StaffWord& staff) {
    if (staff.ideographic) return within.indexOf(staff.skeleton) >= 0;
    return std::ranges::any_of(
        words, [&](const UnicodeString& word) { return Skeleton(word) == staff.skeleton; });
  });
}

bool IsConfusable(const UnicodeString& shown) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t failed = uspoof_check2UnicodeString(&Checker(), shown, nullptr, &status);
  Expect(status, "check a name");
  return failed != 0;
}

bool IsShownNameTaken(Database& database, const Cell& key, const std::string& account) {
  static const std::string noName = *NameKey(kNoName);
  if (!key) return false;
  if (*key == noName) return true;
  return database
      .Find("SELECT id FROM accounts WHERE name_key = ? AND id <> ?",
            {key, account.empty() ? "0" : account})
      .has_value();
}

/// Keys the names that `column` holds in `keyColumn`, the oldest account first, where no older
/// account has the key or it is one of `reserved`.
void KeyStored(Database& database, std::string_view column, std::string_view keyColumn,
               std::set<std::string> reserved) {
  std::set<std::string> taken = std::move(reserved);
  for (const Cells& account : database.Select(
           2, fmt::format("SELECT id, {0} FROM accounts WHERE {0} <> '' ORDER BY id", column))) {
    const Cell key = NameKey(*account[1]);
    if (key && taken.insert(*key).second) {
      database.Run(fmt::format("UPDATE accounts SET {} = ? WHERE id = ?", keyColumn),
                   {key, account[0]});
    }
  }
}

}  // namespace

std::string FoldName(std::string_view name) { return Utf8(Skeleton(Folded(Shown(name)))); }

Cell NameKey(std::string_view name) {
  std::string key = FoldName(name);
  if (key.empty()) return std::nullopt;
  return key;
}

NameFault FaultOf(std::string_view name) {
  if (name.empty()) return NameFault::kNone;
  const UnicodeString shown = Shown(name);
  if (Folded(shown).isEmpty()) return NameFault::kShowsNothing;
  if (IsConfusable(shown)) return NameFault::kConfusable;
  if (ReadsAsStaff(shown)) return NameFault::kStaff;
  return NameFault::kNone;
}

void CheckShownName(Database& database, std::string_view name, const std::string& account) {
  switch (FaultOf(name)) {
    case NameFault::kShowsNothing: throw Refusal(Code::kBadRequest, "the name shows nothing");
    case NameFault::kConfusable:
      throw Refusal(Code::kBadRequest, "the name has letters that a reader may take for others");
    case NameFault::kStaff: throw Refusal(Code::kExists, "the name reads as the game's staff");
    case NameFault::kNone: break;
  }
  if (IsShownNameTaken(database, NameKey(name), account))
    throw Refusal(Code::kExists, "another account shows that name");
}

void CheckAccountName(std::string_view name) {
  switch (FaultOf(name)) {
    case NameFault::kShowsNothing:
      throw Refusal(Code::kBadRequest, "the account name shows nothing");
    case NameFault::kConfusable:
      throw Refusal(Code::kBadRequest,
                    "the account name has letters that a reader may take for others");
    case NameFault::kStaff:  // the staff's own, as far as the game can tell
      throw Refusal(Code::kNameTaken, "the account name reads as the game's staff");
    case NameFault::kNone: break;
  }
}

Cell InsertAccount(Database& database, const wire::Row& user) {
  const std::string name = user.Text("name");
  const Cell key = NameKey(name);
  const auto mayTake = [&] {
    if (FaultOf(name) != NameFault::kNone) return false;
    return !IsShownNameTaken(database, key, {});
  };
  for (;;) {
    const bool named = user.Find("name") && mayTake();
    wire::Row row;
    for (const auto& [column, value] : user) {
      if (column != "name" || named) row.Put(column, value);
    }
    if (named && key) row.Put("name_key", *key);
    if (const Cell login = NameKey(user.Text("username"))) row.Put("username_key", *login);
    Cell id;
    database.Transaction([&] { id = Insert(database, TableNamed("_User"), row, Timestamp()); });
    // Unless another sign-up took the name at the same moment, it was not the name.
    if (id || !named || !key || mayTake()) return id;
  }
}

void KeyStoredNames(Database& database) {
  KeyStored(database, "name", "name_key", {*NameKey(kNoName)});
}

void RekeyStoredNames(Database& database) {
  // Every key of the rule before goes first, or one that a younger account holds would stand in
  // the way of the oldest.
  database.Run("UPDATE accounts SET name_key = NULL, username_key = NULL");
  KeyStoredNames(database);
  KeyStored(database, "username", "username_key", {});
}

}  // namespace vantrell::server
