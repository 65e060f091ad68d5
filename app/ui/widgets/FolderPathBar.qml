import QtQuick
import QtQuick.Layouts
import Tivora.Theme

// The way up from a folder and the folder's path, atop the photo library and the save dialog: the
// first stop of their keys.
RowLayout {
    id: bar

    property url folder
    // Before "Up" and "Folder" in the names of the button and the path.
    property string namePrefix
    signal folderChosen(url folder)

    function parentOf(folder) {
        const path = folder.toString().replace(/\/+$/, "")
        const cut = path.lastIndexOf("/")
        return cut > "file://".length ? path.substring(0, cut) : "file:///"
    }

    spacing: 8

    CommonHeaderActionButton {
        objectName: bar.namePrefix + "Up"
        Layout.leftMargin: 8
        Layout.topMargin: 4
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48
        enabled: bar.folder.toString() !== "file:///"
        opacity: enabled ? 1 : 0.4
        icon: "back"
        onTapped: {
            const byKeys = activeFocus
            bar.folderChosen(bar.parentOf(bar.folder))
            // At the top the way up goes off: the keys go on to what follows it.
            if (byKeys && !enabled)
                nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        }
    }
    Text {
        objectName: bar.namePrefix + "Folder"
        Layout.fillWidth: true
        Layout.rightMargin: 16
        Layout.preferredHeight: 56
        verticalAlignment: Text.AlignVCenter
        text: decodeURIComponent(bar.folder.toString().replace(/^file:\/\//, ""))
        textFormat: Text.PlainText
        elide: Text.ElideLeft
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Bold
    }
}
