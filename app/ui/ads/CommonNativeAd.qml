import QtQuick

// The slot of a native ad. The app loads no ads yet, so it takes no room.
Item {
    objectName: "commonNativeAd"
    implicitWidth: 0
    implicitHeight: 0
}
