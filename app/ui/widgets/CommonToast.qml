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
        color: toast.isErrorToast ? Theme.onError : Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.weight: Font.ExtraBold
    }
}
