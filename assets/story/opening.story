flowchart MainFlowChart

# Both roads accept the mission before the first day begins, so that its automatic save holds it.
== 游戏开始
> FlowMask
旁白: 你最后记得的，是一个很大的浪头。
> FlowMask
旁白: 再睁眼时，头顶是一根陌生的房梁，梁上挂着三条咸鱼，正齐齐地望着你。
旁白: 你觉得身上有点咸。低头一看，有人正往你胸口撒盐。
李游乐: 哎呀，醒了！兄台莫怪，我们村捞上来的东西，一律先这么处理。
李游乐: 我就说还有气儿，他们非说该去订棺材。兄台怎么称呼？
我: ……{我}。别的，好像都想不起来了。
李游乐: 落海，失忆，后脑勺一个大包。了不得，说书先生嘴里的大人物，都是这么开头的！
李游乐: 名字还在就不算亏。那你总记得自己想干什么吧？
? 我想当大侠。
    李游乐: 巧了，上一个被海水冲上来的也这么说。如今他在邻村补网，补得可好了。
? 我想吃饭。
    李游乐: 实在人！就冲这句话，你在江湖上准能活得比大侠久。
? 我想再躺一会儿。
    李游乐: 知己啊！可惜村里游手好闲的名额只有一个，我已经占了。
李游乐: 这间木屋你先住着。你兜里那五百文我数了三遍，一文没动，你不知道这有多难。
我: 多谢。还没请教，这里是……
李游乐: 不好，兰花该出来晒网了。我先走一步，有事到村里找我！
旁白: 门板晃了两晃。你抖掉身上的盐，和咸鱼们道了别。
旁白: 你的江湖，就从比它们多一口气开始。
> FlowAccept 初来乍到
> FlowEnd 游戏开始结束

== 跳过开始
> FlowAccept 初来乍到
> FlowEnd 游戏跳过结束

# Only what the first few taps need. 初来乍到 teaches the rest as each thing comes up.
== 新手教程
旁白: 走路你总还记得：点{color=orange}返回{/color}出门，点{color=orange}进入{/color}去别处。每走一步是一个钟头，江湖就是这么大。
旁白: 见了人，点{color=orange}互动{/color}，再点{color=orange}对话{/color}。橙色的话是正事，绿色是闲事，蓝色是天天都有的事。
旁白: 要是又失忆了，就翻{color=orange}任务{/color}，下一步去哪儿都写着。{color=orange}物品{/color}的杂项里还有一本前人留下的攻略。
旁白: 每天早上八点会自动存档。想多一条后路，就到{color=orange}更多{/color}里自己存。
旁白: 好了。点{color=orange}返回{/color}走出木屋，找那位撒盐的{color=orange}李游乐{/color}问问路吧。
