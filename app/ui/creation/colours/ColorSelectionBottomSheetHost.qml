import QtQuick
import Tivora.Creation

// Shows the colour sheets that any screen asks for; each sheet removes itself when closed.
Item {
    id: host
    anchors.fill: parent

    // Made on the first request, so the window's first frame waits for none of it.
    property Component sheetComponent: null

    Connections {
        target: ColorSelectionBottomSheets
        function onRequested(sheet) {
            if (!host.sheetComponent)
                host.sheetComponent = Qt.createComponent("ColorSelectionBottomSheet.qml")
            host.sheetComponent.createObject(host, { sheetModel: sheet }).open()
        }
    }
}
