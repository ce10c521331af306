flowchart NextFlowChart

== 打造
铁匠铺老板: 料你出，力我出。料有多好东西就有多好，至于打出来是个啥，得看锤子的心情。
? 打一件兵器。
    > MakeWeaponOpen
? 做一身行头。
    > MakeEquipOpen
? 改天再来。

== 炼药
回春堂老板: 炉子在后院，方子在墙上。闻见糊味就往外跑，记得捎上我。
> MedicineOpen

== 烹饪
同福客栈掌柜: 灶可以借你。做好了算你的手艺，做砸了可别说是在我这儿吃的。
> CookOpen
