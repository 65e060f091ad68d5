import QtQuick
import QtQuick.Controls
import Tivora.Help
import Tivora.L10n
import Tivora.Shell
import Tivora.Theme
import "../widgets"

// A request to support: its reason, an optional comment, then the mail.
Rectangle {
    id: screen
    objectName: "page:" + pageLocation

    property string pageLocation
    property string pageScreen
    property var pageExtra

    readonly property alias model: contact

    color: Theme.background

    ContactScreenModel {
        id: contact
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: S.current.settingsContactDeveloper
        leading: CommonAppBarAction {
            objectName: "contactBack"
            icon: "glyphs/e804"
            onTapped: AppRouter.pop()
        }
    }

    Flickable {
        id: scroller
        anchors.top: appBar.bottom
        anchors.bottom: continueButton.top
        anchors.bottomMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        // The page's margins lie within the clip, where the outlines round the reasons are drawn.
        Column {
            id: body
            x: 16
            width: scroller.width - 32
            spacing: 0

            Text {
                width: parent.width
                text: S.current.formContactTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textTheme.headlineMedium.pixelSize
                font.weight: Theme.textTheme.headlineMedium.weight
                font.letterSpacing: Theme.textTheme.headlineMedium.letterSpacing
            }
            Item { width: 1; height: 8 }
            Text {
                width: parent.width
                text: S.current.formContactSubtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.onSurfaceVariant
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textTheme.bodyMedium.pixelSize
            }
            Item { width: 1; height: 16 }

            Repeater {
                model: contact.reasons

                Item {
                    objectName: "contactReason_" + index
                    width: body.width
                    height: Math.max(48, reasonRow.height + 16)

                    CommonRadioButtonRow {
                        id: reasonRow
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        label: modelData
                        selected: contact.selectedIndex === index
                        onTapped: contact.select(index)
                    }
                    TapHandler {
                        onTapped: contact.select(index)
                    }
                    KeyTap {
                        radius: 8
                        onTapped: contact.select(index)
                    }
                }
            }

            Column {
                width: parent.width
                visible: contact.showComment

                Item { width: 1; height: 16 }
                Text {
                    width: parent.width
                    text: S.current.formContactCommentTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textTheme.bodyLarge.pixelSize
                    font.weight: Font.Bold
                }
                Item { width: 1; height: 8 }
                CommonTextField {
                    id: commentField
                    objectName: "contactComment"
                    width: parent.width
                    hintText: S.current.formContactCommentPlaceholder
                    text: contact.comment
                    onEdited: newText => {
                        const kept = contact.setComment(newText)
                        if (kept !== newText)
                            commentField.text = kept
                    }
                    onSubmitted: continueButton.press()
                }
                Item { width: 1; height: 32 }
            }
        }
    }

    CommonButton {
        id: continueButton
        objectName: "contactContinue"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 44
        enabled: contact.canContinue
        label: S.current.optInContinueButton
        onClicked: contact.continueTapped()
    }
}
