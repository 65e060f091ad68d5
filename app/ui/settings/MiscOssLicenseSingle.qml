import QtQuick
import QtQuick.Controls
import Tivora.Theme
import "../widgets"

// One licence: its title in the bar and its text, scrolling.
Rectangle {
    id: page
    objectName: "licensePage"

    property string title
    property string text
    signal back()

    color: Theme.background

    CommonAppBar {
        id: appBar
        width: parent.width
        title: page.title
        leading: CommonAppBarAction {
            objectName: "licensePageBack"
            icon: "glyphs/e804"
            onTapped: page.back()
        }
    }

    Flickable {
        id: scroller
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Text {
            id: body
            objectName: "licensePageText"
            x: 16
            y: 16
            width: scroller.width - 32
            text: page.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textTheme.bodyMedium.pixelSize
            font.letterSpacing: Theme.textTheme.bodyMedium.letterSpacing
        }
    }

    // Taps on the page stay on it.
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
