import QtQuick
import QtMultimedia
import Tivora.L10n
import Tivora.Theme

// The live camera: black until a camera is open, then its preview, covering the whole widget.
// Without any camera, or without the library that reaches them, the black says so.
Item {
    id: root
    objectName: "readerCameraWidget"

    required property QtObject widgetState

    clip: true

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    VideoOutput {
        id: preview
        objectName: "cameraPreview"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        visible: root.widgetState !== null && root.widgetState.previewReady
    }

    // A preview out of sight (a page over the camera's screen) is not fed: each frame would have
    // the window drawn for nothing.
    Binding {
        target: root.widgetState
        property: "previewSink"
        value: root.visible ? preview.videoSink : null
        when: root.widgetState !== null
    }

    Binding {
        target: root.widgetState
        property: "window"
        value: root.Window.window
        when: root.widgetState !== null
    }

    Text {
        objectName: "noCameraFound"
        anchors.centerIn: parent
        width: parent.width - 64
        visible: root.widgetState !== null && (root.widgetState.cameraMissing || root.widgetState.camerasUnavailable)
        text: root.widgetState !== null && root.widgetState.camerasUnavailable ? S.current.featureNotAvailable
                                                                              : S.current.noCameraFound
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }
}
