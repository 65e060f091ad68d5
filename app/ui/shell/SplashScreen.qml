import QtQuick
import Tivora.Shell
import Tivora.Theme
import "../settings"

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
        onUpdateDialogRequested: dialog => newVersionComponent.createObject(splash, { dialog: dialog }).open()
    }

    Component {
        id: newVersionComponent
        NewVersionAppDialog {}
    }

    Image {
        id: logo
        objectName: "splashAnimation"
        anchors.centerIn: parent
        width: 132
        height: 132
        sourceSize: Qt.size(132, 132)
        source: "qrc:/assets/animations/splash-light.svg"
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

    Component.onCompleted: controller.start()
}
