import QtQuick
import Tivora.Rating

// Shows the rating modals that the review prompt asks for; each goes when it closes.
Item {
    id: host
    anchors.fill: parent

    // Made on the first request, so the window's first frame waits for none of it.
    property Component modalComponent: null

    Connections {
        target: RatingModals
        function onRequested(screen) {
            if (!host.modalComponent)
                host.modalComponent = Qt.createComponent("RatingModal.qml")
            const modal = host.modalComponent.createObject(host, { screen: screen })
            // Taken away once its close has ended. A pop-up that closes because the window is
            // going is past use by then: the later call finds it gone and leaves it.
            modal.closed.connect(() => Qt.callLater(() => {
                if (modal)
                    modal.destroy()
            }))
            modal.open()
        }
    }
}
