import "../controls"
import "../inventory"

Sheet {
    title: "邮件"

    GoodsList { widget: panel.mails; emptyText: "没有邮件" }
}
