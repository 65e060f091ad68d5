import QtQuick
import Tivora.Shell
import Tivora.Theme

// The tab shell: the current tab's pages above the bottom bar.
Rectangle {
    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "mainScreen"
    color: Theme.background

    MainScreenContents {
        id: contents
    }

    // The tab's page on top, which the system back goes to.
    readonly property Item currentPage: shellNavigator.currentItem

    RouterNavigator {
        id: shellNavigator
        objectName: "shellNavigator"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.visible ? bottomBar.top : parent.bottom
        pages: AppRouter.shellPages
    }

    AnimatedConvexBottomNavigationBar {
        id: bottomBar
        objectName: "bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: contents.bottomBarShown
        tabs: contents.tabs
        currentTab: contents.currentTab
        selectedPosition: contents.selectedPosition
        onTabTapped: tab => contents.select(tab)
    }
}
