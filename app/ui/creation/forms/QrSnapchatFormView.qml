import QtQuick

ProfileFieldFormView {
    identifier: "snapchat_field"
}
