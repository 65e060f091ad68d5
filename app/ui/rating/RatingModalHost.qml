import QtQuick
import Tivora.Rating

// Shows the rating modals that the review prompt asks for; each goes when it closes.
Item {
    id: host
    anchors.fill: parent

    Component {
        id: modalComponent
        RatingModal {}
    }

    Connections {
        target: RatingModals
        function onRequested(screen) {
            const modal = modalComponent.createObject(host, { screen: screen })
            modal.closed.connect(() => modal.destroy())
            modal.open()
        }
    }
}
