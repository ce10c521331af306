/*
 * Sells manuals and skills for the hero's fame from two fixed price tables. Open rebuilds the
 * offers, and each button leads to a purchase that checks ownership, then takes the fame, then
 * grants the ware. The balance on the panel is redrawn at opening and after each payment.
 */
#include "online/fame_exchange.h"

namespace vantrell {
namespace {

struct Ware {
  std::string_view name;
  int fame;
};

constexpr Ware kManuals[] = {
    {"强身健体术", 30}, {"千金方", 50}, {"含沙射影", 100}, {"饮血魔功", 250}, {"离合参商", 500}};

constexpr Ware kSkills[] = {{"华山剑法", 50},    {"五罗轻烟掌", 60},      {"八卦游龙掌", 70},
                            {"白虹掌力", 80},    {"大慈大悲千叶手", 150}, {"玄冥神掌", 200},
                            {"七弦无形剑", 150}, {"黯然销魂掌", 500},     {"金蛇剑法", 150},
                            {"参合指", 40},      {"鸳鸯连环腿", 100},     {"夏侯箭术", 20},
                            {"龟派气功", 1000},  {"化骨绵掌", 300},       {"打狗棒法", 3000}};

}  // namespace

FameExchange::FameExchange(Core& core)
    : core(core), panel(core.screen, "兑换武功秘籍", "声望可以靠完成任务、悬赏和打擂台得到。") {}

void FameExchange::ListNeeds(Needs& needs) {
  for (const Ware& manual : kManuals) needs.Add(Needs::kBook, manual.name);
  for (const Ware& skill : kSkills) needs.Add(Needs::kSkill, skill.name);
}

void FameExchange::Open() {
  panel.offers.Clear();
  for (const Ware& manual : kManuals) {
    // The callback keeps its own copy of the ware, and the name in it views a string literal, so
    // both stay valid after the loop.
    panel
        .Add(core.lookups.cbname(manual.name), fmt::format("{}声望 · 秘籍", manual.fame), "兑换",
             [this, manual] { DuiHuanBook(manual.name, manual.fame); })
        .icon.SetPicture(fmt::format("Book{}", manual.name),
                         RarityOf(core.gameData.Book, manual.name));
  }
  for (const Ware& skill : kSkills) {
    panel
        .Add(core.lookups.csname(skill.name), fmt::format("{}声望 · 武功", skill.fame), "兑换",
             [this, skill] { DuiHuanSkill(skill.name, skill.fame); })
        .icon.SetPicture(fmt::format("Skill{}", skill.name),
                         RarityOf(core.gameData.Skill, skill.name));
  }
  ShowFame();
  panel.Show();
}

void FameExchange::DuiHuanBook(std::string_view name, int price) {
  // Asked before Pay, which deducts at once and has no way back.
  if (core.lookups.BookCheck(name)) return core.feedback.InfoShow("你已拥有此秘籍，无须兑换！");
  if (Pay(price)) core.grants.AddBook(name);
}

void FameExchange::DuiHuanSkill(std::string_view name, int price) {
  if (core.lookups.SkillCheck(name)) return core.feedback.InfoShow("你已学会此武功，无须兑换！");
  if (Pay(price)) core.grants.AddSkill(name);
}

bool FameExchange::Pay(int price) {
  // The exact price is enough: 30 fame buys the ware of 30 and leaves 0.
  if (core.hero.Fame < price) {
    core.feedback.InfoShow("声望不足！");
    return false;
  }
  core.hero.Fame -= price;
  ShowFame();
  return true;
}

void FameExchange::ShowFame() {
  // The cast drops any fraction, so the panel does not show a price as reached too early: 99.8
  // reads as 99.
  panel.purse.SetText(fmt::format("声望：{}", static_cast<int>(core.hero.Fame)));
}

}  // namespace vantrell
