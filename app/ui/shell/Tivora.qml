import QtQuick
import QtQuick.Window
import Tivora.Shell
import Tivora.Theme
import "../widgets"
import "../export"
import "../creation/colours"
import "../rating"

Window {
    id: root
    objectName: "tivoraWindow"
    width: 390
    height: 844
    visible: true
    title: Qt.application.displayName
    color: Theme.background

    Behavior on color { ColorAnimation { duration: Theme.changeDuration } }

    RouterNavigator {
        id: rootNavigator
        objectName: "rootNavigator"
        anchors.fill: parent
        pages: AppRouter.rootPages
    }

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
