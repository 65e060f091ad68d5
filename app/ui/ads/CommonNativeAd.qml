import QtQuick
import Tivora.Ads

// The native ad's slot: no room while ads are off or while no ad has come; else the ad in a box of
// 320 to 400 each way with rounded corners.
Item {
    id: root
    objectName: "commonNativeAd"

    readonly property alias model: adSlot
    readonly property int side: Math.max(320, Math.min(400, root.parent ? root.parent.width : 0))

    implicitWidth: adSlot.adsOn && adSlot.hasAd ? side : 0
    implicitHeight: adSlot.adsOn && adSlot.hasAd ? 320 : 0
    visible: adSlot.adsOn && adSlot.hasAd

    CommonNativeAdModel {
        id: adSlot
    }

    AdView {
        objectName: "commonNativeAdView"
        anchors.centerIn: parent
        width: root.side
        height: 320
        radius: 8
        slotModel: adSlot
    }

    Component.onCompleted: adSlot.start()
}
