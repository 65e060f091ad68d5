import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Lottery
import Tivora.Theme
import Tivora.Widgets
import "../widgets"
import "../ads" as Ads

// The result of a check: whether the ticket wins, its rows beside the draw's winning row, and
// the winner animation over the page for a winning ticket.
Rectangle {
    id: root

    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "page:" + pageLocation
    color: Theme.background

    LotteryResultScreenViewModel {
        id: viewModel
        objectName: "lotteryResultViewModel"
        params: root.pageExtra
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: S.current.lottery

        CommonAppBarAction {
            objectName: "lotteryPrizesOddsAction"
            icon: "glyphs/e829"
            onTapped: viewModel.openPrizesOdds()
        }
    }

    Flickable {
        id: flick
        objectName: "lotteryResultScroll"
        anchors.top: appBar.bottom
        anchors.bottom: buttonBar.top
        width: parent.width
        contentHeight: content.height
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true

        Column {
            id: content
            x: 16
            width: flick.width - 32

            Item { width: 1; height: 16 }

            Image {
                objectName: "lotteryResultImage"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 84
                width: 84
                sourceSize: Qt.size(252, 252)
                fillMode: Image.PreserveAspectFit
                source: { Theme.dark; return viewModel.image }
            }

            Item { width: 1; height: 8 }

            Item {
                id: titleSlot
                width: parent.width
                height: titleBar.height
            }

            RoundedBox {
                width: parent.width
                height: 44
                color: Theme.surfaceBright
                topRadius: 16
                bottomRadius: 4

                Text {
                    objectName: "lotteryResultGame"
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: viewModel.gameText
                    textFormat: Text.PlainText
                    color: Theme.onInverseSurface
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "lotteryResultDate"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: viewModel.dateText
                    textFormat: Text.PlainText
                    color: Theme.onInverseSurface
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Bold
                }
            }

            Item { width: 1; height: 4 }

            LotteryRows {
                objectName: "lotteryYourNumbers"
                width: parent.width
                title: S.current.lotteryWinningSubtitle
                source: viewModel.ticketRows
                topRadius: 4
                bottomRadius: 4
            }

            Item { width: 1; height: 4 }

            LotteryRows {
                objectName: "lotteryWinningNumbers"
                width: parent.width
                title: S.current.lotteryWinningSubtitle2
                source: viewModel.winningRows
                topRadius: 4
                bottomRadius: 16
            }

            Item { width: 1; height: 24 }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: S.current.lotteryDisclaimer
                textFormat: Text.PlainText
                color: Theme.scrim
                font.family: Theme.fontFamily
                font.pixelSize: 10
            }

            Item { width: 1; height: 16 }
        }

        // Pinned at the top once the page scrolls past it.
        Rectangle {
            id: titleBar
            y: Math.max(content.y + titleSlot.y, flick.contentY)
            z: 2
            width: flick.width
            height: titleText.implicitHeight + 32
            color: Theme.surface

            Text {
                id: titleText
                objectName: "lotteryResultTitle"
                x: 16
                y: 16
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: viewModel.title
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 24
                font.weight: Font.Bold
                font.letterSpacing: -0.2
            }
        }
    }

    Column {
        id: buttonBar
        anchors.bottom: parent.bottom
        width: parent.width

        Rectangle {
            width: parent.width
            height: 40 + 24
            color: Theme.surfaceBright

            CommonButton {
                objectName: "lotteryScanAnother"
                x: 16
                y: 12
                width: parent.width - 32
                height: 40
                label: S.current.lotteryButtonScanAnother
                onClicked: viewModel.scanAnother()
            }
        }

        Ads.CommonBannerAd {
            width: parent.width
        }
    }

    LotteryWinnerAnimation {
        objectName: "lotteryWinnerAnimation"
        visible: viewModel.winner
        running: viewModel.winner
        anchors.top: parent.top
        anchors.right: parent.right
        width: parent.width
        height: 364
    }
}
