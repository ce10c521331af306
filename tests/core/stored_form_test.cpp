/*
 * Pins down the text form of saved games and the encrypted envelope around it. One complete record
 * must survive reading and writing unchanged, out-of-range values are brought within limits on
 * reading, and malformed text fails with FileError. The envelope tests encrypt a short text, then
 * decrypt it intact, with white space added, damaged, or with another key.
 */
#include "core/stored_form.h"

#include "core/envelope.h"
#include "support/game_test.h"

namespace vantrell {
namespace {

// One of every record, with every key in its place.
constexpr std::string_view kWholeSlot =
    R"({"Time":8,"Day":2,"Saveday":1,"Depotnum":150,)"
    R"("Map":[{"Name":"村","Kind":"地点","Content":["甲","乙"]}],)"
    R"("Npc":[{"Name":"甲","Kind":"商人","Rarity":"lime","Level":3,"Hp":120.0,"Mp":0.05,)"
    R"("Attack":1E-05,"Defend":4.0,"Speed":5.0,"Crit":0.1,"Critdemage":1.5,"Dodge":0.2,"Yi":1,)"
    R"("Du":2,"Quan":3,"Dao":4,"Gun":5,"An":6,"Nei":7,"Good":-8,"Fame":9,"Feeling":10,)"
    R"("Equip":["剑"],"Book":[{"Name":"经","Level":2}],"Skill":[],"Item":[{"Name":"药","Num":-2}]}],)"
    R"("Mission":[{"Name":"事","Kind":"主线任务","State":"进行中","Step":1,"Target":["一","二"],)"
    R"("Reward":[{"Name":"","Price":3,"Num":50}]}],)"
    R"("MarketGoods":[{"Name":"米","Num":9}],"DepotGoods":[],)"
    R"("Book":[{"Name":"经","Rarity":"red","Effect":"","Level":0,"Learn":"拳","Use":[1],)"
    R"("Add":[{"Name":"生命","Num":[2.5]}],"Limit":[]}],)"
    R"("Skill":[{"Name":"拳","Kind":"拳掌","Rarity":"white","Effect":"","Skillobject":"敌人",)"
    R"("Mp":[1,2],"Multi":[1.0,1.2],"Special":["嗜血"],"Target":[1,1],"Times":[1,2],"Use":3,)"
    R"("Needuse":[9],"Level":0,"State":[{"Name":"bleed","Possibility":0.3,"Target":"敌人","Layer":2}]}],)"
    R"("Equip":[{"Name":"剑","Kind":"武器","Rarity":"cyan","Effect":")"
    "\n"
    R"(固有：","Level":1,"Sellprice":2,"Score":3.25,"Inherent":[2],"Innum":[4.0],"Addition":[0],)"
    R"("Addnum":[5.0],"Limit":[]}],)"
    R"("Item":[{"Name":"药","Kind":"丹药","Rarity":"white","Effect":"","Buyprice":2,"Sellprice":1,"Num":3}],)"
    R"("Character":{"Name":"引\"号\\","Level":1,"Exp":2,"Hplimit":100.0,"Hp":90.0,"Mplimit":80.0,)"
    R"("Mp":70.0,"Attack":6.0,"Defend":5.0,"Speed":4.0,"Quan":1,"Dao":2,"Gun":3,"Anqi":4,"Nei":5,)"
    R"("Yi":6,"Du":7,"Crit":0.05,"Critdemage":1.5,"Dodge":0.0,"Smart":50,"Point":8,"Money":9,)"
    R"("Fame":10,"Good":11,"Profile":"Character0","School":"无","Equip":[0],"Skill":[0],"State":[]},)"
    R"("Guajis":[{"Name":"卡","Exp":1,"Starttime":"03/05/2024 14:07:09","Endtime":"03/05/2024 20:07:10"}],)"
    R"("Libaos":["code"],"Mapname":"村","Update":0,"StealBooks":[],"Newsnum":10,"Xuanshang":[],)"
    R"("Qiandao":"01/01/0001 00:00:00","Qiandaotimes":0,"Arena":2,"SaveNum":[0,0,0,200,0,100],)"
    R"("MyHouse":[],"SaveName":[]})";

TEST(StoredFormTest, WritesBackExactlyWhatItRead) {
  // The comparison is of whole texts, so key order and number style count too: 120.0 keeps its
  // decimal, 1E-05 its exponent, and the line break inside an Effect stays a raw one. A new saved
  // field needs a place in the sample as well.
  EXPECT_EQ(ToJson(FromJson<SaveData>(kWholeSlot)), kWholeSlot);
}

TEST(StoredFormTest, ReadsThroughTheSettersAndSkipsWhatItDoesNotKnow) {
  // The unknown key holds a bracket inside a string, so skipping it takes real parsing and not
  // just a count of brackets. The null name and null target list of the mission are accepted.
  const auto game = FromJson<SaveData>(R"({"Depotnum": 5000, "Later": {"a": [true, null, "]"]},
    "Mapname": "\u6728\ud83d\ude00\n\/", "Mission": [{"Name": null, "Target": null}],
    "Item": [{"Num": -2}], "MyHouse": [{"Level": 55}],
    "Character": {"Level": 85, "Hp": 50, "Mplimit": 0.5, "Mp": 9, "Quan": -5, "Dao": 300, "Crit": 1,
                  "Money": 2100000000}})");
  // Values beyond a limit are moved to it: 5000 becomes 1100 here, an item count of -2 becomes 0
  // and a house level of 55 becomes 40.
  EXPECT_EQ(game.Depotnum, 1100);
  EXPECT_EQ(game.Mapname, "木😀\n/");
  EXPECT_EQ(game.Item.at(0).Num, 0);
  EXPECT_EQ(game.MyHouse.at(0).Level, 40);
  const Character& hero = game.Character;
  // Quan may be negative and stays -5, while Dao stops at 255. The unary plus turns the fields
  // into plain numbers for the tuple.
  EXPECT_EQ(std::tuple(+hero.Level, +hero.Quan, +hero.Dao, hero.Money()),
            std::tuple(80, -5, 255, 2'000'000'000));
  // Hp reads as 0 because the text gives no Hplimit, and Mp 9 against a limit of 0.5 reads as 1.
  // The long number is 0.99 in single precision, widened to double.
  EXPECT_EQ(std::tuple(hero.Hp(), hero.Mp(), +hero.Crit), std::tuple(0.0, 1.0, 0.9900000095367432));
}

TEST(StoredFormTest, AValueOfTheWrongFormFailsTheWholeRead) {
  // Nesting this deep must end in a FileError like the rest, not exhaust the stack.
  const std::string endless = R"({"Later":)" + std::string(100'000, '[');
  for (const char* text :
       {R"({"Day":5.0})", R"({"Day":null})", R"({"Day":3000000000})", R"({"Item":null})",
        R"({"Npc":[{"Hp":1e999}]})", R"({"Qiandao":"yesterday"})", R"({"Mapname":"\u12)",
        R"({"Day":1,})", R"({}{})", "", endless.c_str()}) {
    EXPECT_THROW(FromJson<SaveData>(text), FileError) << std::string_view(text).substr(0, 40);
  }
}

TEST(EnvelopeTest, SkipsWhiteSpaceAndRefusesDamage) {
  const std::string key(32, '7');
  const std::string body = ConductEncryption("0123456789abcdef", key);
  // 44 characters is the base64 length of 32 bytes: the 16 bytes of text fill a block, and padding
  // adds another.
  EXPECT_EQ(body.size(), 44u);
  EXPECT_EQ(ConductDecrypt(body.substr(0, 9) + " \r\n\t" + body.substr(9) + "\n", key),
            "0123456789abcdef");
  // Empty text still encrypts to something, which is why an empty body can be refused as damage
  // below.
  EXPECT_EQ(ConductDecrypt(ConductEncryption("", key), key), "");

  // In turn: a length that is not a multiple of four, whole base64 groups that no longer make
  // whole cipher blocks, a character outside the alphabet, padding at the front, and nothing at
  // all.
  for (const std::string& damaged : {body.substr(1), body.substr(4), "!" + body.substr(1),
                                     "=" + body.substr(1), std::string()}) {
    EXPECT_THROW(ConductDecrypt(damaged, key), FileError) << damaged;
  }
  EXPECT_THROW(ConductDecrypt(body, std::string(32, '8')), FileError);
}

}  // namespace
}  // namespace vantrell
