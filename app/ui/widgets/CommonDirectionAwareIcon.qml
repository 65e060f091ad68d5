import QtQuick

// An icon that is mirrored in right-to-left layouts (chevrons and arrows).
CommonIcon {
    property bool rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft

    mirror: rightToLeft
}
