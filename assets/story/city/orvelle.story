# Orvelle, and Rasketol's chats.
flowchart MainFlowChart

== 21-9Rasketol
Rasketol: 我在取材。别那样看我，全城就这间屋子的灯笼，我挂得最满意。
我: 你挂的？
Rasketol: 城墙也是我砌的。本来还有条护城河，来不及了。
Rasketol: 我在写一部大作，叫{color=orange}Orvelle{/color}。写了七年，进度喜人，题目已经定了。
我: 这几个字怎么念？讲什么的？
Rasketol: 念的时候轻一点就行。讲什么……我还缺些参考。你看着就像个会替人跑腿的，我特意这么安排的。
? 说吧，要什么。
    Rasketol: 先来一本{color=orange}西厢记{/color}。{color=orange}集市的落魄书生{/color}有门路，少林的书架上我也随手塞过一本。
    > FlowAccept Orvelle
? 我也有我的进度要赶。
    Rasketol: 理解。这条支线不会过期，过期的功能我没做。

== 210Rasketol
> FlowEnd 西厢记

== 210不齐
Rasketol: 你没带{color=orange}西厢记{/color}。不用翻了，你的包袱我看得见。找{color=orange}集市的落魄书生闲聊{/color}去。

== 210集齐
旁白: 他一目十行，翻到张生跳墙那一折，停住了。
Rasketol: 不合理。他见了人家一面，就敢递诗？不先准备个三五年？万一人家不回呢？
我: 那就没有这本书了。
Rasketol: 而且全靠红娘传话。一个跑腿的，把主角的活全干了。
我: 我对此深有体会。
Rasketol: 这本太快，学不来。我要看看两个人在一起之后，日子怎么过。去找本{color=orange}金瓶梅{/color}，还是老门路。
> FlowUpdate Orvelle 1

== 211Rasketol
> FlowEnd 金瓶梅

== 211不齐
Rasketol: {color=orange}金瓶梅{/color}呢？是不是到了{color=orange}落魄书生{/color}摊前没好意思开口？你就说是替一个朋友买的，反正是真话。

== 211集齐
旁白: 他背过身去，读得呼吸粗重，不时折个角，还咽了一下口水。
Rasketol: 天哪。竟然可以这样。只用一根……
我: 老兄，我还在这儿。
Rasketol: 只用一根线，就把一百回牵到了底！还有这段剥螃蟹！你凑过来干什么，你以为我在看什么？
我: ……螃蟹。
Rasketol: 有个人很爱吃螃蟹，又懒得剥。我是说，书里需要这么个人物。
Rasketol: 最后一样，{color=orange}10本黄书{/color}。要不重样的，{color=orange}落魄书生{/color}那儿论摞卖。
> FlowUpdate Orvelle 2

== 212Rasketol
> FlowEnd 黄书

== 212不齐
Rasketol: 要{color=orange}10本黄书{/color}，少了看不准。去{color=orange}落魄书生{/color}那儿补齐。平时送我的那些不算，那是交情。

== 212集齐
旁白: 你用衣襟兜着十本书，贴着墙根溜进来。他当众摊开一本，直接翻到了最后一页。
我: 前头都不看？我一路上躲了三个捕快！
Rasketol: 我想看看别人是怎么收尾的。……十本对下来，没有一本是等万事齐备了才收的尾。
旁白: 他像是松了一口气。桌上那张纸露了出来，顶头一个Orvelle，后面跟着一个冒号。
我: 书名后头不带冒号。这是一封信。
Rasketol: ……她从前说，想去一个有江湖的地方看看。我说我给你做一个，做好了就写信叫你。
Rasketol: 后来我添了海，添了山，添了会咕咕叫的雕。总还差一点。只要还差一点，就不用写。
? 没有护城河，这儿也挺好的。我住过，我作证。
    Rasketol: 真的？……这句夸，我收下了。要骂的话别往墙上题，我看得见。
? （在那个冒号后头，替他添上“见字好”。）
    Rasketol: 你这是改我的稿子。……字还挺好看。
旁白: 他蘸了墨，背过身去写。写了多少，你没看见；只看见他封口封了三道，又在信封上吹了吹。
Rasketol: 别看了，领你的奖励去。我多填了一点，别告诉别的任务。
> FlowComplete Orvelle

flowchart NextFlowChart

== 闲聊Rasketol
if FeelingCheck Rasketol 300 and not SkillCheck 龙啸穿云枪
    Rasketol: 你对我的好，已经超出设计范围了。我得拿点什么出来，不然像个漏洞。
    Rasketol: 这套枪法本来是留给一位大人物的，名字都起好了，人没来得及做。
    > FlowSkill 龙啸穿云枪
    Rasketol: 很费内力，配上一杆{color=orange}龙啸枪{/color}就只费一成。枪我丢在{color=orange}副本{/color}里了，别问我平衡不平衡。
else if IsMissComplete Orvelle
    Rasketol: 信寄出去了。还没回音，不过驿站是我做的，慢一点很正常。
    Rasketol: 你要是在路上遇见一个东张西望、挑我毛病的人，替我请她吃螃蟹。
    if not SkillCheck 龙啸穿云枪
        Rasketol: 另外，{color=orange}好感300{/color}和{color=orange}999{/color}的地方我各藏了样东西。黄书我还收。
else if IsMissAccept Orvelle
    Rasketol: 今天很有进展。我把题目擦掉，重写了一遍，比原来正多了。
else
    Rasketol: 你有没有觉得，从街上走进客栈，和从大地图走到塞北，都是一个钟头？
    我: 你这么一说……
    Rasketol: 别细想。下一版就改。

== 额外0Rasketol
我: 你一直站在这儿，什么都知道。我的失忆，是不是也是你安排的？
Rasketol: ……不是。身世那一栏，我本来空着，想以后补个王爷的儿子之类的。
Rasketol: 可你不是我写的。你是浪从外头捎进来的，那一栏早就填好了，只是叫海水泡花了。
? 那上面写的什么？
    Rasketol: 我只认得出一个“说”字。剩下的，去问在书场里待过的人。
? 我在你这儿，竟然是个漏洞？
    Rasketol: 是我最喜欢的那个。
Rasketol: 把那个仿货给我，“神”字都写错了。这个才是真的，我调试天下时用的。
> FlowItem 作弊神器（伪） -1
> FlowItem 作弊神器 1
Rasketol: 带在身上，{color=orange}暗取多八成把握{/color}。九百九十九点好感啊，我填这个数的时候，以为不会有人来的。
