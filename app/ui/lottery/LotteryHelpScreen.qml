import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Lottery
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// The help overlay over the whole window: how to photograph a ticket, in three steps. It opens
// with the keys on Continue, so Enter closes it, and gives them back once it closes.
Popup {
    id: overlay
    objectName: "lotteryHelpOverlay"

    readonly property bool small: LotteryHelpLayout.isSmallScreen(width)
    readonly property real safeTop: 0

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 390
    height: parent ? parent.height : 844
    modal: true
    dim: false
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    readonly property FocusReturn focusReturn: FocusReturn { popup: overlay }

    onOpened: {
        OverlayPopups.opened(overlay)
        continueButton.forceActiveFocus(Qt.TabFocusReason)
    }
    onClosed: OverlayPopups.closed(overlay)

    background: Rectangle {
        color: Qt.rgba(Theme.shadow.r, Theme.shadow.g, Theme.shadow.b, 0.8)
    }

    contentItem: Flickable {
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 24
            width: parent.width - 48

            Item { objectName: "lotteryHelpTopGap"; width: 1; height: overlay.safeTop + (overlay.small ? 80 : 86) }

            Image {
                objectName: "lotteryHelpImage"
                anchors.horizontalCenter: parent.horizontalCenter
                height: overlay.small ? 120 : 160
                width: height
                sourceSize: Qt.size(480, 480)
                fillMode: Image.PreserveAspectFit
                source: "qrc:/assets/images/help_lottery.png"
            }

            Item { width: 1; height: overlay.small ? 62 : 84 }

            Text {
                objectName: "lotteryHelpTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: LotteryHelpLayout.titleMarkup(Theme.primary)
                color: Theme.onPrimary
                font.family: Theme.fontFamily
                font.pixelSize: overlay.small ? 24 : 32
                font.weight: Font.Bold
                font.letterSpacing: -0.2
            }

            Item { width: 1; height: overlay.small ? 28 : 32 }

            HowToUseTable {
                objectName: "lotteryHowToUse"
                width: parent.width
            }

            Item { width: 1; height: overlay.small ? 34 : 44 }

            CommonButton {
                id: continueButton
                objectName: "lotteryHelpContinue"
                width: parent.width
                height: 40
                label: S.current.OnboardingContinueButton
                onClicked: overlay.close()
            }

            Item { width: 1; height: 24 }
        }
    }
}
