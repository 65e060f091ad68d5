#pragma once

#include "infrastructure/parsing/vcard/vcard_contact.h"

#include <QStringView>

#include <vector>

// Reads the cards of a vCard 2.1, 3.0 or 4.0 text: folded lines, grouped names ("item1.TEL"),
// bare and "TYPE=" kinds, quoted-printable values and backslash escapes.
class VCardReader {
public:
    std::vector<VCardContact> read(QStringView text) const;
};
