flowchart NextFlowChart

== 采药
旁白: 你拨开草丛。药草和杂草长得一模一样，好在药草总是成双成对。
> HerbOpenCard
