import QtQuick
import Tivora.Export

// Shows the options sheets that any screen asks for; each sheet removes itself when done.
Item {
    id: host
    anchors.fill: parent

    Component {
        id: sheetComponent
        CodeObjectOptionsModal {}
    }

    Connections {
        target: CodeObjectOptionsModals
        function onRequested(modal) {
            sheetComponent.createObject(host, { modal: modal }).open()
        }
    }
}
