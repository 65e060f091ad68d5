import QtQuick

// The winner animation: stars and confetti bursting from the top and drifting down. It takes
// no touches, so the page beneath stays usable.
Item {
    id: root

    property bool running: false
    readonly property var palette: ["#FFC400", "#FF6501", "#3048CC", "#1FA463", "#D1192F"]

    enabled: false
    clip: true

    Repeater {
        model: 18

        Item {
            id: piece
            required property int index

            readonly property real startX: root.width * ((index * 37) % 100) / 100
            readonly property bool star: index % 3 === 0
            readonly property real size: star ? 22 + (index % 4) * 4 : 10

            x: startX
            y: -size
            width: size
            height: size

            Image {
                anchors.fill: parent
                visible: piece.star
                source: "qrc:/assets/animations/lottery_winner_light.svg"
                sourceSize: Qt.size(piece.size * 2, piece.size * 2)
            }
            Rectangle {
                anchors.fill: parent
                visible: !piece.star
                radius: piece.index % 2 ? 5 : 1
                color: root.palette[piece.index % root.palette.length]
            }

            SequentialAnimation on y {
                running: root.running
                loops: 3
                PauseAnimation { duration: (piece.index * 90) % 700 }
                NumberAnimation { from: -piece.size; to: root.height; duration: 1600 + (piece.index * 53) % 600; easing.type: Easing.InQuad }
            }
            RotationAnimation on rotation {
                running: root.running
                loops: 3
                from: 0
                to: piece.index % 2 ? 360 : -360
                duration: 1800
            }
        }
    }
}
