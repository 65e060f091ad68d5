import QtQuick

ProfileFieldFormView {
    prefix: "@"
    identifier: "bluesky_field"
    messageKeys: ["required", "bad_url_field_validation", "forbidden_character_validation", "emojis_validation", "maxLength"]
}
