# 紫儿 and her sect of one: 寻找五毒 and 五毒传承.
flowchart NextFlowChart

== 45-9紫儿
if not Level 14
    紫儿: 站住。你这点内力，再走三步就不用回去了。本姑娘懒得挖坑。
    紫儿: 到{color=orange}14级{/color}再来。……一定要来，听见没有？不来我毒死你。
    end
紫儿: 再往前一步，你的脚就烂了。
旁白: 你往后退。
紫儿: 再往后一步，另一只也烂。
我: 那我该怎么办？
紫儿: 站着，陪我说话。……不是，听我吩咐！本姑娘要炼五毒粉，缺五样东西。
? 姑娘请吩咐。
    紫儿: {color=orange}蟾蜍、蜈蚣、毒蛇、蝎子、黑寡妇{/color}，各一只。小渔村后山的{color=orange}草丛{/color}里有。
    紫儿: 庙里的{color=orange}蜘蛛{/color}也囤了不少，你去偷。我跟它们是邻居，不好下手。
    > FlowAccept 寻找五毒
? 我选烂脚，告辞。
    紫儿: 喂！……那毒发得慢，你改天回来，还来得及！

== 450紫儿
> FlowEnd 炼制五毒粉
if Name 检查不行
    紫儿: 五毒，五！{color=orange}蟾蜍、蜈蚣、毒蛇、蝎子、黑寡妇{/color}。再去翻{color=orange}草丛{/color}，黑寡妇藏在困难那一档里。
    end
紫儿: 你还真回来了？从前那些人，都是答应得好好的，就再也没……把罐子递我。
旁白: 她捣药的时候哼着歌。紫烟升起来，梁上的蚊子落了一地。
紫儿: 手伸出来。肿成这样，被蝎子蜇了不会说吗？
? 小伤，不疼。
    紫儿: 那是已经麻了，笨蛋。再过一刻你哪儿都不疼了。
? 疼死了，快救我。
    紫儿: 嚷什么！死在别家的毒上，我的脸往哪儿搁。
旁白: 她恶狠狠地给你包好，打了个蝴蝶结。
紫儿: 往后凑齐五样就拿来，我替你{color=orange}炼制五毒粉{/color}。至于它有什么用，偏不说。你下回来问。
> FlowComplete 寻找五毒

== 46-9紫儿
紫儿: 憋不住了吧？带着它使五毒掌，一掌打四个，个个中毒。
我: 可我不会五毒掌。
紫儿: 那是五毒教的不传之秘。本教上有教主，下有左右护法、五堂堂主，规矩大得很。
我: 能引见一下吗？
紫儿: 你正在见。……都是我。逢年过节我还得给自己磕头，你敢笑就毒哑你。
? 请教主兼护法指点。
    紫儿: 算你识相。把这本{color=orange}五毒经修到满级{/color}，再来受考。看完要还的，所以你必须来。
    > FlowBook 五毒经
    > FlowAccept 五毒传承
? 贵教人才济济，不缺我一个。
    紫儿: 当然不缺！挤都挤死了！

== 460紫儿
> FlowEnd 五毒经
if Name 检查不行
    紫儿: 断肠草配什么？……配米饭？！回去把{color=orange}五毒经修到满级{/color}！
    end
紫儿: 背得倒熟。可师父说，接得住本教的毒，才算学会。她就是这么考我的。
紫儿: 我不会留手，没人教过我怎么留。{color=red}输了你真的会死{/color}，不到{color=orange}28级{/color}不许逞能。
? 来吧，我死不了。
    > FlowBattle 20
? 我先去存个档，再买点药。
    紫儿: 多买点！……我是说，买了也没用。

== 460胜利
紫儿: 你还站着。你怎么还站着？头晕不晕？看得清这是几吗？
我: 三。你手里攥的是什么？
紫儿: 解药。十二种，都开好盖了。……我是怕你死在庙里招苍蝇！
紫儿: 师父走后，师姐们嫌名声不好，一个个都嫁人的嫁人，改行的改行。我想留她们，就在饭里下了毒。
紫儿: 我想，解药在我这儿，她们总得回来吧。结果她们自己会配。
我: 你有没有试过直接说“别走”？
紫儿: 那多恶毒啊，人家连解药都没处找。……少废话，还有一关：捉{color=orange}3只黑寡妇{/color}来。
> FlowUpdate 五毒传承 1

== 461紫儿
if not ItemCheck 黑寡妇 3
    紫儿: {color=orange}3只黑寡妇{/color}，要活的，腿要齐。跟{color=orange}蜘蛛{/color}偷，或者去{color=orange}草丛{/color}挑困难的采。
    end
> FlowItem 黑寡妇 -3
我: 这回炼什么？
旁白: 她没拿药杵。她把三只蜘蛛放在供桌的三边，自己坐了第四边。
紫儿: 这是大师姐，这是二师姐，这是三师姐。好了，今年过年够一桌了。
? 添双筷子，我也来。
    紫儿: 桌子只有四边！……二师姐，你往那边挪挪。
? 二师姐好像在吃三师姐。
    紫儿: 她们从前就这样。
紫儿: 你考过了，师父的千蛛毒经归你。要是还想{color=orange}入教{/color}学五毒掌，就来找我{color=orange}闲聊{/color}。
紫儿: 不入也行。就是，那个……别走太久。
> FlowComplete 五毒传承

== 闲聊紫儿
if School 五毒
    紫儿: 副教主，本教今日的大事有两件：屋顶漏了，还有你回来了。先办第二件，坐。
else if IsMissComplete 五毒传承
    -> 五毒传承_入教
else if IsMissComplete 寻找五毒
    紫儿: 这碗水没毒。真没毒。你那是什么眼神？好吧有一点，提味的。
    if not IsMissAccept 五毒传承 and not FeelingCheck 紫儿 50
        紫儿: 想问五毒粉的用处？{color=orange}好感不到50{/color}，不告诉你。你就不会送点东西吗？
else
    紫儿: 这庙是我的，蜘蛛是我的，你喘的这口气也是我的。多喘一会儿再走，听见没有？

# Joining changes the hero's school, so nothing may be left to do behind another school's gate.
-- 五毒传承_入教
紫儿: 来入教的？手伸过来，我号号你还欠着别家什么。
if IsMissAccept 武当之路 and not IsMissComplete 武当之路
    -> 五毒传承_还有牵挂
else if IsMissAccept 何为正义 and not IsMissComplete 何为正义
    -> 五毒传承_还有牵挂
else if IsMissAccept 少林之路 and not IsMissComplete 少林之路
    -> 五毒传承_还有牵挂
else if IsMissAccept 达摩首座 and not IsMissComplete 达摩首座
    -> 五毒传承_还有牵挂
else if IsMissAccept 最好的伙伴 and not IsMissComplete 最好的伙伴
    -> 五毒传承_还有牵挂
else if IsMissAccept 丐帮之路 and not IsMissComplete 丐帮之路
    -> 五毒传承_还有牵挂
else if IsMissAccept 世间美味 and not IsMissComplete 世间美味
    -> 五毒传承_还有牵挂
else if IsMissAccept 郭芙的心思 and not IsMissComplete 郭芙的心思
    -> 五毒传承_还有牵挂
else if IsMissAccept 华山之路 and not IsMissComplete 华山之路
    -> 五毒传承_还有牵挂
else if IsMissAccept 魔教之路 and not IsMissComplete 魔教之路
    -> 五毒传承_还有牵挂
else if IsMissStepOnly 惩恶扬善：一 0
    -> 五毒传承_还有牵挂
else if IsMissStepOnly 惩恶扬善：二 0
    -> 五毒传承_还有牵挂
else if IsMissStepOnly 铜人历练 0
    -> 五毒传承_还有牵挂
紫儿: 干净。不过入了我的门，就是五毒教的人，{color=red}各派的内门从此都进不去{/color}，也不能再拜别家。
紫儿: 那边还有没学的、没办的，先去办完。我可不要一个天天往墙外看的。
? 我想好了，入教。
    > FlowEnd 五毒教
    旁白: 她从佛像后头捧出一本名册。前面几页的名字全划掉了，她翻到新的一页，写得很慢。
    紫儿: 封你做副教主，兼右护法，兼挑水的。看好了，五毒掌，我只教一百遍。
    > FlowSkill 五毒掌
    紫儿: 身上带着{color=orange}五毒粉{/color}，出掌时会用掉一份。用完了就回来。没用完也回来。
? 今天只是来看看你。
    紫儿: 有什么好看的。……看完了吗？没看完可以再看会儿。

-- 五毒传承_还有牵挂
紫儿: 脉里有牵挂。你还有{color=orange}门派里的任务没做完{/color}，日常的差事也算。
紫儿: 去办完再来。答应了人家又不回去，这种人我最恨了。

== 闲聊蜘蛛
旁白: 网上挂着蟾蜍、蜈蚣、蝎子和一条蛇，分门别类，比药铺还整齐。
旁白: 掌柜的用八只眼睛看着你。它不做买卖，想要只能{color=orange}偷窃{/color}。
