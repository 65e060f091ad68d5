import QtQuick

ProfileFieldFormView {
    identifier: "instagram_field"
}
