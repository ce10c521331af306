flowchart NextFlowChart

== 无尽擂台
擂台报名人: 一个打四个，赢一场，往后每天多领一份赏钱。{color=red}输了没有下一场{/color}，存好档再按手印。
> OpenArena

== 木头人陪练（1次500金钱）
武馆馆长: 这具{color=orange}真木头人{/color}是祖师爷传下来的，打不坏，正好喂招。练够了就“逃跑”，没人笑话你。
武馆馆长: 它可是会还手的，也不懂点到为止，{color=red}被它放倒就再也起不来{/color}。带着重伤别上。
? 交500文，开练。
    > PeiLian
? 改日再来。
