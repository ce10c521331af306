flowchart NextFlowChart

== 开启赌场
赌场老板: 客官里边请！小店童叟无欺，进门时穿什么，出门时多半还能剩一件。
> OpenCasino

== 兑换筹码
if ItemCheck 筹码
    赌场老板: 一枚一千，当面点清。这就收手啦？年纪轻轻，怎么这么想得开。
> CasinoExchange
