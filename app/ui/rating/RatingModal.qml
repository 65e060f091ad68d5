import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The in-app rating: the form, then the thanks or the error dialog; without a connection the
// no-connection dialog opens over the form. A tap outside closes nothing.
CommonAlertDialog {
    id: modal
    objectName: "ratingModal"

    property var screen
    readonly property real screenWidth: parent ? parent.width : 390
    readonly property real screenHeight: parent ? parent.height : 844
    readonly property bool isNarrow: screenWidth <= 321
    readonly property bool isShort: screenHeight <= 667
    readonly property bool keyboardOpen: Qt.inputMethod.visible

    dismissible: false
    margins: 0
    leftMargin: 16
    rightMargin: 16
    topMargin: 24
    bottomMargin: 24
    width: screenWidth - 32

    Connections {
        target: modal.screen
        function onStateChanged() {
            if (modal.screen.status === "noConnection")
                Qt.callLater(() => noConnection.open())
        }
        function onClosed() { modal.close() }
    }

    contentItem: Loader {
        sourceComponent: modal.screen.status === "success" ? thanksDialog
                       : modal.screen.status === "failed" ? errorDialog : form
    }

    Component {
        id: thanksDialog
        Rectangle {
            objectName: "ratingThanks"
            implicitHeight: thanksColumn.implicitHeight + 48
            radius: 8
            color: Theme.surface
            border.width: 1
            border.color: Theme.outlineVariant

            CommonAppBarAction {
                objectName: "ratingThanksClose"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 8
                icon: "close"
                onTapped: modal.screen.close()
            }
            Column {
                id: thanksColumn
                y: 40
                width: parent.width
                spacing: 16

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 140
                    fillMode: Image.PreserveAspectFit
                    source: Theme.dark ? "qrc:/assets/images/thanksForFeedbackDark.png" : "qrc:/assets/images/thanksForFeedback.png"
                }
                Text {
                    width: parent.width - 48
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: S.current.thanksForYourFeedback
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textTheme.headlineSmall.pixelSize
                    font.weight: Font.Light
                }
            }
        }
    }

    Component {
        id: errorDialog
        Rectangle {
            objectName: "ratingError"
            implicitHeight: 40 + errorText.implicitHeight + 24
            radius: 8
            color: Theme.surface
            border.width: 1
            border.color: Theme.outlineVariant

            CommonAppBarAction {
                objectName: "ratingErrorClose"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 8
                icon: "close"
                onTapped: modal.screen.backToForm()
            }
            Text {
                id: errorText
                y: 40
                width: parent.width - 48
                anchors.horizontalCenter: parent.horizontalCenter
                text: S.current.somethingWrongHappened
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.textTheme.bodyLarge.pixelSize
            }
        }
    }

    Component {
        id: form
        Rectangle {
            objectName: "ratingForm"
            implicitHeight: Math.min(formColumn.implicitHeight, modal.screenHeight - 48)
            radius: 8
            color: Theme.surface
            border.width: 1
            border.color: Theme.outlineVariant
            clip: true

            Flickable {
                anchors.fill: parent
                contentHeight: formColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: formColumn
                    width: parent.width

                    Item {
                        objectName: "ratingHeader"
                        width: parent.width
                        height: modal.isNarrow ? 96 : 128
                        visible: !(modal.keyboardOpen && modal.isShort)

                        Image {
                            anchors.fill: parent
                            anchors.margins: 1
                            fillMode: Image.PreserveAspectCrop
                            source: "qrc:/assets/images/ratingBackground.png"
                        }
                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: modal.isNarrow ? 40 : 48
                            anchors.rightMargin: modal.isNarrow ? 40 : 48
                            anchors.topMargin: modal.isNarrow ? 16 : 24
                            anchors.bottomMargin: modal.isNarrow ? 16 : 24
                            text: S.current.ratingModalTitle
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 16
                            color: Theme.onPrimary
                            font.family: Theme.fontFamily
                            font.pixelSize: 32
                            font.weight: Font.Light
                        }
                    }

                    Item { width: 1; height: modal.isNarrow ? 16 : 32 }
                    Text {
                        x: modal.isNarrow ? 24 : 16
                        width: parent.width - 2 * x
                        text: S.current.ratingModalSubtitle
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.textTheme.bodyLarge.pixelSize
                        font.weight: Font.Bold
                    }
                    Item { width: 1; height: 16 }

                    // One stop of Tab: Left and Right go from picture to picture, Enter or Space
                    // picks.
                    CommonKeyList {
                        objectName: "ratingPictures"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 272
                        height: 48
                        orientation: ListView.Horizontal
                        interactive: false
                        spacing: (272 - 5 * 48) / 4
                        model: 5
                        currentIndex: Math.max(0, modal.screen.rating)
                        onRowTaken: index => modal.screen.select(index)

                        delegate: Rectangle {
                            required property int index
                            objectName: "ratingPicture_" + index
                            readonly property bool selected: modal.screen.rating === index
                            width: 48
                            height: 48
                            radius: 24
                            color: selected ? Theme.primaryContainer : "transparent"
                            border.width: selected ? 2 : 0
                            border.color: Theme.primary

                            Image {
                                anchors.fill: parent
                                anchors.margins: 8
                                fillMode: Image.PreserveAspectFit
                                source: "qrc:/assets/images/iconReview" + (index + 1) + ".png"
                            }
                            TapHandler {
                                onTapped: modal.screen.select(index)
                            }
                            KeyListRowFrame {
                                anchors.margins: -3
                                radius: 27
                            }
                        }
                    }
                    Item { width: 1; height: 16 }

                    CommonTextField {
                        objectName: "ratingOpinion"
                        x: 16
                        width: parent.width - 32
                        visible: modal.screen.asksOpinion
                        hintText: S.current.tellUsYourOpinion
                        text: modal.screen.opinion
                        onEdited: newText => modal.screen.setOpinion(newText)
                        onSubmitted: submitButton.press()
                    }
                    Rectangle {
                        x: 16
                        width: parent.width - 32
                        height: 2
                        visible: !modal.screen.asksOpinion
                        color: Theme.outline
                    }
                    Item { width: 1; height: 16 }

                    Item {
                        x: 16
                        width: parent.width - 32
                        height: 44

                        CommonButton {
                            objectName: "ratingCancel"
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            buttonType: "text"
                            label: S.current.ratingModalCancelButton
                            onClicked: modal.screen.cancel()
                        }
                        CommonButton {
                            id: submitButton
                            objectName: "ratingSubmit"
                            anchors.right: parent.right
                            width: 119
                            height: 44
                            enabled: modal.screen.submitEnabled
                            label: modal.screen.status === "sending" ? "" : S.current.submit
                            onClicked: modal.screen.submit()

                            BusyIndicator {
                                width: 20
                                height: 20
                                visible: modal.screen.status === "sending"
                                running: visible
                                palette.dark: Theme.onPrimary
                            }
                        }
                    }
                    Item { width: 1; height: 16 }
                }
            }
        }
    }

    CommonNoConnectionDialog {
        id: noConnection

        property bool retrying: false

        retryAction: () => {
            noConnection.retrying = true
            noConnection.close()
            modal.screen.retry()
        }
        onClosed: {
            if (!retrying)
                modal.screen.close()
            retrying = false
        }
    }
}
