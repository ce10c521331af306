/*
 * Builds the two tables of extra talk options as fixed data. Three small builders turn a table row
 * into a TalkOption, each filling in its kind and placing its text, so a row holds only what
 * differs. The two functions hand out the finished lists by reference. Nothing here evaluates a
 * question: each row only carries its questions along, to be asked against the state of the game
 * by whoever walks the list. The order of the rows matters, because the talk panel keeps it.
 */
#include "world/talk_options.h"

namespace vantrell {
namespace {

using namespace checks;
using Text = std::string_view;

// The line stays empty because the panel shows the word itself. The word is therefore both the
// label and the key of the feature: rewording a label such as "休息" also changes what the feature
// is known by. Without `when` the row sets no condition of its own.
TalkOption Feature(Text person, Text word, Questions when = {}) {
  return {TalkOption::kFeature, person, word, {}, std::move(when)};
}

// The number in `word` counts per person, so "额外0" recurs in the table and only person and word
// together tell one chat from another. 李小渔, for example, has 额外0, 额外1 and 额外2. A new chat needs a
// pair that is not yet taken.
TalkOption ExtraDialog(Text person, Text word, Text line, Questions when = {}) {
  return {TalkOption::kExtraChat, person, word, line, std::move(when)};
}

// Here `word` carries the mission's name, while `line` is what the panel shows, colour tags
// included. The three texts are kept as views, so they must outlive the tables; string literals
// do, a temporary string would not.
TalkOption Offer(Text person, Text mission, Text line, Questions when = {}) {
  return {TalkOption::kOffer, person, mission, line, std::move(when)};
}

// Shared by the offers of 武当之路, 少林之路 and 丐帮之路, so the three appear and vanish together. Taking up
// one of the five school missions rules out the others even while School is still "无". A new
// school's mission has to be added here as well, or its hero could take up a second one.
const Questions kMayJoinASchool = {IsMissComplete("我想成为大侠"), School("无"),
                                   !IsMissAccept("武当之路"),      !IsMissAccept("少林之路"),
                                   !IsMissAccept("华山之路"),      !IsMissAccept("丐帮之路"),
                                   !IsMissAccept("魔教之路")};

}  // namespace

// Rows with the same questions come and go together: 李小渔's first chat and 钓鱼 both ask for step 1
// of 初来乍到. Where a row has several questions they narrow it down, as in Rasketol's chat, which
// wants the item 作弊神器（伪） but not 作弊神器 itself.
const std::vector<TalkOption>& TalkDetail() {
  // Built on the first call and kept until the program ends, so references to the list and its
  // rows stay valid between calls.
  static const std::vector<TalkOption> options = {
      ExtraDialog("李小渔", "额外0", "小渔，你知道钓鱼有什么技巧吗？", {IsMissStep("初来乍到", 1)}),
      Feature("李小渔", "钓鱼", {IsMissStep("初来乍到", 1)}),
      ExtraDialog("赤脚医生", "额外0", "医生，我要上哪去采药呢？",
                  {IsMissStep("找医生看病真是件难事", 1)}),
      ExtraDialog("李小渔", "额外1", "小渔，你在想什么呢？", {FeelingCheck("李小渔", 30)}),
      ExtraDialog("李小渔", "额外2", "李兄最近好像很郁闷，发生了什么？",
                  {FeelingCheck("李小渔", 60)}),
      Offer("李小渔", "世外桃源",
            "<color=green>小渔，你之前是不是说过希望一家人能到一座小岛上安居乐业吗？</color>",
            {FeelingCheck("李小渔", 100), IsMissComplete("寻宝图")}),
      Offer("Rasketol", "Orvelle", "<color=green>Rasketol老哥，你怎么闷闷不乐啊？</color>",
            {FeelingCheck("Rasketol", 30)}),
      ExtraDialog(
          "Rasketol", "额外0", "嘿，叫你呢，我有些话要和你说……",
          {FeelingCheck("Rasketol", 999), !ItemCheck("作弊神器"), ItemCheck("作弊神器（伪）")}),
      ExtraDialog("老村长", "额外0", "你能和我说下这个世界的情况吗？"),
      ExtraDialog("市场管理员", "额外0", "你能和我讲讲市场的情况吗？"),
      Feature("市场管理员", "开启市场"),
      Feature("店小二", "休息"),
      ExtraDialog("老鸨", "额外0", "你们这不是烟花之地吗？怎么还能让人挂起机来了。"),
      Feature("老鸨", "挂机"),
      Feature("公告栏", "查看悬赏"),
      ExtraDialog("捕快", "额外0", "这公告栏主要有何用呢？"),
      Feature("赌场老板", "开启赌场"),
      Feature("赌场老板", "兑换筹码"),
      Feature("草丛", "采药"),
      Feature("铁匠铺老板", "打造"),
      Feature("回春堂老板", "炼药"),
      Feature("武馆馆长", "学武功"),
      Feature("武馆馆长", "木头人陪练（1次500金钱）"),
      Feature("同福客栈掌柜", "烹饪"),
      Feature("Rasketol", "领取礼包"),
      Feature("守门僧人", "烧香拜佛"),
      Feature("韦郎君", "兑换武功秘籍"),
      ExtraDialog("韦郎君", "额外0", "听说你有很多秘籍？"),
      Feature("百晓生", "兑换装备"),
      ExtraDialog("百晓生", "额外0", "听说你这里能兑换高级装备？"),
      Feature("书架", "偷书"),
      Feature("江湖中人", "最近江湖上有什么传闻吗"),
      ExtraDialog("雕像", "额外0", "一个蒲团放在雕像前（os：不是吧，又是这老套路……）",
                  {!BookCheck("凌波微步心法")}),
      Feature("擂台报名人", "无尽擂台"),
      ExtraDialog("擂台报名人", "额外0", "你能和我讲讲擂台的规则吗？"),
      ExtraDialog("妙手神偷", "额外0", "这位大哥，你好像有点面熟哦……"),
      Feature("捕快", "购置房产", {IsMissComplete("地字通缉令")}),
      Feature("紫儿", "炼制五毒粉", {IsMissComplete("寻找五毒")}),
  };
  return options;
}

// Mostly offers, plus the two features by which a hero backs out of 少林之路 or 武当之路, which ask for
// step 0 of that mission. A person may have several rows with different questions: 宋师叔's two
// offers ask for steps 5 and 6 of 武当之路.
const std::vector<TalkOption>& MissionDetail() {
  // Copies kMayJoinASchool into its rows, so the first call must come after this file's constants
  // are initialised, not from the initialiser of a global elsewhere.
  static const std::vector<TalkOption> options = {
      Offer("王猎户", "王猎户的请求", "<color=blue>王大哥，听说你们很缺野猪牙？</color>",
            {IsMissStep("找医生看病真是件难事", 2)}),
      Offer("老村长", "小青风年", "<color=green>村长，你手里那是什么啊？</color>",
            {IsMissComplete("初来乍到")}),
      Offer("兰花", "女人的心思",
            "<color=green>（哎，李游乐怎么拿着一捧菊花和这位姑娘说话？）</color>",
            {IsMissComplete("初来乍到")}),
      Offer("仪琳", "仪琳有求", "<color=green>（仪琳叫住了你）这位少侠，仪琳有一事相求</color>",
            {IsMissComplete("我想成为大侠")}),
      Offer("武当弟子", "武当之路", "<color=orange>武当派侠肝义胆，我要进武当！</color>",
            kMayJoinASchool),
      Offer("少林弟子", "少林之路", "<color=orange>少林寺武林正宗，我要入少林！</color>",
            kMayJoinASchool),
      Offer("丐帮弟子", "丐帮之路",
            "<color=orange>丐帮天下第一大帮，加入丐帮应该是不错的选择。</color>", kMayJoinASchool),
      Feature("少林弟子", "我不想入少林了", {IsMissStepOnly("少林之路", 0)}),
      Feature("武当弟子", "我不想入武当了", {IsMissStepOnly("武当之路", 0)}),
      Offer("宋师叔", "惩恶扬善：一", "<color=blue>师叔，有什么我能帮忙的吗？</color>",
            {IsMissStep("武当之路", 5)}),
      Offer("宋师叔", "惩恶扬善：二", "<color=blue>师叔，有没有更难的任务需要我帮忙？</color>",
            {IsMissStep("武当之路", 6)}),
      Offer("刘大妈", "我就是管不住嘴",
            "<color=green>大妈，听说你做的肉包子很好吃，来一屉尝尝鲜。</color>"),
      Offer("粗心的猎人", "健忘症的猎人：一", "<color=blue>这位老哥，你在找什么啊？</color>"),
      Offer("粗心的猎人", "健忘症的猎人：二",
            "<color=blue>老哥，你这次又把什么东西弄丢了？</color>", {Level(7)}),
      Offer("林平之", "复仇的烈焰", "<color=green>这偌大的镖局，怎么只剩下你一个人啊？</color>"),
      Offer("老顽童", "人老心不老",
            "<color=green>（老顽童直勾勾地盯着你看）额，前辈有什么事吗？</color>"),
      Offer("玄寂", "整理佛经", "<color=blue>（玄寂大师好像很愁的样子。）</color>"),
      Offer("玄寂", "扩充藏书", "<color=green>（玄寂大师叫住了你）少侠，老朽有一事相求。</color>",
            {FeelingCheck("玄寂", 50)}),
      Offer("Rasketol", "Orvelle", "<color=green>这位大哥，你为何一脸严肃地站在妓院里呢？</color>"),
      Offer("雕兄", "故人的消息", "<color=green>哎，雕兄好像有事找我。</color>",
            {FeelingCheck("雕兄", 30)}),
      Offer("小兵甲", "保家卫国",
            "<color=green>你一个小兵，天天这么辛苦地操练，为了什么呢？</color>"),
      Offer("郭芙", "郭芙的心思", "<color=green>芙姐，你怎么不理人啊？</color>",
            {IsMissStep("丐帮之路", 5)}),
      Offer("老鸨", "道士下山", "<color=green>（老鸨叫住了你）公子，进来坐会啊~</color>"),
      Offer("洪七公", "世间美味",
            "<color=green>（七公叫住了你）小子，七公现在很饿，有没有什么好吃的东西？</color>",
            {IsMissStep("丐帮之路", 2)}),
      Offer("小乞丐", "相依为命",
            "<color=green>（小乞丐拉住了你的衣角）大侠，求你救救我的狗！</color>",
            {IsMissStep("丐帮之路", 2)}),
      Offer("丐帮弟子", "天上掉馅饼",
            "<color=green>（你发现丐帮弟子看着一堆彩票喃喃自语……）</color>"),
      Offer("同福客栈掌柜", "鱼贩子", "<color=blue>听说你们这里需要大量新鲜的鱼？</color>"),
      Offer("杂货铺老板", "收购皮毛", "<color=blue>老板，我这里有上好的皮毛，开个价吧。</color>"),
      Offer("回春堂老板", "收购药材", "<color=blue>听说你们这里一年到头都在收购药材？</color>"),
      Offer("玄难", "铜人历练", "<color=blue>报名铜人历练</color>", {IsMissStep("少林之路", 2)}),
      Offer("小黄狗", "最好的伙伴", "<color=green>（小黄狗汪汪地对你叫着）</color>",
            {IsMissStep("少林之路", 6)}),
      Offer("玄难", "达摩首座", "<color=green>（玄难大师叫住了你）我这里有项历练要给你。</color>",
            {IsMissComplete("少林之路"), Fame(150)}),
      Offer("田剥光", "稳赚不赔", "<color=green>（这个淫贼，在这里鬼鬼祟祟干什么呢？）</color>",
            {IsMissComplete("我想成为大侠")}),
      Offer("百夫长", "王业不偏安", "<color=green>（百夫长表情十分痛苦）百夫长，你怎么了？</color>",
            {IsMissComplete("保家卫国"), FeelingCheck("百夫长", 50)}),
      Offer("紫儿", "寻找五毒", "<color=green>（这位姑娘怎么一个人在破庙里待着？）</color>"),
      Offer("紫儿", "五毒传承",
            "<color=green>紫儿小姐，在下虽然有了五毒粉，但还不知道它的具体用途，"
            "可否告知一二？</color>",
            {IsMissComplete("寻找五毒"), FeelingCheck("紫儿", 50)}),
  };
  return options;
}

}  // namespace vantrell
