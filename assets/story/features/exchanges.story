flowchart NextFlowChart

== 兑换装备
百晓生: 名录在此，按等级排价。手气出门，概不退换，抽到紫的请勿瞪我。
> OpenDuiHuan

== 兑换武功秘籍
if Fame 20
    韦郎君: 哟，这不是那位……那位很有名的少侠吗！快请，挑中哪本，拿面子来换。
else
    韦郎君: 少侠贵姓？……没听过。不要紧，看看又不收钱，口水别滴在书上就行。
> OpenFameExchange
