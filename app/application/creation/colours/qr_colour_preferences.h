#pragma once

#include "domain/codes/code_object_style.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class LocalStorageService;

// The default colours of new two-dimensional codes, kept as two preference texts: the 32-bit ARGB
// value in lower-case hexadecimal without prefix ("ff000000"). Absent or unreadable texts mean
// black on white.
class QrColourPreferences {
public:
    static inline const QString foregroundKey = QStringLiteral("custom_qr_foreground_color");
    static inline const QString backgroundKey = QStringLiteral("custom_qr_background_color");

    static CodeObjectStyle defaultStyle(const LocalStorageService& storage);
    // The colour a stored text names; none for a text that is not base-16 or too long.
    static std::optional<quint32> parse(const QString& text);
    static QString format(quint32 color);
    // The background is written first, each write awaited.
    static QCoro::Task<> write(LocalStorageService& storage, quint32 foreground, quint32 background);
};
