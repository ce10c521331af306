/*
 * Gives the story its commands for paid lessons, rest, incense and the cave's books. The
 * constructor registers them by name, and the story then calls the handlers. Those that charge
 * compare the hero's money with the price before they change anything, so a refusal costs nothing.
 */
#include "world/local_services.h"

#include "world/bookshelf.h"

namespace vantrell {
namespace {

struct Lesson {
  std::string_view Name;
  int price;
};
constexpr Lesson kLessons[] = {{"花拳绣腿", 500},    {"江湖棒法", 1000},  {"松风剑法", 1200},
                               {"铁砂掌", 2000},     {"劈空掌", 5000},    {"中平枪法", 6500},
                               {"八仙剑法", 10'000}, {"太祖长拳", 50'000}};

constexpr std::string_view kCaveManuals[] = {"凌波微步心法", "北冥神功心法"};

constexpr int kRoomPrice = 1000;
constexpr float kShareRestored = 0.3f;
constexpr int kHoursOfRest = 12;
constexpr int kIncensePrice = 5000;

}  // namespace

LocalServices::LocalServices(Core& core, Travel& travel) : core(core), travel(travel) {
  // The handlers hold this object and the core by reference, so both must outlive the story's use
  // of the commands.
  core.story.vocabulary.commands.insert({
      {"FlowLearn", [this] { FlowLearn(); }},
      {"FlowSteal", [&core] { FlowSteal(core); }},
      {"RestCheck", [this] { RestCheck(); }},
      {"ShaoXiangCheck", [this] { ShaoXiangCheck(); }},
      {"CaveGive", [this] { CaveGive(); }},
  });
}

void LocalServices::ListNeeds(Needs& needs) {
  for (const Lesson& lesson : kLessons) needs.Add(Needs::kSkill, lesson.Name);
  needs.AddAll(Needs::kBook, kCaveManuals);
  needs.AddAll(Needs::kMessage, BookshelfMessages());
}

void LocalServices::FlowLearn() {
  // The flowchart that is running names the skill, so one command serves all lessons.
  const std::string& skill = core.story.MainFlowChart.name;
  if (core.lookups.SkillCheck(skill)) return core.feedback.InfoShow("已学会此武功！");
  const Lesson* lesson = FindLast(kLessons, skill);
  // A skill that is not in kLessons is taught at price 0.
  const int price = lesson ? lesson->price : 0;
  if (core.hero.Money() < price) return core.feedback.InfoShow("金钱不足，无法学习！");
  core.grants.AddMoney(-price);
  core.grants.AddSkill(skill);
}

void LocalServices::RestCheck() {
  Character& hero = core.hero;
  if (hero.Money() < kRoomPrice) return core.feedback.InfoShow("金钱不足，无法休息！");
  core.grants.AddMoney(-kRoomPrice);
  // The share is taken of the limit, not of what is missing: with a limit of 1000 and 500 left,
  // SetHp is given about 800.
  hero.SetHp(hero.Hp() + double{kShareRestored} * hero.Hplimit);
  hero.SetMp(hero.Mp() + double{kShareRestored} * hero.Mplimit);
  travel.AddTime(kHoursOfRest);
  core.feedback.MessageShow("你在同福客栈睡了一觉");
  core.feedback.InfoShow("你休息好了");
}

void LocalServices::ShaoXiangCheck() {
  if (core.hero.Money() < kIncensePrice)
    return core.feedback.InfoShow("金钱不足，无法洗去你的罪孽呢~");
  // Zero counts as positive here. Both branches go on to the charge below, as the notice says.
  if (core.hero.Good >= 0) {
    core.feedback.InfoShow("你的善恶是正值，不用洗去罪孽，但钱还是要招收的，阿弥陀佛~");
  } else {
    core.grants.AddGood(1);
  }
  core.grants.AddMoney(-kIncensePrice);
}

void LocalServices::CaveGive() {
  for (const std::string_view manual : kCaveManuals) core.grants.AddBook(manual);
}

}  // namespace vantrell
