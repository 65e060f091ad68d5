import QtQuick
import QtQuick.Window
import Tivora.Shell
import Tivora.Theme

// The first page: a one-shot animation while the start-up runs.
Rectangle {
    id: splash

    property string pageLocation
    property string pageScreen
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

    // The screens the splash leads to on most launches, loaded in the background while it plays,
    // so that the first page after it opens without waiting for their files.
    property var nextScreens: []

    function startWork() {
        controller.start()
        nextScreens = [Qt.createComponent("MainScreen.qml", Component.Asynchronous),
                       Qt.createComponent("../scanner/CameraScreen.qml", Component.Asynchronous)]
    }

    // The work starts once the splash is on screen: the window's first frame waits for none of it.
    Connections {
        id: firstFrame
        target: splash.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            Qt.callLater(splash.startWork)
        }
    }
}
