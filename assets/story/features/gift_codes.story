flowchart NextFlowChart

== 领取礼包
Rasketol: 嘘。暗号带了吗？一个暗号只能用一回，别问东西是哪来的。
我: 哪来的？
Rasketol: ……我就知道该把这句台词删掉。
> LiBaoOpen
