/*
 * Cleans a name in two steps. sanitize drops forbidden code points one by one over the UCS-4 form
 * and rejects the bare dot names. It then hands the rest to fit, which keeps the longest prefix of
 * whole characters whose UTF-8 fits the byte budget.
 */
#include "platform/files/file_name_sanitizer.h"

#include "core/text/bidi_controls.h"

#include <QList>

namespace FileNameSanitizer {

namespace {

bool isForbidden(char32_t c) {
    // Control characters (C0, DEL, C1) and the characters reserved in file names on any system.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return true;
    // A reordered name shows another extension than the one it has.
    if (BidiControls::isControl(c))
        return true;
    switch (c) {
    case U'/':
    case U'\\':
    case U'?':
    case U'<':
    case U'>':
    case U':':
    case U'*':
    case U'|':
    case U'"':
        return true;
    default:
        return false;
    }
}

}  // namespace

QString sanitize(const QString& name) {
    QString kept;
    kept.reserve(name.size());
    // Working on code points keeps a surrogate pair whole, so dropping a character never leaves
    // half of it behind.
    for (char32_t c : name.toUcs4()) {
        if (!isForbidden(c))
            kept.append(QString::fromUcs4(&c, 1));
    }
    // Checked after the removal, so "./" and ".:." also come out empty.
    if (kept == QLatin1String(".") || kept == QLatin1String(".."))
        return {};
    return fit(kept, {});
}

QString fit(const QString& base, const QString& suffix) {
    // E.g. the suffix ".pdf" leaves 251 bytes for the base; a suffix of 255 bytes or more leaves
    // none, and the result is empty.
    const qsizetype budget = maxBytes - suffix.toUtf8().size();
    if (budget <= 0)
        return {};
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < base.size()) {
        // A high surrogate followed by its low partner is measured as one character; a lone
        // surrogate is measured alone.
        const bool pair = base[end].isHighSurrogate() && end + 1 < base.size() && base[end + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const qsizetype size = base.mid(end, units).toUtf8().size();
        // Stops at the first character that would pass the budget: with 254 bytes used, a two-byte
        // "é" is left out along with everything after it.
        if (bytes + size > budget)
            break;
        bytes += size;
        end += units;
    }
    return base.left(end);
}

}  // namespace FileNameSanitizer
