import QtQuick
import Tivora.Theme

// The outline of every creation input: red when it shows errors, thick in the primary colour
// while focused, thin otherwise.
Rectangle {
    property bool focused: false
    property bool showingErrors: false

    radius: 8
    color: "transparent"
    border.width: showingErrors ? 1 : (focused ? 2 : 1)
    border.color: showingErrors ? Theme.error : (focused ? Theme.primary : Theme.outlineVariant)
}
