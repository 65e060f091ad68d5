import QtQuick

// The banner ad's slot at the foot of a screen; it takes no room while no banner is shown.
Item {
    objectName: "commonBannerAd"
    implicitWidth: 0
    implicitHeight: 0
}
