#pragma once

#include <QString>

// Whether a notification's media type can be a file extension: 1 to 10 ASCII letters or digits.
bool isUsableMediaType(const QString& type);

// The downloaded file's base name: the SHA-256 of the address's full text in hex. It is the
// attachment's identifier, and the same address always gives the same name.
QString attachmentBaseName(const QString& address);
