/*
 * Writes the parts of a skill's description: cost, effect, states, targets, progress and special
 * traits. Figures that vary by level are read with AtLevel at the skill's current level, and fixed
 * tables supply the wording for names and keys. SkillEffectText builds on EffectLine and
 * StateName, while the other two public texts stand alone. The effect and special texts start each
 * line with its own break, so pieces join without separators.
 */
#include "inventory/skill_text.h"

#include "inventory/levels.h"
#include "inventory/specials.h"

namespace vantrell {
namespace {

struct Wording {
  std::string_view Name;
  std::string_view text;
};

constexpr Wording kStates[] = {{"bleed", "流血"},     {"poison", "中毒"},  {"dizzy", "晕眩"},
                               {"weak", "虚弱"},      {"fragile", "脆弱"}, {"confuse", "迷惑"},
                               {"slow", "减速"},      {"cure", "治愈"},    {"work", "运功"},
                               {"store", "蓄力"},     {"hard", "坚固"},    {"accurate", "精准"},
                               {"invisible", "隐身"}, {"speedy", "神行"}};

// The internal arts that deal no damage, with the line that their factor goes into.
constexpr Wording kInternalArts[] = {{"吐纳术", "\n回复{}生命"},
                                     {"一灸千金", "\n回复{}生命"},
                                     {"北冥神功", "\n吸取{}内力"},
                                     {"凌波微步", ""},
                                     {"金刚不坏神功", ""}};

// Wording only: the percentages are fixed text, and nothing here ties them to the rules that apply
// them. SkillSpecialText prints the key before its text, so a key is also a visible name.
constexpr Wording kSpecials[] = {
    {"", ""},
    {"一枪定江山", "装备龙啸枪时消耗内力-90%"},
    {"胜利光波", "造成伤害时有0.1%的概率目标生命直接清零"},
    {"重剑无锋", "装备重剑或玄铁剑时伤害+50%"},
    {"唐门暗器", "装备暴雨梨花针时伤害+50%"},
    {"四两拨千斤", "自身防御越高，造成伤害越高"},
    {"青城剑术", "装备青城剑时伤害+20%"},
    {"妙手神偷",
     "每次使用有（妙手空空等级*5%）的几率偷到不大于敌人等级*2的金钱，速度越高，几率越高"},
    {"飞龙卷云",
     "每次使用有（飞龙卷云手等级*5%）的几率偷到不大于敌人等级*3的金钱，速度越高，几率越高"},
    {"揽月摘星",
     "每次使用有（徒手摘星等级*5%）的几率偷到不大于敌人等级*4的金钱，速度越高，几率越高"},
    {"绝世神偷", "战斗外偷窃成功率+徒手摘星等级*5%"},
    {"侠之大者", "人物声望越高，伤害越高"},
    {"邪门歪道", "人物越邪恶，伤害越高"},
    {"邪恶克星", "敌人越邪恶，伤害越高"},
    {"黯然销魂", "造成伤害+角色等级*2%，对小龙女伤害为0"},
    {"蛛毒噬心", "千蛛万毒手每升级一次生命上限-300"},
    {"外家功夫", "造成伤害+强身健体术等级*2.5%"},
    {"天山神功", "学会生死符后，使用天山折梅手或天山六阳掌有15%几率对敌人使用生死符"},
    {"寒冰暗劲", "学会寒冰真气后，大嵩阳神掌额外附带3层敌人减速效果"},
    {"五毒毒雾",
     "身上有五毒粉时，使用五毒掌会消耗一个五毒粉，五毒掌攻击目标+3，额外附带3层敌人中毒效果"},
    {"落英无双", "装备落英神剑时伤害+25%"},
    {"落英缤纷", "同时学会落英神剑掌和落英剑法后，两门武功的消耗内力-25%"},
    {"混元内劲", "造成伤害+混元功等级*5%"},
    {"借力打力", "敌人攻击越高，造成伤害越高"},
    {"太极生两仪", "装备两仪剑时伤害+20%，装备太极剑时伤害+50%"},
    {"武当内力", "造成伤害+武当心法等级*2.5%"},
    {"华山内力", "造成伤害+华山心法等级*2.5%"},
    {"少林内力", "造成伤害+少林心法等级*2.5%"},
    {"冲灵", "装备冲灵剑时伤害+30%"},
    {"伪君子", "装备君子剑时伤害+15%，人物声望越高，加成越高"},
    {"五岳和鸣", "每获得一个剑法心得伤害+5%，集齐五个剑法心得后五岳剑法的伤害额外+25%"},
    {"无招胜有招", "不装备武器时伤害+300%"},
    {"婵娟一剑",
     "学会离合参商后，受到敌人攻击有（离合参商等级*5%）的几率对敌人使用等级0的独孤九剑"},
    {"太祖神力", "装备太祖棒时伤害+15%"},
    {"嗜血", "不消耗内力改为消耗生命"},
};

// Takes the factor at the current level: with Multi {1.0, 1.2, 1.5}, level 2 gives 1.5 and level 3
// gives 0. A skill of the kind 内功 that is not in kInternalArts gets the damage line like the other
// kinds.
std::string EffectLine(const Skill& skill) {
  const double factor = AtLevel(skill.Multi, skill.Level);
  const Wording* art = skill.Kind == "内功" ? FindLast(kInternalArts, skill.Name) : nullptr;
  // The format string is picked at run time, hence fmt::runtime. An art with an empty text adds no
  // line at all, not even a blank one.
  return art ? fmt::format(fmt::runtime(art->text), General(factor))
             : fmt::format("\n造成{}普通攻击的伤害", Percent(factor));
}

}  // namespace

std::string_view StateName(std::string_view key) {
  const Wording* word = FindLast(kStates, key);
  return word ? word->text : "";
}

std::string SkillEffectText(const Skill& skill) {
  std::string text = fmt::format("\n消耗{}{}{}", AtLevel(skill.Mp, skill.Level),
                                 CostsBlood(skill) ? "生命" : "内力", EffectLine(skill));
  for (const AddState& state : skill.State) {
    text += fmt::format("\n有{}的几率{}获得{}层{}", Percent(state.Possibility), state.Target,
                        state.Layer, StateName(state.Name));
  }
  return text + fmt::format("\n目标人数：{}名{}\n攻击次数：{}", AtLevel(skill.Target, skill.Level),
                            skill.Skillobject, AtLevel(skill.Times, skill.Level));
}

std::string SkillProgressText(const Skill& skill) {
  // Checked first, so Needuse is not read at the top level or beyond.
  if (skill.Level >= skill.TopLevel()) return "已满级";
  return fmt::format("到达下一级需要次数：{}/{}", skill.Use, AtLevel(skill.Needuse, skill.Level));
}

std::string SkillSpecialText(const Skill& skill) {
  std::string text;
  for (const std::string& key : skill.Special) {
    // A key without wording is left out, so the result may be empty.
    if (const Wording* special = FindLast(kSpecials, key)) {
      text += fmt::format("\n{}：{}", key, special->text);
    }
  }
  return text;
}

}  // namespace vantrell
