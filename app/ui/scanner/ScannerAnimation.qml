import QtQuick
import QtQuick.Shapes

// The dimmed surroundings of the scan square, its corner brackets and the line running through it.
Item {
    id: root

    property real squareSize
    property real centerY

    readonly property real squareLeft: (width - squareSize) / 2
    readonly property real squareTop: centerY - squareSize / 2
    readonly property real cornerRadius: Math.min(8, squareSize / 2)
    readonly property real armLength: squareSize / 5

    function roundedSquare(x, y, s, r) {
        return "M" + (x + r) + " " + y + " H" + (x + s - r) + " A" + r + " " + r + " 0 0 1 " + (x + s) + " " + (y + r)
             + " V" + (y + s - r) + " A" + r + " " + r + " 0 0 1 " + (x + s - r) + " " + (y + s)
             + " H" + (x + r) + " A" + r + " " + r + " 0 0 1 " + x + " " + (y + s - r)
             + " V" + (y + r) + " A" + r + " " + r + " 0 0 1 " + (x + r) + " " + y + " Z"
    }

    Shape {
        objectName: "scanShade"
        anchors.fill: parent
        ShapePath {
            fillColor: Qt.rgba(0, 0, 0, 0.6)
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                path: "M0 0 H" + root.width + " V" + root.height + " H0 Z " + root.roundedSquare(root.squareLeft, root.squareTop, root.squareSize, root.cornerRadius)
            }
        }
    }

    Shape {
        objectName: "scanFrame"
        anchors.fill: parent
        visible: root.squareSize > 0
        ShapePath {
            fillColor: "transparent"
            strokeColor: "white"
            strokeWidth: 4
            capStyle: ShapePath.RoundCap
            PathSvg {
                readonly property real l: root.squareLeft
                readonly property real t: root.squareTop
                readonly property real s: root.squareSize
                readonly property real r: root.cornerRadius
                readonly property real a: root.armLength
                path: "M" + l + " " + (t + a) + " V" + (t + r) + " A" + r + " " + r + " 0 0 1 " + (l + r) + " " + t + " H" + (l + a)
                    + " M" + (l + s - a) + " " + t + " H" + (l + s - r) + " A" + r + " " + r + " 0 0 1 " + (l + s) + " " + (t + r) + " V" + (t + a)
                    + " M" + (l + s) + " " + (t + s - a) + " V" + (t + s - r) + " A" + r + " " + r + " 0 0 1 " + (l + s - r) + " " + (t + s) + " H" + (l + s - a)
                    + " M" + (l + a) + " " + (t + s) + " H" + (l + r) + " A" + r + " " + r + " 0 0 1 " + l + " " + (t + s - r) + " V" + (t + s - a)
            }
        }
    }

    Image {
        id: line
        objectName: "scanLine"
        property real progress: 0
        x: root.squareLeft
        y: root.squareTop + progress * Math.max(0, root.squareSize - 12)
        width: root.squareSize
        height: 12
        visible: root.squareSize > 12
        source: "qrc:/assets/images/animationLine.png"
        fillMode: Image.Stretch

        // Held while the line is out of sight (a page over the scanner): a running animation
        // would have the window drawn at every frame for nothing.
        SequentialAnimation on progress {
            loops: Animation.Infinite
            paused: !line.visible
            NumberAnimation { from: 0; to: 1; duration: 2000 }
            NumberAnimation { from: 1; to: 0; duration: 2000 }
        }
    }
}
