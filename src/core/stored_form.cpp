/*
 * Turns records into JSON text and back from one list of keys for each record type. `Keys` gives a
 * tuple that `Writer` walks in order and `Reader` searches by name, so an entry added there
 * changes both directions. Overloads on the member's type carry the work down through lists and
 * nested records to numbers, texts and times. Reading fills a default-made record, so a key absent
 * from the text leaves its member at the default.
 */
#include "core/stored_form.h"

#include <tuple>

#include "core/json.h"

namespace vantrell {
namespace {

template <class Record, class T>
struct Field {
  std::string_view key;
  T Record::*member;
};

/// Like a field, but null is an empty table. A list that is null makes the record unusable.
template <class Record, class T>
struct Table : Field<Record, T> {};

// Has no `member`, which is how `Writer` tells it from a field. `Getter` is left open, so a getter
// may return a value or a reference.
template <class Getter, class Record, class T>
struct Property {
  std::string_view key;
  Getter get;
  void (Record::*set)(T);
};

// `R` is the template parameter of the `Keys` around it. The member's own name becomes the stored
// key, so renaming a member changes what is written and which key is looked for: FIELD(Level)
// gives {"Level", &R::Level}.
#define FIELD(key) \
  Field<R, decltype(R::key)> { #key, &R::key }
#define TABLE(key) \
  Table<R, decltype(R::key)> { FIELD(key) }
#define PROPERTY(key) MakeProperty(#key, &R::key, &R::Set##key)

template <class Getter, class Record, class T>
constexpr Property<Getter, Record, T> MakeProperty(std::string_view key, Getter get,
                                                   void (Record::*set)(T)) {
  return {key, get, set};
}

template <class R, class Record>
concept Is = std::same_as<R, Record>;

// Each record's keys, in the order in which they are written.
template <Is<BattleSkill> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), FIELD(Level)};
}

template <Is<BattleItem> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), FIELD(Num)};
}

template <Is<LimitNum> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), FIELD(Num)};
}

template <Is<DepotGoods> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), FIELD(Price), FIELD(Num)};
}

template <Is<Map> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), FIELD(Kind), FIELD(Content)};
}

template <Is<Mission> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), FIELD(Kind),   FIELD(State),
                    FIELD(Step), TABLE(Target), FIELD(Reward)};
}

// Here `Equip` is a list of names, and `Book` and `Skill` are lists of `BattleSkill`; the member's
// type, not its key, picks the overload that reads it.
template <Is<Npc> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name),       FIELD(Kind),    FIELD(Rarity), FIELD(Level), FIELD(Hp),
                    FIELD(Mp),         FIELD(Attack),  FIELD(Defend), FIELD(Speed), FIELD(Crit),
                    FIELD(Critdemage), FIELD(Dodge),   FIELD(Yi),     FIELD(Du),    FIELD(Quan),
                    FIELD(Dao),        FIELD(Gun),     FIELD(An),     FIELD(Nei),   FIELD(Good),
                    FIELD(Fame),       FIELD(Feeling), FIELD(Equip),  FIELD(Book),  FIELD(Skill),
                    FIELD(Item)};
}

template <Is<Item> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name),     FIELD(Kind),      FIELD(Rarity), FIELD(Effect),
                    FIELD(Buyprice), FIELD(Sellprice), FIELD(Num)};
}

template <Is<Equip> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name),  FIELD(Kind),      FIELD(Rarity), FIELD(Effect),
                    FIELD(Level), FIELD(Sellprice), FIELD(Score),  FIELD(Inherent),
                    FIELD(Innum), FIELD(Addition),  FIELD(Addnum), FIELD(Limit)};
}

template <Is<BookAdd> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), TABLE(Num)};
}

template <Is<Book> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name),  FIELD(Rarity), FIELD(Effect), FIELD(Level),
                    FIELD(Learn), TABLE(Use),    FIELD(Add),    FIELD(Limit)};
}

template <Is<AddState> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), FIELD(Possibility), FIELD(Target), FIELD(Layer)};
}

template <Is<Skill> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), FIELD(Kind),    FIELD(Rarity),  FIELD(Effect), FIELD(Skillobject),
                    TABLE(Mp),   TABLE(Multi),   TABLE(Special), TABLE(Target), TABLE(Times),
                    FIELD(Use),  TABLE(Needuse), FIELD(Level),   FIELD(State)};
}

template <Is<GuajiSlot> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Name), FIELD(Exp), FIELD(Starttime), FIELD(Endtime)};
}

template <Is<Character> R>
constexpr auto Keys() {
  return std::tuple{
      PROPERTY(Name), FIELD(Level),  FIELD(Exp),      FIELD(Hplimit),    PROPERTY(Hp),
      FIELD(Mplimit), PROPERTY(Mp),  FIELD(Attack),   FIELD(Defend),     FIELD(Speed),
      FIELD(Quan),    FIELD(Dao),    FIELD(Gun),      FIELD(Anqi),       FIELD(Nei),
      FIELD(Yi),      FIELD(Du),     FIELD(Crit),     FIELD(Critdemage), FIELD(Dodge),
      FIELD(Smart),   FIELD(Point),  PROPERTY(Money), FIELD(Fame),       FIELD(Good),
      FIELD(Profile), FIELD(School), FIELD(Equip),    FIELD(Skill),      FIELD(State)};
}

template <Is<GameData> R>
constexpr auto Keys() {
  return std::tuple{FIELD(Map),   FIELD(Npc),   FIELD(Mission), FIELD(Goods),    FIELD(Book),
                    FIELD(Skill), FIELD(Equip), FIELD(Item),    FIELD(Character)};
}

// `Time` stands before `Day`, so in a text of this order `SetTime` runs while the day and
// `Saveday` are both still 0, and its test for a new day, 0 > 0, fails.
template <Is<SaveData> R>
constexpr auto Keys() {
  return std::tuple{PROPERTY(Time),    PROPERTY(Day),    FIELD(Saveday),      FIELD(Depotnum),
                    FIELD(Map),        FIELD(Npc),       FIELD(Mission),      FIELD(MarketGoods),
                    FIELD(DepotGoods), FIELD(Book),      FIELD(Skill),        FIELD(Equip),
                    FIELD(Item),       FIELD(Character), FIELD(Guajis),       FIELD(Libaos),
                    FIELD(Mapname),    FIELD(Update),    FIELD(StealBooks),   FIELD(Newsnum),
                    FIELD(Xuanshang),  FIELD(Qiandao),   FIELD(Qiandaotimes), FIELD(Arena),
                    FIELD(SaveNum),    FIELD(MyHouse),   FIELD(SaveName)};
}

#undef FIELD
#undef TABLE
#undef PROPERTY

// True for a type with a `Keys` overload, and so what sends it to the record overloads below. A
// new overload must stand above this line: a call without function arguments finds only what is
// declared before it.
template <class T>
concept Stored = requires {
  Keys<T>();
};

class Writer {
 public:
  // A `Bounded` member has no overload of its own and gets here, or to the next one, by converting
  // to its number.
  void Write(int value) { WriteJson(out, value); }
  void Write(double value) { WriteJson(out, value); }
  void Write(const std::string& text) { WriteJson(out, text); }
  void Write(DateTime moment) { WriteJson(out, DateTimeText(moment)); }

  template <class T>
  void Write(const std::vector<T>& list) {
    out += '[';
    for (const T& element : list) {
      // The first element is known by its address, so only later ones get a comma: 4 and 7 give
      // [4,7], and an empty list gives [].
      if (&element != list.data()) out += ',';
      Write(element);
    }
    out += ']';
  }

  template <Stored Record>
  void Write(const Record& record) {
    static constexpr auto kKeys = Keys<Record>();
    // The first member takes the opening brace and leaves a comma for the rest: a `BattleSkill`
    // named a with level 3 becomes {"Name":"a","Level":3}.
    char separator = '{';
    const auto writeMember = [&](const auto& key) {
      out += std::exchange(separator, ',');
      WriteJson(out, key.key);
      out += ':';
      if constexpr (requires { key.member; }) {
        Write(record.*key.member);
      } else {
        Write((record.*key.get)());
      }
    };
    std::apply([&](const auto&... keys) { (writeMember(keys), ...); }, kKeys);
    out += '}';
  }

  std::string out;
};

class Reader {
 public:
  Reader(std::string_view text, UnknownKeys unknownKeys) : json(text), unknownKeys(unknownKeys) {}

  void Read(int& value) { value = json.ReadInt(); }
  void Read(double& value) { value = json.ReadDouble(); }
  void Read(std::string& text) { text = json.TakeNull() ? "" : json.ReadText(); }

  void Read(DateTime& moment) {
    const std::optional<DateTime> read = ParseDateTime(json.ReadText());
    // The next line relies on `Fail` not returning, since `read` is empty here.
    if (!read) json.Fail("expected a date and time such as 03/05/2024 14:07:09");
    moment = *read;
  }

  template <const auto& kLimits>
  void Read(Bounded<kLimits>& bounded) {
    typename Bounded<kLimits>::Value value{};
    Read(value);
    bounded = value;
  }

  template <class T>
  void Read(std::vector<T>& list) {
    // Cleared so that a key that comes twice replaces the list instead of lengthening it.
    list.clear();
    json.ReadArray([&] { Read(list.emplace_back()); });
  }

  template <Stored Record>
  void Read(Record& record) {
    static constexpr auto kKeys = Keys<Record>();
    json.ReadObject([&](std::string_view name) {
      const auto readIfNamed = [&](const auto& key) {
        if (key.key == name) ReadMember(record, key);
        return key.key == name;
      };
      // The fold stops at the first match, so the value is read once; with no match nothing of it
      // has been consumed yet.
      if (std::apply([&](const auto&... keys) { return (readIfNamed(keys) || ...); }, kKeys))
        return;
      if (unknownKeys == UnknownKeys::kRefuse) json.Fail(fmt::format("unknown key {}", name));
      json.SkipValue();
    });
  }

  JsonReader json;

 private:
  template <class Record, class T>
  void ReadMember(Record& record, const Field<Record, T>& field) {
    Read(record.*field.member);
  }

  // `Table` derives from `Field`, so both overloads accept it; this one wins as it needs no
  // conversion to the base.
  template <class Record, class T>
  void ReadMember(Record& record, const Table<Record, T>& table) {
    (record.*table.member).clear();
    if (!json.TakeNull()) Read(record.*table.member);
  }

  template <class Getter, class Record, class T>
  void ReadMember(Record& record, const Property<Getter, Record, T>& property) {
    T value{};
    Read(value);
    (record.*property.set)(std::move(value));
  }

  const UnknownKeys unknownKeys;
};

}  // namespace

template <class Record>
std::string ToJson(const Record& record) {
  Writer writer;
  writer.Write(record);
  // `out` is a member and not a local, so without the move it would be copied.
  return std::move(writer.out);
}

template <class Record>
Record FromJson(std::string_view text, UnknownKeys unknownKeys) {
  Reader reader(text, unknownKeys);
  Record record;
  reader.Read(record);
  reader.json.ExpectEnd();
  return record;
}

// The templates are defined only here, so another type that other code converts needs its own line
// in this list, or the program does not link.
template std::string ToJson(const GameData&);
template std::string ToJson(const SaveData&);
template std::string ToJson(const Equip&);
template GameData FromJson(std::string_view, UnknownKeys);
template SaveData FromJson(std::string_view, UnknownKeys);
template Equip FromJson(std::string_view, UnknownKeys);

}  // namespace vantrell
