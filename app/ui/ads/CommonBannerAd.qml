import QtQuick
import QtQuick.Window
import Tivora.Ads
import Tivora.Theme

// The banner ad's slot: no room while ads are off; else a band of the surface colour with the
// banner in its middle.
Item {
    id: root
    objectName: "commonBannerAd"

    readonly property alias model: adSlot

    implicitWidth: adSlot.adsOn ? adSlot.slotWidth : 0
    implicitHeight: adSlot.adsOn ? adSlot.slotHeight : 0
    visible: adSlot.adsOn

    CommonBannerAdModel {
        id: adSlot
        screenHeight: root.Window.height
        screenWidth: root.Window.width
        constraintWidth: root.parent ? root.parent.width : 0
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surface

        AdView {
            objectName: "commonBannerAdView"
            anchors.centerIn: parent
            width: adSlot.bannerWidth
            height: adSlot.bannerHeight
            slotModel: adSlot
        }
    }
}
