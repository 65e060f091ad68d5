import QtQuick
import Tivora.Widgets

// Shows the dialogs that code outside the screens asks for. They are made on the first ask, so
// the window's first frame waits for none of them.
Item {
    id: host

    property Item dialogs: null

    Connections {
        target: ScreenDialogs
        function onRequested(kind) {
            if (!host.dialogs)
                host.dialogs = Qt.createComponent("CommonScreenDialogs.qml").createObject(host)
            host.dialogs.show(kind)
        }
    }
}
