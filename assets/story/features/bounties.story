flowchart NextFlowChart

== 查看悬赏
旁白: 寻猫的、招亲的、卖祖传膏药的……你扒开三层告示，总算看见了官府的大印。
> XuanShangShow
