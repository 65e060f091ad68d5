import QtQuick
import Tivora.Theme
import Tivora.Widgets

// The full-screen loaders over a black barrier at 50 %: the generic one, the product lookup
// with its text, and the lottery one. Which is shown comes from `LoadingOverlay`.
Item {
    id: overlay
    objectName: "loadingOverlay"

    anchors.fill: parent
    visible: LoadingOverlay.loader.length > 0

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    // The barrier takes every tap while a loader is up.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        objectName: "genericLoader"
        anchors.centerIn: parent
        visible: LoadingOverlay.loader === "generic"
        width: 86 + 80
        height: 86 + 80
        radius: 8
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.85)
        border.color: Theme.outlineVariant

        LoaderAnimation {
            anchors.centerIn: parent
            width: 86
            height: 86
        }
    }

    Rectangle {
        objectName: "productLoader"
        anchors.centerIn: parent
        visible: LoadingOverlay.loader === "product"
        width: 280
        height: productColumn.implicitHeight + 48
        radius: 8
        color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.85)
        border.color: Theme.outlineVariant

        Column {
            id: productColumn
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 24

            LoaderAnimation {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 86
                height: 86
            }

            Text {
                objectName: "productLoaderText"
                width: parent.width
                text: LoadingOverlay.productText
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.letterSpacing: -0.2
            }
        }
    }

    LoaderAnimation {
        objectName: "lotteryLoader"
        anchors.centerIn: parent
        visible: LoadingOverlay.loader === "lottery"
        width: 86
        height: 74
    }
}
