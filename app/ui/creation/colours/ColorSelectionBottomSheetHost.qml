import QtQuick
import Tivora.Creation

// Shows the colour sheets that any screen asks for; each sheet removes itself when closed.
Item {
    id: host
    anchors.fill: parent

    Component {
        id: sheetComponent
        ColorSelectionBottomSheet {}
    }

    Connections {
        target: ColorSelectionBottomSheets
        function onRequested(sheet) {
            sheetComponent.createObject(host, { sheetModel: sheet }).open()
        }
    }
}
