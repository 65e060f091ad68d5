import QtQuick

// The app's mark, drawn from rounded squares: the first frame then needs no image decoder.
Item {
    id: logo

    readonly property color brand: "#FF6501"

    implicitWidth: 132
    implicitHeight: 132

    Rectangle {
        x: 6
        y: 6
        width: 120
        height: 120
        radius: 28
        color: logo.brand
    }

    // x, y, side, corner radius, white (else the brand colour), in a 132-unit square.
    Repeater {
        model: [[30, 30, 28, 4, true], [74, 30, 28, 4, true], [30, 74, 28, 4, true],
                [74, 74, 12, 2, true], [90, 90, 12, 2, true],
                [38, 38, 12, 2, false], [82, 38, 12, 2, false], [38, 82, 12, 2, false]]

        Rectangle {
            required property var modelData
            x: modelData[0] * logo.width / 132
            y: modelData[1] * logo.height / 132
            width: modelData[2] * logo.width / 132
            height: width
            radius: modelData[3] * logo.width / 132
            color: modelData[4] ? "#FFFFFF" : logo.brand
        }
    }
}
