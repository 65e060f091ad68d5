import QtQuick
import Tivora.Widgets

// Shows the toast `Toasts.showToast` asks for: 16 from the sides, below the top inset (60 under
// an app bar, else 16), fading in and out in 350 ms.
Item {
    id: host

    // The system's top inset; the desktop window has none.
    property real topInset: 0

    anchors.fill: parent

    CommonToast {
        objectName: "toast"
        x: 16
        width: host.width - 32
        y: host.topInset + (Toasts.hasAppBar ? 60 : 16)
        message: Toasts.message
        isErrorToast: Toasts.error
        opacity: Toasts.shown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation { duration: 350 }
        }
    }
}
