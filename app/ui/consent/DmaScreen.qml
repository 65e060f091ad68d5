import QtQuick
import QtQuick.Layouts
import Tivora.Consent
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The European consent screen: the branding, the welcome text and Continue with its small print.
Rectangle {
    id: screen
    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "dmaScreen"
    color: Theme.background

    readonly property bool compact: model.isCompact(height)

    DmaScreenModel {
        id: model
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 0

        Item {
            objectName: "dmaTopGap"
            Layout.preferredHeight: screen.compact ? 145 : 252
        }

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 132
            Layout.preferredHeight: 132
            Image {
                objectName: "dmaBranding"
                anchors.centerIn: parent
                height: 120
                width: 120
                sourceSize: Qt.size(120, 120)
                source: Theme.dark ? "qrc:/assets/images/brandingDmaDark.svg" : "qrc:/assets/images/brandingDma.svg"
            }
        }

        Item { Layout.fillHeight: true }

        Item {
            objectName: "dmaLoaderBox"
            visible: model.loading
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: screen.compact ? 92 : 132
            Layout.preferredHeight: Layout.preferredWidth
            Image {
                id: loader
                objectName: "dmaLoader"
                anchors.fill: parent
                sourceSize: Qt.size(width, height)
                source: Theme.dark ? "qrc:/assets/animations/qr_dark.svg" : "qrc:/assets/animations/qr_light.svg"
                SequentialAnimation on opacity {
                    running: model.loading
                    loops: Animation.Infinite
                    NumberAnimation { to: 0.35; duration: 600; easing.type: Easing.InOutQuad }
                    NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutQuad }
                }
            }
        }

        Text {
            objectName: "dmaTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            font.family: Theme.fontFamily
            font.pixelSize: 24
            color: Theme.text
            text: model.highlighted(S.current.DMATitle, Theme.primary)
        }
        Item { Layout.preferredHeight: screen.compact ? 8 : 16 }
        Text {
            objectName: "dmaText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 16
            color: Theme.text
            text: S.current.DMAText
        }

        ColumnLayout {
            visible: model.loading
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 0
            Text {
                objectName: "dmaLoaderTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.StyledText
                font.family: Theme.fontFamily
                font.pixelSize: 20
                color: Theme.text
                text: model.highlighted(S.current.dmaLoaderTitle, Theme.primary)
            }
            Item { Layout.preferredHeight: screen.compact ? 8 : 20 }
            Text {
                objectName: "dmaLoaderText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: Theme.text
                text: S.current.dmaLoaderText
            }
        }

        ColumnLayout {
            visible: !model.loading
            Layout.fillWidth: true
            Layout.topMargin: 24
            spacing: 12
            CommonButton {
                objectName: "dmaContinueButton"
                Layout.fillWidth: true
                label: S.current.DMAContinueButton
                onClicked: model.continueTapped()
            }
            Text {
                objectName: "dmaSmallPrint"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                font.family: Theme.fontFamily
                font.pixelSize: 12
                // Black on the light background; the dark theme's text colour where black cannot be read.
                color: Theme.dark ? Theme.text : "black"
                text: model.smallPrint(color)
                onLinkActivated: link => model.openLink(link)
            }
        }

        Item { Layout.preferredHeight: 16 }
    }
}
