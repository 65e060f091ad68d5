import QtQuick
import QtQuick.Window
import Tivora.Shell
import Tivora.Theme

// The first page: a one-shot animation while the start-up runs.
Rectangle {
    id: splash

    property string pageLocation
    property string pageScreen
    property string pageTitleKey
    property var pageExtra

    objectName: "splashScreen"
    color: Theme.onPrimary

    SplashScreenController {
        id: controller
        // The dialog is rarely needed: it is made when asked for, not with the first frame.
        onUpdateDialogRequested: dialog => Qt.createComponent("../settings/NewVersionAppDialog.qml")
                                               .createObject(splash, { dialog: dialog }).open()
    }

    SplashLogo {
        id: logo
        objectName: "splashAnimation"
        anchors.centerIn: parent
        width: 132
        height: 132
        opacity: 0
        scale: 0.6

        SequentialAnimation {
            id: timeline
            running: true
            ParallelAnimation {
                NumberAnimation { target: logo; property: "opacity"; to: 1; duration: controller.animationDuration / 2; easing.type: Easing.OutCubic }
                NumberAnimation { target: logo; property: "scale"; to: 1; duration: controller.animationDuration / 2; easing.type: Easing.OutBack }
            }
            PauseAnimation { duration: controller.animationDuration / 2 }
            onFinished: controller.animationStopped()
        }
    }

    // The work starts once the splash is on screen: the window's first frame waits for none of it.
    Connections {
        id: firstFrame
        target: splash.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            Qt.callLater(controller.start)
        }
    }
}
