import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tivora.Creation
import Tivora.L10n
import Tivora.Shell
import Tivora.Theme
import "../widgets"
import "fields"

// "/code-creation": the form of one kind of code, "Create" in the app bar and the colour
// button at the foot. Leaving a filled form asks first.
Rectangle {
    id: screen

    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "page:" + pageLocation
    color: Theme.background

    CodeCreationScreenModel {
        id: screenModel
        objectName: "codeCreationModel"
        params: screen.pageExtra
        onPopRequested: AppRouter.pop()
        onLeaveDialogRequested: {
            leaveDialog.answered = false
            leaveDialog.open()
        }
    }

    // The system back asks before it drops what was typed, as the back button does.
    function systemBack() {
        screenModel.back()
    }

    function clearFocus() {
        screen.forceActiveFocus()
    }

    // A tap outside the fields takes the focus away: beside the bar, and on the empty area of the
    // scrolling form, which takes the presses there.
    MouseArea {
        anchors.fill: parent
        onClicked: screen.clearFocus()
    }
    TapHandler {
        parent: scroll
        onTapped: screen.clearFocus()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CommonAppBar {
            Layout.fillWidth: true
            title: S.current.codeCreationScreenButton
            leading: CommonAppBarAction {
                objectName: "creationBackButton"
                icon: "glyphs/e804"
                onTapped: screenModel.back()
            }

            CommonButton {
                id: createButton
                objectName: "creationCreateButton"
                buttonType: "text"
                label: S.current.BarcodeCreationButton
                onClicked: {
                    screen.clearFocus()
                    if (!screenModel.create())
                        scope.focusFirstError()
                }
            }
        }

        Flickable {
            id: scroll
            objectName: "creationScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: scope.height
            boundsBehavior: Flickable.StopAtBounds

            FocusCoordinatorScope {
                id: scope
                flickable: scroll
                onSubmitRequested: {
                    if (createButton.enabled)
                        createButton.clicked()
                }
                width: scroll.width
                height: body.height

                Column {
                    id: body
                    x: 16
                    width: parent.width - 32

                    Item { width: 1; height: 16 }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 56
                        height: 56
                        radius: 28
                        color: Theme.surfaceBright

                        CommonIcon {
                            objectName: "creationKindIcon"
                            anchors.centerIn: parent
                            name: screenModel.icon
                            tint: Theme.onSurface
                            size: 40
                        }
                    }
                    Item { width: 1; height: 16 }
                    // The form gets its view as it is made, so its fields start from their values.
                    Loader {
                        id: formLoader
                        objectName: "creationFormLoader"
                        width: parent.width

                        function load() {
                            if (screenModel.formView && source.toString() === "")
                                setSource("forms/" + screenModel.formView.viewName + ".qml",
                                          { formView: screenModel.formView })
                        }

                        Component.onCompleted: load()
                        Connections {
                            target: screenModel
                            function onParamsChanged() { formLoader.load() }
                        }
                    }
                    Item { width: 1; height: 16 }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 12 + colourButton.height + 16
            color: Theme.surfaceBright

            Rectangle {
                id: colourButton
                objectName: "creationColourButton"
                x: 16
                y: 12
                width: 50
                height: 50
                radius: 25
                color: "transparent"
                border.width: 1
                border.color: Theme.outline

                Image {
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    source: "qrc:/assets/images/RGBcircle.png"
                    sourceSize: Qt.size(120, 120)
                    smooth: true
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        const focused = scope.activeFocus
                        screen.clearFocus()
                        screenModel.tapCustomColor(focused)
                    }
                }

                KeyTap {
                    radius: 28
                    onTapped: screenModel.tapCustomColor(false)
                }
            }
        }
    }

    CommonAlertDialog {
        id: leaveDialog
        objectName: "leaveCreationDialog"
        property bool answered: false
        onClosed: {
            if (!answered)
                screenModel.answerLeave(false)
        }
        contentItem: CommonDialogBox {
            icon: "glyphs/e818"
            text: S.current.creationQrModalUnsavedChanges
            CommonButton {
                objectName: "leaveCreationCancel"
                buttonType: "outlined"
                label: S.current.creationQrModalUnsavedChangesCancel
                onClicked: {
                    leaveDialog.answered = true
                    leaveDialog.close()
                    screenModel.answerLeave(false)
                }
            }
            CommonButton {
                objectName: "leaveCreationLeave"
                buttonType: "primary"
                label: S.current.creationQrModalUnsavedChangesLeave
                onClicked: {
                    leaveDialog.answered = true
                    leaveDialog.close()
                    screenModel.answerLeave(true)
                }
            }
        }
    }
}
