import QtQuick
import Tivora.Theme

// A toast: full width, 56 high, its message centred; error toasts in the error colours.
Rectangle {
    id: toast

    property string message
    property bool isErrorToast: false

    implicitWidth: 358
    height: 56
    radius: 8
    color: isErrorToast ? Theme.error : Theme.secondaryContainer
    border.width: 1
    border.color: isErrorToast ? Theme.onError : Theme.secondary

    Text {
        objectName: "toastMessage"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: toast.message
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        // The dark secondary reads at 3.8:1 on its container; a fifth lighter it reaches 5.1:1.
        color: toast.isErrorToast ? Theme.onError
                                  : Theme.dark ? Qt.tint(Theme.secondary, Qt.rgba(1, 1, 1, 0.2)) : Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.ExtraBold
    }
}
