import QtQuick
import Tivora.L10n
import Tivora.Onboarding
import Tivora.Theme
import "../widgets"

// Three slides on the first run, moved on by "Next"; "Skip" and "Continue" leave them. Only the
// buttons move the slides, and nothing else leaves the screen.
Rectangle {
    id: screen
    objectName: "page:" + pageLocation

    property string pageLocation
    property string pageScreen
    property var pageExtra

    readonly property alias model: onboarding
    readonly property bool compact: height <= 667
    readonly property bool tiny: height <= 593

    color: Theme.background
    focus: true
    Keys.onBackPressed: event => event.accepted = true
    Keys.onEscapePressed: event => event.accepted = true

    // The system back cannot leave the onboarding.
    function systemBack() {}

    OnboardingScreenModel {
        id: onboarding
    }

    Image {
        anchors.top: parent.top
        width: parent.width
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/images/headerToggleFeature.png"
    }

    ListView {
        id: carousel
        objectName: "onboardingCarousel"
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.bottom: dots.top
        anchors.bottomMargin: 16
        width: parent.width
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 300
        interactive: false
        model: onboarding.slides
        currentIndex: onboarding.page
        onCurrentIndexChanged: onboarding.pageShown(currentIndex)

        delegate: Item {
            width: carousel.width
            height: carousel.height

            Column {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: screen.tiny ? 8 : screen.compact ? 12 : 16

                Image {
                    width: parent.width
                    height: parent.height - titleText.implicitHeight - subtitleText.implicitHeight - 2 * parent.spacing
                    fillMode: Image.PreserveAspectFit
                    source: modelData.image
                }
                Text {
                    id: titleText
                    width: parent.width
                    text: modelData.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textTheme.headlineMedium.pixelSize
                    font.weight: Theme.textTheme.headlineMedium.weight
                    font.letterSpacing: Theme.textTheme.headlineMedium.letterSpacing
                }
                Text {
                    id: subtitleText
                    width: parent.width
                    text: modelData.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.onSurfaceVariant
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textTheme.bodyLarge.pixelSize
                    font.letterSpacing: Theme.textTheme.bodyLarge.letterSpacing
                }
            }
        }
    }

    Row {
        id: dots
        objectName: "onboardingDots"
        anchors.bottom: buttons.top
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        Repeater {
            model: onboarding.slides.length
            Rectangle {
                width: index === onboarding.page ? 24 : 8
                height: 8
                radius: 4
                color: index === onboarding.page ? Theme.primary : Theme.outlineVariant

                Behavior on width { NumberAnimation { duration: 120 } }
            }
        }
    }

    Item {
        id: buttons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 44

        CommonButton {
            id: continueButton
            objectName: "onboardingContinue"
            anchors.fill: parent
            visible: onboarding.lastPage
            label: S.current.optInContinueButton
            onClicked: onboarding.leave()
        }
        Row {
            anchors.fill: parent
            visible: !onboarding.lastPage
            spacing: 8

            Item {
                width: (parent.width - 8) / 2
                height: parent.height

                CommonButton {
                    id: skipButton
                    objectName: "onboardingSkip"
                    anchors.centerIn: parent
                    buttonType: "text"
                    label: S.current.skip
                    onClicked: onboarding.leave()
                }
                Rectangle {
                    anchors.top: skipButton.bottom
                    anchors.horizontalCenter: skipButton.horizontalCenter
                    width: skipButton.width
                    height: 1
                    color: Theme.primary
                }
            }
            CommonButton {
                objectName: "onboardingNext"
                width: (parent.width - 8) / 2
                height: parent.height
                label: S.current.next
                // Next goes as the last page comes: the keys it held go to Continue in its place.
                onClicked: {
                    const keys = activeFocus
                    onboarding.next()
                    if (keys && onboarding.lastPage)
                        continueButton.forceActiveFocus(Qt.TabFocusReason)
                }
            }
        }
    }

    Component.onCompleted: onboarding.built()
}
