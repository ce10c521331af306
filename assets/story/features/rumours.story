flowchart NextFlowChart

== 最近江湖上有什么传闻吗
> NewsNew
