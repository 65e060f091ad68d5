import QtQuick

PrefixedPhoneFormView {
    identifier: "whatsapp_phone"
}
