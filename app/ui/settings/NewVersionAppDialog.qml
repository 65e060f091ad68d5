import QtQuick
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The newer version in the store: inset 16 from the screen's edges up to 375 wide, else 24.
CommonAlertDialog {
    id: popup
    objectName: "newVersionDialog"

    property var dialog
    readonly property bool mandatory: dialog ? dialog.isMandatory : true
    readonly property real screenWidth: parent ? parent.width : 390
    readonly property int inset: screenWidth <= 375 ? 16 : 24

    dismissible: !mandatory
    margins: inset
    width: screenWidth - 2 * inset

    onClosed: if (dialog) dialog.dismiss()

    Connections {
        target: popup.dialog
        function onClosed() { popup.close() }
        function onNoConnectionRequested() {
            if (popup.opened)
                noConnection.open()
        }
    }

    contentItem: Item {
        implicitHeight: content.implicitHeight + 32
        clip: true

        Image {
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            source: "qrc:/assets/images/modal_new_version.png"
        }
        Column {
            id: content
            x: 16
            y: 16
            width: parent.width - 32

            Text {
                width: parent.width
                text: S.current.UpdateModalTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textTheme.headlineLarge.pixelSize
                font.weight: Theme.textTheme.headlineLarge.weight
                font.letterSpacing: Theme.textTheme.headlineLarge.letterSpacing
            }
            Item { width: 1; height: 16 }
            Text {
                objectName: "newVersionText"
                width: parent.width
                text: popup.mandatory ? S.current.UpdateModalText : S.current.UpdateModal2Text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onPrimary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textTheme.bodyMedium.pixelSize
                font.letterSpacing: Theme.textTheme.bodyMedium.letterSpacing
            }
            Item { width: 1; height: 52 }
            Row {
                width: parent.width
                spacing: 16

                CommonButton {
                    objectName: "newVersionUnderstood"
                    visible: !popup.mandatory
                    width: (parent.width - 16) / 2
                    height: 44
                    buttonType: "outlined"
                    color: Theme.outlinedButtonTheme.background
                    label: S.current.UpdateModalButton1
                    onClicked: if (popup.dialog) popup.dialog.dismiss()
                }
                CommonButton {
                    objectName: "newVersionUpdate"
                    width: popup.mandatory ? parent.width : (parent.width - 16) / 2
                    height: 44
                    buttonType: "outlined"
                    color: Theme.outlinedButtonTheme.background
                    label: S.current.UpdateModalButton2
                    onClicked: if (popup.dialog) popup.dialog.update()
                }
            }
        }
    }

    CommonNoConnectionDialog {
        id: noConnection
        retryAction: () => noConnection.close()
    }
}
