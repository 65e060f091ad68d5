import QtQuick

// The slot of a banner ad. The app loads no ads yet, so it takes no room.
Item {
    objectName: "commonBannerAd"
    implicitWidth: 0
    implicitHeight: 0
}
