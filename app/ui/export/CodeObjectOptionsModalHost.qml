import QtQuick
import Tivora.Export

// Shows the options sheets that any screen asks for; each sheet removes itself when done.
Item {
    id: host
    anchors.fill: parent

    // Made on the first request, so the window's first frame waits for none of it.
    property Component sheetComponent: null

    Connections {
        target: CodeObjectOptionsModals
        function onRequested(modal) {
            if (!host.sheetComponent)
                host.sheetComponent = Qt.createComponent("CodeObjectOptionsModal.qml")
            host.sheetComponent.createObject(host, { modal: modal }).open()
        }
    }
}
