import QtQuick
import Tivora.L10n
import Tivora.Theme

// The rounded "Created" tag of records made in the app.
Rectangle {
    objectName: "createdBadge"
    implicitWidth: badgeText.implicitWidth + 16
    implicitHeight: badgeText.implicitHeight + 6
    radius: height / 2
    color: Theme.primaryContainer

    Text {
        id: badgeText
        anchors.centerIn: parent
        text: S.current.CreatedCodeTagCreated
        textFormat: Text.PlainText
        color: Theme.primary
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.Bold
    }
}
