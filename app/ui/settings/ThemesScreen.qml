import QtQuick
import Tivora.L10n
import Tivora.Settings
import Tivora.Shell
import Tivora.Theme
import "../widgets"

// Light, dark or the system's look.
Rectangle {
    id: screen
    objectName: "page:" + pageLocation

    property string pageLocation
    property string pageScreen
    property var pageExtra

    readonly property alias model: themes

    color: Theme.background

    ThemesScreenModel {
        id: themes
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: S.current.SettingThemesTitleScreen
        leading: CommonAppBarAction {
            objectName: "themesBack"
            icon: "glyphs/e804"
            onTapped: AppRouter.pop()
        }
    }

    Column {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24

        Text {
            width: parent.width
            text: S.current.SettingThemesTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textTheme.headlineMedium.pixelSize
            font.weight: Theme.textTheme.headlineMedium.weight
            font.letterSpacing: Theme.textTheme.headlineMedium.letterSpacing
        }
        Item { width: 1; height: 8 }
        Text {
            width: parent.width
            text: S.current.SettingThemesText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textTheme.bodyMedium.pixelSize
            font.letterSpacing: Theme.textTheme.bodyMedium.letterSpacing
        }
        Item { width: 1; height: 40 }

        // One group: Tab reaches each option, Enter or Space takes it, and the arrows move the
        // keys from option to option without leaving the group.
        Column {
            width: parent.width
            spacing: 24

            Repeater {
                id: options
                function keysTo(index) {
                    const option = itemAt(index)
                    if (option)
                        option.keys.forceActiveFocus(Qt.TabFocusReason)
                }

                model: [
                    { mode: "light", title: S.current.SettingThemesModeLight, glyph: "glyphs/e82c" },
                    { mode: "dark", title: S.current.SettingThemesModeDark, glyph: "glyphs/e815" },
                    { mode: "system", title: S.current.SettingThemesSystemDefault, glyph: "glyphs/e852" }
                ]

                delegate: Item {
                    id: tile
                    required property int index
                    required property var modelData
                    objectName: "themeTile_" + modelData.mode
                    width: parent.width
                    height: 56
                    readonly property bool selected: themes.mode === modelData.mode
                    readonly property alias keys: tileKeys

                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: selected ? Theme.primaryContainer : "transparent"
                        border.width: 1
                        border.color: selected ? Theme.primary : Theme.outlineVariant
                    }
                    CommonIcon {
                        id: tileIcon
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: modelData.glyph
                        tint: Theme.text
                    }
                    CommonRadioButtonListTile {
                        anchors.left: tileIcon.right
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        title: modelData.title
                        selected: parent.selected
                    }
                    TapHandler {
                        onTapped: themes.changeTheme(modelData.mode)
                    }
                    KeyTap {
                        id: tileKeys
                        objectName: "themeKeys_" + tile.modelData.mode
                        onTapped: themes.changeTheme(tile.modelData.mode)
                        Keys.onUpPressed: options.keysTo(tile.index - 1)
                        Keys.onLeftPressed: options.keysTo(tile.index - 1)
                        Keys.onDownPressed: options.keysTo(tile.index + 1)
                        Keys.onRightPressed: options.keysTo(tile.index + 1)
                    }
                }
            }
        }
    }
}
