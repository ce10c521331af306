flowchart NextFlowChart

== 开启市场
市场管理员: 低买高卖，就这四个字。道理人人都懂，所以我这儿天天有人哭。
> OpenMarket
