import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Scanner
import Tivora.Shell
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// The batch list: the collected codes, newest first, and "Finish" to keep them in the history.
Rectangle {
    id: root

    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "page:" + pageLocation
    color: Theme.background

    BatchScanScreenViewModel {
        id: viewModel
        objectName: "batchScanScreenViewModel"
        params: root.pageExtra
    }

    CommonAppBar {
        id: appBar
        objectName: "batchScanAppBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: viewModel.title
        leading: CommonHeaderActionButton {
            objectName: "batchScanBack"
            icon: "back"
            onTapped: viewModel.back()
        }

        CommonAppBarAction {
            objectName: "finishButton"
            label: S.current.finishButton
            enabled: !viewModel.empty
            onTapped: viewModel.finish()
        }
    }

    ListView {
        objectName: "batchScanList"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !viewModel.empty
        clip: true
        topMargin: 16
        leftMargin: 16
        rightMargin: 16
        // Room for the footer over the list's end.
        bottomMargin: 108
        spacing: 16 - 4
        model: viewModel.items
        delegate: CommonCodeBox {
            required property var modelData
            required property int index
            objectName: "batchItem" + index
            width: (ListView.view ? ListView.view.width : 0) - 32
            title: CodeBoxTexts.title(modelData.title)
            date: modelData.date
            imageSource: modelData.imageSource
            onTapped: viewModel.tapItem(index)
            onDetailsTapped: viewModel.itemOptions(index, root)
        }
    }

    CommonFooter {
        objectName: "batchExportAll"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !viewModel.empty
        label: S.current.exportAll
        onPressed: viewModel.exportAll(root)
    }

    Column {
        objectName: "batchEmptyState"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: appBar.height / 2
        visible: viewModel.empty
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 133
            fillMode: Image.PreserveAspectFit
            source: Theme.dark ? "qrc:/assets/images/historyEmptyStateIllustDark.png" : "qrc:/assets/images/historyEmptyStateIllust.png"
        }
        Item { width: 1; height: 32 }
        Text {
            objectName: "batchEmptyText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 186
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: S.current.youDontHaveAnyScannedCodes
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
            font.weight: Font.Light
        }
        Item { width: 1; height: 32 }
        CommonButton {
            objectName: "batchEmptyScan"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            label: S.current.scan
            onClicked: viewModel.scanFromEmpty()
        }
        Item { width: 1; height: 60 }
    }
}
