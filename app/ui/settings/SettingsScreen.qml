import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Settings
import Tivora.Theme
import "../ads"
import "../widgets"

// The settings tab: the scan preferences, the default code colours, the theme, sharing, rating,
// the maker's pages, help, contact and the licences.
Rectangle {
    id: screen
    objectName: "page:" + pageLocation

    property string pageLocation
    property string pageScreen
    property var pageExtra
    // The system's bottom inset; the desktop window has none.
    property real systemBottomInset: 0

    readonly property alias model: settings

    color: Theme.background

    SettingsScreenModel {
        id: settings
    }

    CommonAppBar {
        id: appBar
        objectName: "settingsAppBar"
        width: parent.width
        title: S.current.settings
        leading: CommonAppBarAction {
            objectName: "settingsHelp"
            icon: "glyphs/e86b"
            onTapped: settings.openHelp()
        }

        CommonAppBarAction {
            objectName: "settingsContact"
            icon: "glyphs/e85b"
            onTapped: settings.openContact()
        }
    }

    Flickable {
        id: scroller
        objectName: "settingsScroll"
        anchors.top: appBar.bottom
        anchors.bottom: banner.top
        width: parent.width
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: body
            x: 16
            width: scroller.width - 32

            SettingsSectionTitle { width: parent.width; title: S.current.settingsNotifications }
            SettingsSwitchRow {
                objectName: "settingsVibration"
                width: parent.width
                icon: "glyphs/e860"
                title: S.current.settingsVibrationEffects
                value: settings.vibrationActive
                onToggled: settings.toggleVibration()
            }
            SettingsRowDivider { width: parent.width }
            SettingsSwitchRow {
                objectName: "settingsSound"
                width: parent.width
                icon: "glyphs/e865"
                title: S.current.settingsSoundEffects
                value: settings.soundActive
                onToggled: settings.togglePlaySounds()
            }

            SettingsSectionTitle { width: parent.width; title: S.current.settingsPreferences }
            SettingsSwitchRow {
                objectName: "settingsRecord"
                width: parent.width
                icon: "glyphs/e86e"
                title: S.current.settingsSaveInHistory
                value: settings.recordEnabled
                onToggled: settings.toggleRecord()
            }
            SettingsRowDivider { width: parent.width }
            SettingsSwitchRow {
                objectName: "settingsDuplicates"
                width: parent.width
                icon: "glyphs/e86d"
                title: S.current.settingsSaveDuplicatedScans
                value: settings.duplicateEnabled
                onToggled: settings.toggleAllowDuplicates()
            }
            SettingsRowDivider { width: parent.width }
            ArrowOption {
                objectName: "settingsColors"
                width: parent.width
                icon: "glyphs/e85e"
                title: S.current.settingsCustomizationColorTitle
                onTapped: settings.changeColors()
            }
            SettingsRowDivider { width: parent.width }
            ArrowOption {
                objectName: "settingsThemes"
                width: parent.width
                icon: "glyphs/e866"
                title: S.current.SettingThemesTitleScreen
                onTapped: settings.openThemes()
            }
            SettingsRowDivider { width: parent.width }
            ArrowOption {
                objectName: "settingsPermissions"
                width: parent.width
                icon: "glyphs/e85c"
                title: S.current.settingsSetPermissions
                onTapped: settings.setPermissions()
            }

            SettingsSectionTitle { width: parent.width; title: S.current.settingsPolicies }
            ArrowOption {
                id: shareRow
                objectName: "settingsShare"
                width: parent.width
                icon: "glyphs/e85f"
                title: S.current.settingsShareApp2
                onTapped: settings.shareApp(shareRow)
            }
            SettingsRowDivider { width: parent.width }
            ArrowOption {
                objectName: "settingsRevoke"
                width: parent.width
                visible: settings.revokeVisible
                icon: "glyphs/e85d"
                title: S.current.settingsRevokeConsent
                onTapped: settings.revokeConsent()
            }
            SettingsRowDivider { width: parent.width; visible: settings.revokeVisible }
            ArrowOption {
                objectName: "settingsRate"
                width: parent.width
                visible: settings.rateVisible
                icon: "glyphs/e862"
                title: S.current.settingsRateApp2
                onTapped: settings.rateApp()
            }
            SettingsRowDivider { width: parent.width; visible: settings.rateVisible }
            ArrowOption {
                objectName: "settingsTerms"
                width: parent.width
                icon: "glyphs/e85a"
                title: S.current.termsOfUseText
                onTapped: settings.openTermsOfUse()
            }
            SettingsRowDivider { width: parent.width }
            ArrowOption {
                objectName: "settingsPrivacy"
                width: parent.width
                icon: "glyphs/e859"
                title: S.current.privacyPolicyText
                onTapped: settings.openPrivacyPolicy()
            }

            Item { width: 1; height: 24 }
            Image {
                objectName: "settingsBranding"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 30
                fillMode: Image.PreserveAspectFit
                source: Theme.dark ? "qrc:/assets/images/brandingDmaDark.png" : "qrc:/assets/images/brandingDma.png"
            }
            Item { width: 1; height: 8 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Text {
                    objectName: "settingsVersion"
                    anchors.verticalCenter: parent.verticalCenter
                    text: settings.version
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                }
                Text {
                    objectName: "settingsLicenses"
                    anchors.verticalCenter: parent.verticalCenter
                    text: S.current.licenses
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    font.underline: true

                    TapHandler {
                        onTapped: settings.openLicenses()
                    }
                    KeyTap {
                        radius: 4
                        onTapped: settings.openLicenses()
                    }
                }
            }
            Item { width: 1; height: 16 }
        }
    }

    CommonBannerAd {
        id: banner
        anchors.bottom: parent.bottom
        anchors.bottomMargin: screen.systemBottomInset
        width: parent.width
    }
}
