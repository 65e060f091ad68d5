import QtQuick
import QtMultimedia

// The live camera: black until a camera is open, then its preview, covering the whole widget.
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

    Binding {
        target: root.widgetState
        property: "previewSink"
        value: preview.videoSink
        when: root.widgetState !== null
    }
}
