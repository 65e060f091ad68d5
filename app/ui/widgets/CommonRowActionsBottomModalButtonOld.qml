import QtQuick

// The earlier style of a row action, with a rounded-rectangle background.
CommonRowActionsBottomModalButton {
    oldStyle: true
}
