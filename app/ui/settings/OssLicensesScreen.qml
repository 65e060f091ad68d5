import QtQuick
import QtQuick.Controls
import Tivora.Settings
import Tivora.Shell
import Tivora.Theme
import "../widgets"

// The packages the app is built from; a tap opens one licence over the list, without a route.
Rectangle {
    id: screen
    objectName: "page:" + pageLocation

    property string pageLocation
    property string pageScreen
    property var pageExtra

    readonly property alias model: licenses

    color: Theme.background

    OssLicensesModel {
        id: licenses
    }

    // An open licence covers the list; the tap handlers beneath it would still see its taps.
    readonly property bool licenseOpen: pageLoader.item !== null

    CommonAppBar {
        id: appBar
        width: parent.width
        enabled: !screen.licenseOpen
        // A fixed English title, as the licences themselves are English.
        title: "Open source software"
        leading: CommonAppBarAction {
            objectName: "licensesBack"
            icon: "glyphs/e804"
            onTapped: AppRouter.pop()
        }
    }

    CommonKeyList {
        id: list
        objectName: "licensesList"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        clip: true
        enabled: !screen.licenseOpen
        boundsBehavior: Flickable.StopAtBounds
        model: licenses.titles
        ScrollIndicator.vertical: ScrollIndicator {}
        onRowTaken: index => screen.openLicense(index)

        delegate: Column {
            width: list.width

            ArrowOption {
                objectName: "licenseRow_" + index
                width: parent.width
                icon: "glyphs/f0537"
                title: modelData
                ownKeyStop: false
                onTapped: screen.openLicense(index)

                KeyListRowFrame {
                    control: parent
                    visible: list.currentIndex === index && list.activeFocus
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                visible: index < list.count - 1
                color: Theme.onPrimaryContainer
            }
        }
    }

    // The system back leaves an open licence for the list first.
    function systemBack() {
        if (licenseOpen)
            pageLoader.source = ""
        else
            AppRouter.pop()
    }

    function openLicense(index) {
        pageLoader.setSource("MiscOssLicenseSingle.qml",
                             { title: licenses.titles[index], text: licenses.licenseText(index) })
    }

    Loader {
        id: pageLoader
        objectName: "licensePageLoader"
        anchors.fill: parent
        z: 1
        onLoaded: item.back.connect(() => pageLoader.source = "")
    }
}
