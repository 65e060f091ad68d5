/*
 * Turns vCard text into VCardContact values. read takes the lines from unfoldedLines, opens a
 * contact at each BEGIN:VCARD and keeps it at END:VCARD. Every line between goes through property,
 * which splits off name and parameters and decodes quoted-printable values with their charset. It
 * then goes through apply, which unescapes the value or splits it with components and stores it by
 * property name. Lines outside a card and unknown properties are ignored.
 */
#include "infrastructure/parsing/vcard/vcard_reader.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringConverter>

#include <algorithm>

namespace {

// A content line split up: the name upper-cased without its group, the types lower-cased without
// quotes, and the value still escaped but already quoted-printable decoded.
struct Property {
    QString name;
    QStringList types;
    QString value;
};

bool saysQuotedPrintable(QStringView text) {
    return text.contains(u"QUOTED-PRINTABLE", Qt::CaseInsensitive);
}

// Lines with their folds undone: a line break followed by a blank or tab continues the line, and
// a quoted-printable line ending in "=" continues on the next. Each piece is looked at once, so
// the work grows with the text, however many folds it holds.
QStringList unfoldedLines(QStringView text) {
    constexpr qsizetype markerLength = 16;  // "QUOTED-PRINTABLE"
    QStringList lines;
    bool quotedPrintable = false;
    qsizetype start = 0;
    // With "<=", a text ending in a line break yields a final empty line, which read ignores since
    // it has no ":"; the last round moves start past the size.
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = text.sliced(start, end - start);
        // "\r\n" counts as one break and any other "\r" or "\n" as one each, so "\n\n" keeps an
        // empty line between.
        start = end + (text.sliced(end).startsWith(u"\r\n") ? 2 : 1);
        const bool continuesFold = line.startsWith(u' ') || line.startsWith(u'\t');
        // The first line never continues, even when it starts with a blank; a soft break counts
        // only when the line being extended named quoted-printable.
        if (!lines.isEmpty() && (continuesFold || (quotedPrintable && lines.last().endsWith(u'=')))) {
            QString& open = lines.last();
            // A fold loses its leading blank; a soft break loses the trailing "=".
            if (!continuesFold)
                open.chop(1);
            open += continuesFold ? line.sliced(1) : line;
            // Only the joined piece, and a marker that the join may have completed, are new.
            const qsizetype newTail = std::min(open.size(), line.size() + markerLength);
            quotedPrintable = quotedPrintable || saysQuotedPrintable(QStringView(open).last(newTail));
        } else {
            lines.append(line.toString());
            // A new line resets the state to what that line says.
            quotedPrintable = saysQuotedPrintable(line);
        }
    }
    return lines;
}

QString decodeQuotedPrintable(const QString& value, const QString& charset) {
    const QByteArray bytes = value.toUtf8();
    QByteArray decoded;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bool ok = false;
        // "=C3=A9" gives the bytes C3 and A9, which the UTF-8 decoder turns into "é"; an "=" with
        // fewer than two characters after it, or non-hex ones, is kept as written.
        if (bytes[i] == '=' && i + 2 < bytes.size()) {
            const int byte = bytes.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                decoded += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        decoded += bytes[i];
    }
    // An empty charset means UTF-8, and a name Qt does not know falls back to UTF-8 too.
    auto decoder = QStringDecoder(charset.isEmpty() ? "UTF-8" : charset.toLatin1().constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(decoded);
}

// Backslash escapes of a value: "\n" is a line break, any other escaped character stands for itself.
QString unescaped(QStringView value) {
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // "a\,b" gives "a,b" and "l1\nl2" a line break; a backslash at the very end is kept.
        if (value[i] == u'\\' && i + 1 < value.size()) {
            ++i;
            out += value[i] == u'n' || value[i] == u'N' ? QChar(u'\n') : value[i];
        } else {
            out += value[i];
        }
    }
    return out;
}

// The components of a structured value, split at each ";" that no backslash escapes.
QStringList components(QStringView value) {
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        // An escaped pair is copied with its backslash, so "\;" does not split; unescaping runs
        // only after splitting, so "a\;b;c" gives "a;b" and "c".
        if (value[i] == u'\\' && i + 1 < value.size()) {
            parts.last() += value.sliced(i, 2);
            ++i;
        } else if (value[i] == u';') {
            parts.append(QString());
        } else {
            parts.last() += value[i];
        }
    }
    for (QString& part : parts)
        part = unescaped(part);
    return parts;
}

std::optional<Property> property(const QString& line) {
    const qsizetype colon = line.indexOf(u':');
    // No colon, or a colon in the first position, leaves no name, and read skips the line.
    if (colon <= 0)
        return std::nullopt;
    // Only the first colon ends the head; any later colon belongs to the value.
    QStringList head = line.first(colon).split(u';');
    Property result;
    // "item1.TEL" and "tel" both give "TEL".
    result.name = head.takeFirst().section(u'.', -1).toUpper();
    bool quotedPrintable = false;
    QString charset;
    // Keyed parameters other than ENCODING, CHARSET and TYPE, such as "PREF=1", are dropped;
    // "TYPE=\"work,voice\"" gives "work" and "voice".
    for (const QString& parameter : head) {
        const QString key = parameter.section(u'=', 0, 0).toUpper();
        // A bare parameter such as "CELL" or "QUOTED-PRINTABLE" serves as its own value.
        const QString values = parameter.contains(u'=') ? parameter.section(u'=', 1) : parameter;
        // The flag follows the last encoding named, so a later "ENCODING=8BIT" clears it again.
        if (key == u"ENCODING" || values.compare(u"QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0)
            quotedPrintable = values.compare(u"QUOTED-PRINTABLE", Qt::CaseInsensitive) == 0;
        else if (key == u"CHARSET")
            charset = values;
        else if (key == u"TYPE" || !parameter.contains(u'='))
            for (const QString& type : values.split(u','))
                result.types.append(type.toLower().remove(u'"'));
    }
    // Decoding waits until every parameter is read, so CHARSET may come before or after ENCODING.
    result.value = line.sliced(colon + 1);
    if (quotedPrintable)
        result.value = decodeQuotedPrintable(result.value, charset);
    return result;
}

// The kind that names the entry; the generic ones say nothing of it.
std::optional<QString> label(const QStringList& types) {
    static const QStringList generic{QStringLiteral("pref"), QStringLiteral("voice"), QStringLiteral("internet"),
                                     QStringLiteral("x400")};
    // Types ["pref", "work"] give "work"; ["voice"] gives none.
    for (const QString& type : types)
        if (!generic.contains(type) && !type.isEmpty())
            return type == u"cell" ? QStringLiteral("mobile") : type;
    return std::nullopt;
}

std::optional<VCardContact::Birthday> birthday(const QString& value) {
    // Only the start is anchored, so "1990-05-17", "19900517" and "19900517T120000Z" all give
    // 1990, 5, 17.
    static const QRegularExpression full(QStringLiteral("^(\\d{4})-?(\\d{2})-?(\\d{2})"));
    static const QRegularExpression noYear(QStringLiteral("^--(\\d{2})-?(\\d{2})"));
    if (const auto match = full.match(value); match.hasMatch())
        return VCardContact::Birthday{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    if (const auto match = noYear.match(value); match.hasMatch())
        return VCardContact::Birthday{std::nullopt, match.captured(1).toInt(), match.captured(2).toInt()};
    return std::nullopt;
}

// Missing trailing components read as empty: "N:Doe" gives last name "Doe" and an empty first
// name.
QString part(const QStringList& parts, qsizetype index) { return index < parts.size() ? parts[index] : QString(); }

void apply(const Property& p, VCardContact& contact) {
    // Names were upper-cased by property, so lower-case input matches too.
    if (p.name == u"N") {
        const QStringList parts = components(p.value);
        contact.lastName = part(parts, 0);
        // Only the family and given components are kept.
        contact.firstName = part(parts, 1);
    } else if (p.name == u"NICKNAME") {
        contact.nickname = unescaped(p.value);
    } else if (p.name == u"TEL") {
        contact.phones.push_back({unescaped(p.value), label(p.types)});
    } else if (p.name == u"EMAIL") {
        contact.emails.push_back({unescaped(p.value), label(p.types)});
    } else if (p.name == u"ADR") {
        const QStringList parts = components(p.value);
        // Components 0 and 1 of ADR are dropped; components 2 to 6 fill street, city, state,
        // postal code and country.
        contact.addresses.push_back(
            {part(parts, 2), part(parts, 3), part(parts, 4), part(parts, 5), part(parts, 6), label(p.types)});
    } else if (p.name == u"ORG") {
        // "ORG:Acme;Sales" gives "Acme, Sales".
        contact.company = components(p.value).join(QStringLiteral(", "));
    } else if (p.name == u"TITLE") {
        contact.jobTitle = unescaped(p.value);
    } else if (p.name == u"URL") {
        contact.websites.append(unescaped(p.value));
    } else if (p.name == u"BDAY") {
        // A later BDAY that does not parse clears an earlier one.
        contact.birthday = birthday(p.value);
    } else if (p.name == u"NOTE") {
        contact.notes.append(unescaped(p.value));
    }
}

}  // namespace

std::vector<VCardContact> VCardReader::read(QStringView text) const {
    std::vector<VCardContact> contacts;
    std::optional<VCardContact> open;
    for (const QString& line : unfoldedLines(text)) {
        // The markers are compared trimmed and upper-cased, while property gets the line as it is.
        const QString upper = line.trimmed().toUpper();
        if (upper == u"BEGIN:VCARD") {
            // A BEGIN inside an open card drops that card and starts a new one.
            open = VCardContact{};
        } else if (upper == u"END:VCARD") {
            // An END with no open card is ignored, and a card still open when the text ends is
            // never added.
            if (open)
                contacts.push_back(std::move(*open));
            open.reset();
        } else if (open) {
            if (const auto p = property(line))
                apply(*p, *open);
        }
    }
    return contacts;
}
