import QtQuick
import QtQuick.Window
import Tivora.Shell
import Tivora.Theme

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

    Component.onCompleted: {
        AppRouter.setRootNavigatorShown(true)
        AppRouter.start()
    }
    Component.onDestruction: AppRouter.setRootNavigatorShown(false)
}
