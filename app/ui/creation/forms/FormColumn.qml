import QtQuick

// The column every creation form lays its fields out in; `formView` is set by the screen.
Column {
    property QtObject formView
    readonly property QtObject form: formView ? formView.form : null

    spacing: 8
}
