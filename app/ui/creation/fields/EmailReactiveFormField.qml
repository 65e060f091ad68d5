import QtQuick
import Tivora.Creation

// An e-mail input: the text field with the e-mail keyboard, no autocorrection, growing with its
// text, without adornment, counter or hide rule.
TextReactiveFormField {
    maxLines: 0
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
}
