import QtQuick

ProfileFieldFormView {
    prefix: "@"
    identifier: "tiktok_field"
}
