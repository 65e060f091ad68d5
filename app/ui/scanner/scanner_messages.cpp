/*
 * Maps the scanner screens' message keys to fixed English texts.
 */
#include "ui/scanner/scanner_messages.h"

#include <QHash>

QString scannerMessage(const QString& key) {
    // Built once, on the first call.
    static const QHash<QString, QString> texts{
        {QStringLiteral("ScanScreenButtonManual"), QStringLiteral("Manual Input")},
        {QStringLiteral("mainScreenModalLabel"), QStringLiteral("Write code number")},
        {QStringLiteral("mainScreenModalPlaceholder"), QStringLiteral("12345")},
        {QStringLiteral("mainScreenModalSearchButton"), QStringLiteral("Search")},
        {QStringLiteral("pasteWriteCode"), QStringLiteral("Paste")},
        {QStringLiteral("ToastInvalidCode"), QStringLiteral("Invalid code")},
    };
    // A key not in the table comes back as itself, so an unknown key shows its own name rather
    // than an empty label.
    return texts.value(key, key);
}
