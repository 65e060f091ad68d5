import QtQuick
import QtQuick.Controls
import Tivora.Help
import Tivora.L10n
import Tivora.Shell
import Tivora.Theme
import "../widgets"

// The help guide: twelve questions, each opening to its answer, and the way to contact support.
Rectangle {
    id: screen
    objectName: "page:" + pageLocation

    property string pageLocation
    property string pageScreen
    property var pageExtra

    readonly property alias model: help

    color: Theme.background

    HelpScreenModel {
        id: help
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: S.current.needHelpScreenTitle
        leading: CommonAppBarAction {
            objectName: "helpBack"
            icon: "glyphs/e804"
            onTapped: AppRouter.pop()
        }

        CommonAppBarAction {
            objectName: "helpContact"
            label: S.current.needHelpContact
            onTapped: help.openContact(screen.pageLocation)
        }
    }

    Flickable {
        id: scroller
        objectName: "helpScroll"
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: items.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: items
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 8

            Repeater {
                model: help.questions

                HelpGuideListItem {
                    objectName: "helpItem_" + index
                    width: items.width
                    question: modelData
                    answer: help.answer(index, Theme.text)
                    onTapped: help.tapQuestion(index)
                }
            }
        }
    }
}
