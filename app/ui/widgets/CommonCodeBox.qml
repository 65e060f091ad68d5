import QtQuick
import Tivora.Theme
import Tivora.Widgets

// One row of the history: an optional selection box, the code's image or type icon, its title
// over its label and date, a favourite mark and the details chevron.
Item {
    id: row

    property string title
    property date date
    property bool created: false
    property bool favorite: false
    // Created records show their type icon; scanned ones their stored image.
    property string typeIcon: "qr_code"
    property url imageSource
    property bool selectionMode: false
    property bool selected: false
    // The history hides the details chevron while selecting.
    property bool showDetails: true
    // Whether Tab stops on the details chevron; a list whose rows the arrows walk stops on the
    // current row's only.
    property bool detailsKeyStop: true
    // In such a list, Shift+Tab on the chevron goes back to the list, the stop before it.
    property bool detailsInKeyList: false

    signal tapped()
    signal longPressed()
    signal detailsTapped()

    implicitWidth: 390
    implicitHeight: 74 + 4

    Rectangle {
        id: card
        objectName: "codeBoxCard"
        width: parent.width
        height: 74
        radius: 8
        color: Theme.surface

        MouseArea {
            anchors.fill: parent
            onClicked: row.tapped()
            onPressAndHold: row.longPressed()
        }

        CommonCheckbox {
            id: checkbox
            objectName: "codeBoxCheckbox"
            anchors.left: parent.left
            anchors.leftMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            visible: row.selectionMode
            checked: row.selected
        }

        Rectangle {
            id: imageBox
            objectName: "codeBoxImage"
            anchors.left: row.selectionMode ? checkbox.right : parent.left
            anchors.leftMargin: row.selectionMode ? 16 : 28
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            radius: 6
            clip: true
            color: row.created ? Theme.primaryContainer : "#FFFFFF"

            // Also the place-holder of a scanned code that has no image, or one that cannot be
            // shown, which the providers answer with an empty image.
            CommonIcon {
                objectName: "codeBoxPlaceholder"
                anchors.centerIn: parent
                visible: row.created || row.imageSource.toString().length === 0 || storedImage.status === Image.Error
                         || (storedImage.status === Image.Ready && storedImage.implicitWidth <= 0)
                name: row.typeIcon
                tint: Theme.primary
                size: 24
            }
            Image {
                id: storedImage
                objectName: "codeBoxStoredImage"
                anchors.fill: parent
                visible: !row.created
                source: row.created ? "" : row.imageSource
                fillMode: Image.PreserveAspectFit
                smooth: true
                asynchronous: true
                // Decoded no larger than shown.
                sourceSize: Qt.size(width, height)
            }
        }

        Row {
            id: trailing
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            CommonIcon {
                objectName: "codeBoxFavorite"
                anchors.verticalCenter: parent.verticalCenter
                visible: row.favorite
                name: "favorite"
                tint: Theme.primary
                size: 20
            }
            CommonDirectionAwareIcon {
                objectName: "codeBoxDetails"
                visible: row.showDetails
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right"
                tint: Theme.onSurface
                size: 24

                MouseArea {
                    anchors.fill: parent
                    onClicked: row.detailsTapped()
                }
                KeyTap {
                    // Stays a stop while it holds the keys: the list takes them off it first when
                    // another row becomes the one they act on.
                    activeFocusOnTab: row.detailsKeyStop || activeFocus
                    // Keys that leave it are not kept for it: a list that holds it takes them
                    // itself when they come back.
                    onActiveFocusChanged: if (!activeFocus) focus = false
                    onTapped: row.detailsTapped()
                    // The list, the focus scope that holds it, takes the keys it lets go.
                    Keys.onBacktabPressed: event => {
                        if (row.detailsInKeyList)
                            focus = false
                        else
                            event.accepted = false
                    }
                }
            }
        }

        Column {
            anchors.left: imageBox.right
            anchors.leftMargin: 12
            anchors.right: trailing.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Text {
                objectName: "codeBoxTitle"
                width: parent.width
                text: CodeBoxTexts.title(row.title)
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Row {
                spacing: 8

                Text {
                    objectName: "codeBoxLabel"
                    text: CodeBoxTexts.label(row.created)
                    textFormat: Text.PlainText
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.Bold
                }
                Text {
                    objectName: "codeBoxDate"
                    text: CodeBoxTexts.date(row.date)
                    textFormat: Text.PlainText
                    color: Theme.onSurfaceVariant
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
        }
    }
}
