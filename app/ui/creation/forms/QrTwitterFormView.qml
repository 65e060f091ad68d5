import QtQuick

ProfileFieldFormView {
    prefix: "@"
    identifier: "twitter_field"
}
