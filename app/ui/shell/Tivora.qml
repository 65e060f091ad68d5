import QtQuick
import QtQuick.Window
import Tivora.Shell
import Tivora.Theme
import "../widgets"
import "../export"
import "../creation/colours"
import "../rating"
import Tivora.Widgets

Window {
    id: root
    objectName: "tivoraWindow"
    // The screens are laid out for a phone held upright: the window keeps that size. The limits are
    // fixed, not bound to the size, so a window manager that resizes the window regardless of them
    // does not make its size the new limit.
    readonly property int phoneWidth: 390
    readonly property int phoneHeight: 844
    width: phoneWidth
    height: phoneHeight
    minimumWidth: phoneWidth
    maximumWidth: phoneWidth
    minimumHeight: phoneHeight
    maximumHeight: phoneHeight
    visible: true
    title: Qt.application.displayName
    color: Theme.background

    Behavior on color { ColorAnimation { duration: Theme.changeDuration } }

    RouterNavigator {
        id: rootNavigator
        objectName: "rootNavigator"
        anchors.fill: parent
        pages: AppRouter.rootPages
        // While a dialog, sheet or pop-up is open, no tap reaches the pages beneath it: a tap
        // handler there would see the press even under the pop-up's barrier.
        enabled: OverlayPopups.count === 0
    }

    // Escape is the desktop's system back. It closes the top pop-up first; otherwise the top page
    // handles it when it has a way of its own (`systemBack`), else the router leaves that page.
    Shortcut {
        sequences: ["Escape", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: {
            if (OverlayPopups.closeTop())
                return
            let page = rootNavigator.currentItem
            if (page && page.currentPage !== undefined)
                page = page.currentPage
            if (page && typeof page.systemBack === "function")
                page.systemBack()
            else
                AppRouter.back()
        }
    }

    // The keys stay on a control that is shown when the one that held them goes.
    KeysKeeper { window: root }

    // Above every page, the tab bar included.
    CodeObjectOptionsModalHost {}
    ColorSelectionBottomSheetHost {}
    RatingModalHost {}
    CommonLoadingOverlay {}
    CommonToastHost {}
    CommonDialogHost {}

    Component.onCompleted: {
        AppRouter.setRootNavigatorShown(true)
        AppRouter.start()
    }
    Component.onDestruction: AppRouter.setRootNavigatorShown(false)
}
