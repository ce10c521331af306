flowchart NextFlowChart

== 钓鱼
李小渔: 竿借你。盯着水面，{color=orange}动静越大{/color}鱼越大；钓上鞋来给我留着，我还差一只左脚的。
> OpenFish
