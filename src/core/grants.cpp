/*
 * Changes the running game's records and toasts each change. Things that have a catalogue entry
 * are looked up there first and copied into the save, so the catalogue itself stays as it was.
 * Equipment is the exception: it is only requested here, by a signal that carries a number for
 * matching the answer.
 */
#include "core/grants.h"

#include "platform/log.h"
#include "ui/rich_text.h"

namespace vantrell {

void Grants::AddItem(std::string_view name, int n) {
  const Item* item = FindLast(gameData.Item, name);
  if (!item) return;

  // From here on the catalogue's name is used: the caller's may lie in a stack that moves.
  const int last = LastIndex(saveData.Item, item->Name);
  // The amount goes to each stack of that name, not to one of them. With no stack at all a new one
  // starts at `n`, even if that is negative.
  for (Item& stack : saveData.Item) {
    if (stack.Name == item->Name) stack.Num += n;
  }
  if (last < 0) saveData.Item.emplace_back(*item).Num = n;

  const std::string coloured = ui::Coloured(item->Name, item->Rarity);
  feedback.InfoShow(n > 0 ? fmt::format("获得{}*{}", coloured, n)
                          : fmt::format("减少{}*{}", coloured, Negated(n)));
  // Only a stack that was there before can go: 3 with -3 leaves 0 and is erased.
  if (last >= 0 && saveData.Item[last].Num == 0) saveData.Item.erase(saveData.Item.begin() + last);
}

void Grants::AddMoney(int n) {
  // Going through the setter emits `moneySet`, which redraws the money on the home screen.
  saveData.Character.SetMoney(Sum(saveData.Character.Money(), n));
  feedback.InfoShow(fmt::format("金钱{:+}", n));
}

void Grants::AddFame(int n) {
  saveData.Character.Fame += n;
  feedback.InfoShow(n >= 0 ? "你的声望提高了……" : "你的声望降低了……");
}

void Grants::AddGood(int n) {
  saveData.Character.Good += n;
  feedback.InfoShow(n >= 0 ? "你变得更正气凌然了……" : "你变得更邪气逼人了……");
}

void Grants::AddExp(int n) {
  saveData.Character.Exp += n;
  feedback.InfoShow(fmt::format("经验{:+}", n));
}

void Grants::AddFeeling(std::string_view name, int n) {
  Npc* npc = FindLast(saveData.Npc, name);
  // People are sought in the save, not in the catalogue, and an unknown name is logged.
  if (!npc) return LogError("AddFeeling: there is no person named {}", name);
  npc->Feeling += n;
  feedback.InfoShow(fmt::format("{}好感度{:+}", ui::Coloured(name, npc->Rarity), n));
}

void Grants::AddBook(std::string_view name) {
  const Book* book = FindLast(gameData.Book, name);
  if (!book) return;
  if (FindLast(saveData.Book, name)) return feedback.InfoShow("已拥有此秘籍！");

  const std::string coloured = ui::Coloured(name, book->Rarity);
  saveData.Book.push_back(*book);
  feedback.InfoShow("获得秘籍：" + coloured);
  feedback.MessageShow("秘籍：" + coloured + "已获得");
}

void Grants::AddSkill(std::string_view name) {
  const Skill* skill = FindLast(gameData.Skill, name);
  if (!skill) return;
  if (FindLast(saveData.Skill, name)) return feedback.InfoShow("已学会此武功！");

  const std::string coloured = ui::Coloured(name, skill->Rarity);
  // Aptitude scales the uses needed, once, when the skill is learnt: 0 gives 1.49, 49 gives 1 and
  // 99 gives 0.5, so a need of 200 becomes 100. Only the hero's copy is changed.
  const float slowness = static_cast<float>(std::int64_t{149} - saveData.Character.Smart) / 100;
  for (int& need : saveData.Skill.emplace_back(*skill).Needuse) {
    need = Truncate(slowness * static_cast<float>(need));
  }
  feedback.InfoShow("学会武功：" + coloured);
  feedback.MessageShow("武功：" + coloured + "已学会");
}

int Grants::AddEquip(std::string_view name, std::string_view rarity) {
  feedback.OnProcess("装备生成中", kEquipSeconds);
  // Raised before it is sent, so the first number is 1 and 0 stays free for pieces not asked for
  // here.
  equipWanted.Emit(std::string(name), std::string(rarity), ++wanted);
  return wanted;
}

}  // namespace vantrell
