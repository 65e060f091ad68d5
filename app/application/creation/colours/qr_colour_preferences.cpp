/*
 * Reads and writes the two default colours as hexadecimal preference texts; each key falls back on
 * its own to the style's default when its text is absent or unparsable.
 */
#include "application/creation/colours/qr_colour_preferences.h"

#include "domain/preferences/local_storage_service.h"

namespace {

quint32 storedColor(const LocalStorageService& storage, const QString& key, quint32 fallback) {
    const std::optional<QString> text = storage.readString(key);
    if (!text)
        return fallback;
    return QrColourPreferences::parse(*text).value_or(fallback);
}

}  // namespace

CodeObjectStyle QrColourPreferences::defaultStyle(const LocalStorageService& storage) {
    return CodeObjectStyle(storedColor(storage, foregroundKey, CodeObjectStyle::defaultForeground),
                           storedColor(storage, backgroundKey, CodeObjectStyle::defaultBackground));
}

std::optional<quint32> QrColourPreferences::parse(const QString& text) {
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    // The sign checks and the 32-bit limit make the parse strict: "1ffffffff" parses as 8589934591
    // and is refused.
    if (!ok || text.isEmpty() || text.startsWith(u'+') || text.startsWith(u'-') || value > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<quint32>(value);
}

QString QrColourPreferences::format(quint32 color) {
    // Leading zeros are dropped: 0x00FF0000 becomes "ff0000", which parse reads back as the same
    // value.
    return QString::number(color, 16);
}

QCoro::Task<> QrColourPreferences::write(LocalStorageService& storage, quint32 foreground, quint32 background) {
    co_await storage.write(backgroundKey, Value(format(background)));
    co_await storage.write(foregroundKey, Value(format(foreground)));
}
