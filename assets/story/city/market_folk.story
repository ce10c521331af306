# The people of 集市.
flowchart NextFlowChart

== 闲聊杂货铺老板
杂货铺老板: 木头、布料、鲜花、海货，小店什么都有。它们之间唯一的关系，就是我都进多了。
杂货铺老板: 送人就拿{color=orange}香囊{/color}，一个顶五分好感。花要看人，有人见了玫瑰就笑，有人见了菊花就翻脸。

== 闲聊铁匠铺老板
if Level 25
    铁匠铺老板: 手伸出来。嗯，茧长对地方了。
    铁匠铺老板: 人跟铁一个样，烧红，挨打，泼凉水。没裂的，就算成了。
else
    铁匠铺老板: 都来问有没有绝世神兵。有，菜刀。打了三千把，家家天天用，哪把名剑比得了？
    铁匠铺老板: 要{color=orange}打造{/color}就带料来。兵器用铁，衣裳用布，料好成色才好。
    我: 你还会做衣裳？
    铁匠铺老板: 小点声。

== 闲聊药铺老板
if IsMissComplete 地字通缉令
    药铺老板: 贼抓着了，又跑了，到底也没来我家一趟。我门都敞了三宿，就进来一只猫。
else
    药铺老板: 一样的金疮药，一样的价，凭什么都夸隔壁？就因为他胡子白？我也在留了。
药铺老板: 出门打架带几包吧。{color=orange}丹药{/color}是给你打到一半吃的，别攒着，攒到最后都归了对手。

== 闲聊回春堂老板
if IsMissStepOnly 盗亦有道 1
    -> 回春堂的后窗
else if IsMissStepOnly 地字通缉令 2
    回春堂老板: {color=orange}21点到23点之间走进襄阳城{/color}。从集市出去也算。夜里凉，添件衣裳。
else if IsMissComplete 盗亦有道
    回春堂老板: 近来窗台上的药，又有人取了。靴印是官靴，还留条子，开头总是“兹借到”。
else if IsMissComplete 地字通缉令
    回春堂老板: 铺子里好些天没丢东西了。窗台积了灰，也没人擦。
    回春堂老板: {color=orange}无量山洞{/color}潮不潮？我随口问问。
else
    回春堂老板: 舌头伸出来。嗯，没病，就是挨打挨得不太均匀。
    回春堂老板: 后院的炉子可以借你{color=orange}炼药{/color}。自己炼过一回，往后挨刀之前就会多想想。

== 闲聊市场管理员
市场管理员: 看见墙根蹲着的那位没有？上月囤了一仓古玩，如今天天拿前朝的御碗喝凉水。
我: 旁边笑的那位呢？
市场管理员: 卖给他的。下个月他俩换位置，我看了十年了。

== 额外0市场管理员
市场管理员: 货一共八种，每天上市{color=orange}五种{/color}，早上八点换价。有暴涨，有暴跌，缘故都写在消息里。
市场管理员: 买下的货进仓库，放多久都不坏。哪天市上{color=orange}又有这一样{/color}，才能照当天的价卖。
市场管理员: 仓库最多同时存{color=orange}五种{/color}，起先能放{color=orange}150件{/color}。扩一件的地方，一万。
我: 一万？那块地砖是金的？
市场管理员: 所以真正发财的是出租仓库的。诀窍白送你：{color=orange}跌惨了再买{/color}，然后去闯你的江湖，别天天来看。

== 闲聊落魄书生
if IsMissAccept Orvelle and not IsMissComplete Orvelle
    落魄书生: 兄台目光游移，欲言又止，想必是“替一位朋友”来的。小生懂，箱底的也可以看。
else if IsMissComplete Orvelle
    落魄书生: 怡红院那位写了七年，竟真动笔了。小生深受刺激，决定再考第十回。买本书资助一下？
else
    落魄书生: 小生九试不第，藏书出让。莫说“卖”字，这叫割爱。割一回，收一回的钱。
-> 书生的书摊

-- 书生的书摊
? 诗经（500文）
    > FlowMoneyCheck 500
    if Name 检查不行
        -> 书生不赊账
    > FlowItem 诗经 1
    落魄书生: 头一篇翻得旧些。那年小生也常去河边。
? 论语（1200文）
    > FlowMoneyCheck 1200
    if Name 检查不行
        -> 书生不赊账
    > FlowItem 论语 1
    落魄书生: 内有小生的批注。照着反面理解，必能高中。
? 洛神赋（2000文）
    > FlowMoneyCheck 2000
    if Name 检查不行
        -> 书生不赊账
    > FlowItem 洛神赋 1
    落魄书生: 纸上的水渍是洛水。……好吧，是小生哭的。
? 有没有别的书？
    -> 书生的箱底
? 不买了。
    end
-> 书生的书摊

-- 书生的箱底
? 黄书一本（300文）
    > FlowMoneyCheck 300
    if Name 检查不行
        -> 书生不赊账
    > FlowItem 黄书 1
    落魄书生: 离了摊再翻。与想象不符，概不退换。
? 黄书十本（3000文）
    > FlowMoneyCheck 3000
    if Name 检查不行
        -> 书生不赊账
    > FlowItem 黄书 10
    落魄书生: 十本！兄台真是个会过日子的人。
? [IsMissAccept Orvelle and not IsMissComplete Orvelle] 西厢记（2500文）
    > FlowMoneyCheck 2500
    if Name 检查不行
        -> 书生不赊账
    > FlowItem 西厢记 1
    落魄书生: 别的都可信，唯独他一考就中，纯属虚构。
? [IsMissAccept Orvelle and not IsMissComplete Orvelle] 金瓶梅（3500文）
    > FlowMoneyCheck 3500
    if Name 检查不行
        -> 书生不赊账
    > FlowItem 金瓶梅 1
    落魄书生: 少林戒律院的校订本。删完之后，主要是吃饭。
? 还是看正经书吧。
    -> 书生的书摊
? 不买了。
    end
-> 书生的箱底

-- 书生不赊账
落魄书生: 钱不够？原来是同道中人。{color=orange}衙门的公告栏{/color}有悬赏，兄台好歹还打得动。
