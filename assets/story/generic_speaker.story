flowchart NextFlowChart

# Any line that the game composes itself.
== 闲聊家
GongJu: {Name}
