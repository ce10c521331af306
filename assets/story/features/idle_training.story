flowchart NextFlowChart

== 挂机
老鸨: 哟，公子！把挂机卡交给妈妈，自有人替你扎马步。你那边的钟走过六个钟头，就来领经验。记得连着网，妈妈这门生意是隔空做的。
> GuajiOpen
