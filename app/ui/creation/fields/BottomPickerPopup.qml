import QtQuick
import QtQuick.Controls
import Tivora.Theme
import Tivora.Widgets

// The modal popup of the date and choice fields: 270 points from the bottom edge, a header bar
// and the wheels below it. As it rises, the form scrolls its field into the part of the view that
// it leaves uncovered.
Popup {
    id: root

    property alias header: headerBar.data
    property int headerHeight: 52
    default property alias wheels: wheelArea.data
    // The field whose value the wheels choose.
    property Item field

    property Flickable revealedView: null
    property real marginBefore: 0
    property NumberAnimation revealAnimation: NumberAnimation {
        property: "contentY"
        duration: 250
        easing.type: Easing.InOutQuad
    }
    // A field left as the popup opens may show its error line and push the field down: the form
    // grows, and the field is revealed again.
    property Connections formGrowth: Connections {
        target: root.revealedView
        function onContentHeightChanged() {
            root.reveal()
        }
    }

    // Scrolls the form so that the field shows at the end of the part of its viewport that the popup
    // leaves uncovered.
    function reveal() {
        let view = field ? field.parent : null
        while (view && !(view instanceof Flickable))
            view = view.parent
        if (!view || !parent)
            return
        const viewBottom = view.mapToItem(null, 0, view.height).y
        const covered = Math.max(0, viewBottom - (parent.height - height))
        const visibleHeight = view.height - covered
        // Room below the form while the popup is up, so that the last fields can rise above it.
        if (revealedView !== view) {
            unreveal()
            revealedView = view
            marginBefore = view.bottomMargin
        }
        view.bottomMargin = Math.max(view.bottomMargin, covered)
        const bottom = field.mapToItem(view.contentItem, 0, field.height).y
        const top = bottom - field.height
        let target = view.contentY
        if (bottom > view.contentY + visibleHeight)
            target = bottom - visibleHeight
        else if (top < view.contentY)
            target = top
        revealAnimation.target = view
        revealAnimation.to = Math.max(-view.topMargin, target)
        revealAnimation.restart()
    }

    function unreveal() {
        if (revealedView)
            revealedView.bottomMargin = marginBefore
        revealedView = null
    }

    parent: Overlay.overlay
    modal: true
    x: 0
    width: parent ? parent.width : 0
    height: 270
    y: parent ? parent.height - height : 0
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onAboutToShow: Qt.callLater(reveal)
    onOpened: OverlayPopups.opened(root)
    onClosed: {
        unreveal()
        OverlayPopups.closed(root)
    }

    enter: Transition {
        NumberAnimation { property: "y"; from: root.parent ? root.parent.height : 0; to: root.parent ? root.parent.height - root.height : 0; duration: 250; easing.type: Easing.OutCubic }
    }

    background: Rectangle { color: Theme.surfaceBright }

    contentItem: Column {
        Rectangle {
            id: headerBar
            width: root.width
            height: root.headerHeight
            color: Theme.surfaceContainer
        }
        Item {
            id: wheelArea
            width: root.width
            height: root.height - root.headerHeight
        }
    }
}
