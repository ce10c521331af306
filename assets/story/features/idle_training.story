flowchart NextFlowChart

== 挂机
老鸨: 哟，少侠！把挂机卡交给妈妈，自有人替你扎马步。你只管去睡，醒来功夫就长了。
> GuajiOpen
