import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Lottery
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// Why a ticket has no result: it could not be read, there was no draw on its date, or the
// draw's numbers are not out yet.
Rectangle {
    id: root

    property string pageLocation
    property string pageScreen
    property var pageExtra

    readonly property real screenHeight: Window.window ? Window.window.height : height
    readonly property bool small: viewModel.isSmallScreen(screenHeight)
    readonly property real bottomInset: 0

    objectName: "page:" + pageLocation
    color: Theme.background

    LotteryExceptionScreenViewModel {
        id: viewModel
        objectName: "lotteryExceptionViewModel"
        params: root.pageExtra
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: S.current.lottery
    }

    Item {
        id: body
        anchors.top: appBar.bottom
        anchors.bottom: buttons.top
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        x: 16
        width: parent.width - 32

        Column {
            id: content
            objectName: "lotteryExceptionContent"
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            readonly property real imageHeight: Math.max(0, Math.min(root.small ? 100 : 120, body.height - imageGap.height - rest.implicitHeight))

            Image {
                id: image
                objectName: "lotteryExceptionImage"
                anchors.horizontalCenter: parent.horizontalCenter
                height: content.imageHeight
                width: height
                sourceSize: Qt.size(360, 360)
                fillMode: Image.PreserveAspectFit
                source: "qrc:/assets/images/ticketNotFound.png"
            }

            Item { id: imageGap; objectName: "lotteryExceptionImageGap"; width: 1; height: root.small ? 32 : 56 }

            Column {
                id: rest
                width: parent.width

                Text {
                    objectName: "lotteryExceptionTitle"
                    width: parent.width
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

                Item { width: 1; height: 8; visible: viewModel.subtitle.length > 0 }

                Text {
                    objectName: "lotteryExceptionSubtitle"
                    visible: viewModel.subtitle.length > 0
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: viewModel.subtitle
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }

                Item { width: 1; height: 24 }

                Text {
                    objectName: "lotteryExceptionText"
                    visible: viewModel.notFound
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    lineHeight: 1.25
                    text: viewModel.text
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                }

                Rectangle {
                    objectName: "lotteryExceptionTicketBox"
                    visible: !viewModel.notFound
                    width: parent.width
                    height: ticketBox.height + 24
                    radius: 16
                    color: Theme.surfaceBright

                    Row {
                        id: ticketBox
                        x: 12
                        y: 12
                        width: parent.width - 24
                        spacing: 12

                        Repeater {
                            model: [
                                { name: "lotteryExceptionGame", label: S.current.lotteryInputGame, value: viewModel.gameText },
                                { name: "lotteryExceptionDate", label: S.current.lotteryImputDate2, value: viewModel.dateText }
                            ]

                            Column {
                                required property var modelData
                                width: (ticketBox.width - 12) / 2
                                spacing: 4

                                Text {
                                    width: parent.width
                                    text: modelData.label
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Theme.onInverseSurface
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                }
                                Text {
                                    objectName: modelData.name
                                    width: parent.width
                                    text: modelData.value
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Theme.onInverseSurface
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                    font.weight: Font.Bold
                                }
                            }
                        }
                    }
                }

                Item { width: 1; height: 24; visible: !viewModel.notFound }

                Text {
                    objectName: "lotteryExceptionDisclaimer"
                    visible: !viewModel.notFound
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: S.current.lotteryDisclaimer
                    textFormat: Text.PlainText
                    color: Theme.scrim
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                }
            }
        }
    }

    Column {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 98 + root.bottomInset
        x: 16
        width: parent.width - 32

        CommonButton {
            objectName: "lotteryExceptionPrimary"
            width: parent.width
            height: 40
            label: viewModel.primaryLabel
            onClicked: viewModel.primary()
        }

        Item { objectName: "lotteryExceptionButtonGap"; visible: viewModel.notFound; width: 1; height: root.small ? 12 : 16 }

        CommonButton {
            objectName: "lotteryEnterManually"
            visible: viewModel.notFound
            width: parent.width
            height: 40
            buttonType: "outlined"
            label: S.current.lotteryButtonEnterManually
            onClicked: viewModel.enterManually()
        }
    }
}
