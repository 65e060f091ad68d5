/*
 * Turns a notification's media address and type into the downloaded file's name: the hex digest
 * gives the base, and the checked type gives the extension.
 */
#include "attachment_file_name.h"

#include <QCryptographicHash>

bool isUsableMediaType(const QString& type) {
    // At most ten characters, and a type such as "tar.gz" or "../x" fails on its first
    // non-alphanumeric character, so the extension can never carry a path separator.
    if (type.isEmpty() || type.size() > 10)
        return false;
    for (const QChar c : type) {
        const char16_t unit = c.unicode();
        const bool asciiLetterOrDigit = (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') ||
                                        (unit >= u'A' && unit <= u'Z');
        if (!asciiLetterOrDigit)
            return false;
    }
    return true;
}

QString attachmentBaseName(const QString& address) {
    // The 32-byte digest gives 64 lowercase hex digits, all Latin-1.
    return QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex());
}
