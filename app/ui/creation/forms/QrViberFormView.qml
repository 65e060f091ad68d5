import QtQuick

PrefixedPhoneFormView {
    identifier: "viber_phone"
}
