#pragma once

#include "platform/contacts/device_contact.h"

#include <QByteArray>

// Writes a contact as a vCard 3.0 text: escaped values, CRLF line ends, lines folded at 75 bytes.
class VCardWriter {
public:
    static QByteArray write(const DeviceContact& contact);
};
