import QtQuick
import QtQuick.Layouts
import Tivora.Creation
import Tivora.L10n
import Tivora.Shell
import Tivora.Theme
import "../ads"
import "../widgets"

// "/code-creation-menu": every kind of code the user can create, in two sections.
Rectangle {
    id: screen

    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "page:" + pageLocation
    color: Theme.surfaceBright

    CodeCreationMenuScreenModel {
        id: menuModel
        objectName: "codeCreationMenuModel"
        onNavigationRequested: (location, extra) => AppRouter.open(location, extra)
    }

    // Three 84-point buttons fill a row of a card: the page and the card take 32 points each.
    readonly property real buttonGap: (width - 316) / 2

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CommonAppBar {
            Layout.fillWidth: true
            title: S.current.createCodeTitle
        }

        Flickable {
            objectName: "creationMenuScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: body.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: body
                x: 16
                width: parent.width - 32

                Item { width: 1; height: 24 }
                Repeater {
                    model: menuModel.sections
                    Column {
                        width: body.width
                        CodeCreationSection {
                            objectName: index === 0 ? "qrSection" : "barcodeSection"
                            width: parent.width
                            title: modelData.title
                            buttons: modelData.buttons
                            buttonGap: screen.buttonGap
                            onTapped: type => menuModel.tap(type)
                        }
                        Item { width: 1; height: 16 }
                    }
                }
            }
        }

        Loader {
            objectName: "creationMenuBanner"
            Layout.fillWidth: true
            active: menuModel.bannerShown
            visible: active
            sourceComponent: CommonBannerAd {}
        }
    }
}
