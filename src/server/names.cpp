#include "server/names.h"

#include <fmt/format.h>
#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <array>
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

// Words that read as the game's own staff. One in ideographs reads so where it stands as one or
// more words of the name, as ICU's dictionary breaks Chinese, which is written without spaces: in
// 官方客服, but not in 上官方正, where the surname 上官 holds its first half. One in letters reads
// so as a word of its own, so that "Bergmann" is not taken for "GM".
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
const icu::Normalizer2& Decomposed() { return Normalizer<&icu::Normalizer2::getNFKDInstance>(); }
const icu::Normalizer2& Compatible() { return Normalizer<&icu::Normalizer2::getNFKCInstance>(); }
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

// Traditional characters as simplified ones, so that 系統 reads as staff as 系统 does, and Latin
// letters as plain ones, so that small capitals (ɢᴍ) read as capitals. A transliterator may not
// be used by two threads at once.
icu::Transliterator& Simplifier() {
  thread_local const std::unique_ptr<icu::Transliterator> simplifier([] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
        "Traditional-Simplified; Latin-ASCII", UTRANS_FORWARD, status));
    Expect(status, "simplify");
    return made.release();
  }());
  return *simplifier;
}

// Where words begin and end, in ICU's rules and, for Chinese and Japanese, its dictionary. A break
// iterator may not be used by two threads at once either.
icu::BreakIterator& WordBreaks() {
  thread_local const std::unique_ptr<icu::BreakIterator> breaks([] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    Expect(status, "break words");
    return made.release();
  }());
  return *breaks;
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

/// Compatible forms folded, and capitals kept.
UnicodeString Plain(const UnicodeString& shown) { return Visible(Normalized(Compatible(), shown)); }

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

/// The skeletons of `shown` with letter case folded, and as it looks.
using Keys = std::array<UnicodeString, 2>;
Keys KeysOfShown(const UnicodeString& shown) {
  return {Skeleton(Folded(shown)), Skeleton(Plain(shown))};
}

bool Meet(const Keys& keys, const Keys& others) {
  return std::ranges::any_of(keys, [&](const UnicodeString& key) {
    return std::ranges::find(others, key) != others.end();
  });
}

std::string Utf8(const UnicodeString& text) {
  std::string bytes;
  return text.toUTF8String(bytes);
}

/// The characters of `text` that are in `set`.
UnicodeString Only(const UnicodeString& text, const UnicodeSet& set) {
  UnicodeString kept;
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    if (set.contains(text.char32At(at))) kept.append(text.char32At(at));
  }
  return kept;
}

/// As staff words are looked for: in simplified characters and plain Latin letters, with
/// compatible forms as the letters that they show, and without marks.
UnicodeString Unmarked(const UnicodeString& shown) {
  static const UnicodeSet unmarked = Frozen(u"[^[:M:]]");
  UnicodeString plain = shown;
  Simplifier().transliterate(plain);
  return Normalized(Composed(), Only(Normalized(Decomposed(), plain), unmarked));
}

/// The words of letters in `text`. Letters that stand alone, with nothing readable between them
/// but spaces, punctuation or symbols, are one word: "G. M." reads as "GM".
std::vector<UnicodeString> LetterWords(const UnicodeString& text) {
  std::vector<UnicodeString> words;
  UnicodeString run;
  bool spelt = false;  // the last word is of letters that stand alone, and takes another
  const auto end = [&] {
    if (run.isEmpty()) return;
    const bool alone = run.countChar32() == 1;
    if (alone && spelt) {
      words.back() += run;
    } else {
      words.push_back(run);
    }
    spelt = alone;
    run.remove();
  };
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 c = text.char32At(at);
    if (WordLetters().contains(c)) {
      run.append(c);
      continue;
    }
    end();
    if (Readable().contains(c)) spelt = false;
  }
  end();
  return words;
}

/// The skeletons of the words of `text`, as ICU breaks it.
std::vector<UnicodeString> WordSkeletons(const UnicodeString& text) {
  icu::BreakIterator& breaks = WordBreaks();
  breaks.setText(text);
  std::vector<UnicodeString> words;
  for (int32_t from = breaks.first(), to = breaks.next(); to != icu::BreakIterator::DONE;
       from = to, to = breaks.next()) {
    words.push_back(Skeleton(Folded(text.tempSubStringBetween(from, to))));
  }
  return words;
}

/// Whether `words` in a row make `staff`.
bool StandsAsWords(const std::vector<UnicodeString>& words, const UnicodeString& staff) {
  for (auto first = words.begin(); first != words.end(); ++first) {
    UnicodeString made;
    for (auto word = first; word != words.end() && made.length() < staff.length(); ++word)
      made += *word;
    if (made == staff) return true;
  }
  return false;
}

struct StaffWord {
  Keys keys;
  bool ideographic;
};

const std::vector<StaffWord>& StaffWords() {
  static const std::vector<StaffWord> words = [] {
    std::vector<StaffWord> made;
    for (const char* word : kStaffWords) {
      const UnicodeString text = UnicodeString::fromUTF8(word);
      made.push_back(
          {KeysOfShown(text), u_hasBinaryProperty(text.char32At(0), UCHAR_IDEOGRAPHIC) != 0});
    }
    return made;
  }();
  return words;
}

bool ReadsAsStaff(const UnicodeString& shown) {
  const UnicodeString unmarked = Unmarked(shown);
  const std::vector<UnicodeString> within = WordSkeletons(Only(unmarked, Readable()));
  std::vector<Keys> words;
  for (const UnicodeString& word : LetterWords(unmarked)) words.push_back(KeysOfShown(word));
  return std::ranges::any_of(StaffWords(), [&](const StaffWord& staff) {
    if (staff.ideographic) return StandsAsWords(within, staff.keys[0]);
    return std::ranges::any_of(words, [&](const Keys& word) { return Meet(word, staff.keys); });
  });
}

bool IsConfusable(const UnicodeString& shown) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t failed = uspoof_check2UnicodeString(&Checker(), shown, nullptr, &status);
  Expect(status, "check a name");
  return failed != 0;
}

/// Whether an account other than `account` has a name of `kind` ("name" or "username") with one
/// of `keys`. The database keeps each key of each account in "name_keys", once.
bool IsKeyTaken(Database& database, std::string_view kind, const NameKeys& keys,
                const std::string& account = {}) {
  return database
      .Find("SELECT account FROM name_keys WHERE kind = ? AND key IN (?, ?) AND account <> ?",
            {std::string(kind), keys.folded, keys.looks, account.empty() ? "0" : account})
      .has_value();
}

bool IsShownNameTaken(Database& database, const NameKeys& keys, const std::string& account) {
  static const NameKeys noName = KeysOf(kNoName);
  if (!keys.folded) return false;
  if (keys.folded == noName.folded || keys.looks == noName.folded) return true;  // its keys are one
  return IsKeyTaken(database, "name", keys, account);
}

/// Keys the names that `column` holds in its two key columns, the oldest account first, each key
/// that no older account has and that is not one of `reserved`. So a name that reads as an older
/// one's keeps the key that the other has not: the one that it held by the rule before, where
/// only the way it looks now reads as the other.
void KeyStored(Database& database, std::string_view column, std::set<std::string> reserved) {
  std::set<std::string> taken = std::move(reserved);
  for (const Cells& account : database.Select(
           2, fmt::format("SELECT id, {0} FROM accounts WHERE {0} <> '' ORDER BY id", column))) {
    const NameKeys keys = KeysOf(*account[1]);
    const auto free = [&](const Cell& key) { return key && !taken.contains(*key) ? key : Cell(); };
    const Cell folded = free(keys.folded);
    const Cell looks = free(keys.looks);
    if (!folded && !looks) continue;
    for (const Cell& key : {folded, looks}) {
      if (key) taken.insert(*key);
    }
    database.Run(fmt::format("UPDATE accounts SET {0}_key = ?, {0}_look = ? WHERE id = ?", column),
                 {folded, looks, account[0]});
  }
}

}  // namespace

NameKeys KeysOf(std::string_view name) {
  const Keys keys = KeysOfShown(Shown(name));
  if (keys[0].isEmpty()) return {};
  return {Utf8(keys[0]), Utf8(keys[1])};
}

bool ReadAsOne(std::string_view name, std::string_view other) {
  return Meet(KeysOfShown(Shown(name)), KeysOfShown(Shown(other)));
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
  if (IsShownNameTaken(database, KeysOf(name), account))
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

bool IsAccountNameTaken(Database& database, const std::string& name) {
  return database.Find("SELECT id FROM accounts WHERE username = ?", {name}) ||
         IsKeyTaken(database, "username", KeysOf(name));
}

Cell InsertAccount(Database& database, const wire::Row& user) {
  const std::string name = user.Text("name");
  const NameKeys keys = KeysOf(name);
  const NameKeys login = KeysOf(user.Text("username"));
  const auto mayTake = [&] {
    if (FaultOf(name) != NameFault::kNone) return false;
    return !IsShownNameTaken(database, keys, {});
  };
  if (IsAccountNameTaken(database, user.Text("username"))) return std::nullopt;
  for (;;) {
    const bool named = user.Find("name") && mayTake();
    wire::Row row;
    for (const auto& [column, value] : user) {
      if (column != "name" || named) row.Put(column, value);
    }
    if (named && keys.folded) {
      row.Put("name_key", *keys.folded);
      row.Put("name_look", *keys.looks);
    }
    if (login.folded) {
      row.Put("username_key", *login.folded);
      row.Put("username_look", *login.looks);
    }
    Cell id;
    try {
      database.Transaction([&] { id = Insert(database, TableNamed("_User"), row, Timestamp()); });
    } catch (const DatabaseError&) {
      // A key met one of another account that was stored at the same moment, which the table of
      // keys alone tells: of the name, which the account then goes without, or of the account
      // name.
      if (named && !mayTake()) continue;
      if (IsAccountNameTaken(database, user.Text("username"))) return std::nullopt;
      throw;
    }
    // Unless another sign-up took the name at the same moment, it was not the name.
    if (id || !named || !keys.folded || mayTake()) return id;
  }
}

void KeyStoredNames(Database& database) {
  const NameKeys noName = KeysOf(kNoName);
  KeyStored(database, "name", {*noName.folded, *noName.looks});
}

void RekeyStoredNames(Database& database) {
  // Every key of the rule before goes first, or one that a younger account holds would stand in
  // the way of the oldest.
  database.Run(
      "UPDATE accounts SET name_key = NULL, name_look = NULL, username_key = NULL, "
      "username_look = NULL");
  KeyStoredNames(database);
  KeyStored(database, "username", {});
}

}  // namespace vantrell::server
