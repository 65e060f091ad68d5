import QtQuick
import QtQuick.Controls

// A label for text that comes from outside the app (scanned, shared, typed, a location): always
// plain text, so markup in it is shown as written and never rendered, nor its images fetched.
Label {
    textFormat: Text.PlainText
}
