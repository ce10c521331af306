import QtQuick
import QtQuick.Layouts
import "../controls"

Dialog {
    title: "看视频"

    RowLayout {
        spacing: Theme.margin
        Layout.fillHeight: false

        PictureView { widget: panel.prize; size: Theme.largeIcon }
        Column {
            spacing: Theme.gap / 2
            Layout.fillWidth: true

            Caption { text: "看完一段，得两张寻宝券" }
            Row {
                Note { text: "每级次数：" }
                LabelView { widget: panel.allowed; font.pixelSize: Theme.noteSize }
            }
            Row {
                Note { text: "剩余次数：" }
                NoteView { widget: panel.left; color: Theme.accent }
            }
        }
    }
    Note { text: "升级或到了新的一天，次数就会恢复。"; Layout.fillWidth: true }
    ButtonRow { widgets: [panel.close, panel.watch]; main: panel.watch }
}
