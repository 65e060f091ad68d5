/*
 * Percent-encodes UTF-16 text one unit at a time: characters in the chosen set pass through, and
 * every other code point becomes the escapes of its UTF-8 bytes. Three sets give encodeUri, its
 * variant that keeps existing escapes, and encodeUriComponent. Decoding gathers each run of
 * adjacent escapes into bytes and decodes the run as one UTF-8 sequence. A malformed escape or
 * invalid bytes make the whole decode null. The uriEncoded mode reuses the encodeUri set to write
 * back, as they were, the escapes of characters that encodeUri keeps.
 */
#include "core/text/percent_coding.h"

#include <QByteArray>
#include <QStringDecoder>

namespace {

enum class Kept { uri, uriKeepingEscapes, component };

bool isAsciiAlphanumeric(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool startsEscape(QStringView text, qsizetype at) {
    // Two characters must follow the %, so a "%4" at the end of the text is not an escape.
    return at + 2 < text.size() && hexValue(text[at + 1].unicode()) >= 0 && hexValue(text[at + 2].unicode()) >= 0;
}

bool isKept(char16_t c, Kept kept) {
    if (isAsciiAlphanumeric(c))
        return true;
    static constexpr QStringView unreserved = u"-_.!~*'()";
    static constexpr QStringView reservedAndHash = u";/?:@&=+$,#";
    if (unreserved.contains(QChar(c)))
        return true;
    // The component set keeps only letters, digits and the unreserved marks; the other two sets
    // also keep the reserved characters and #.
    return kept != Kept::component && reservedAndHash.contains(QChar(c));
}

void appendEscapes(QString& out, char32_t codePoint) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // One code point becomes its UTF-8 bytes, each written as an uppercase escape; for example,
    // U+00E9 gives C3 A9, written as "%C3%A9".
    const QByteArray bytes = QString::fromUcs4(&codePoint, 1).toUtf8();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        out += QLatin1Char('%');
        out += QLatin1Char(digits[value >> 4]);
        out += QLatin1Char(digits[value & 0xF]);
    }
}

QString encode(QStringView text, Kept kept) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A % is kept only in the escape-keeping mode and only when two hex digits follow it; any
        // other % is encoded as %25.
        if (isKept(c, kept) || (c == u'%' && kept == Kept::uriKeepingEscapes && startsEscape(text, i))) {
            out += QChar(c);
            continue;
        }
        char32_t codePoint = c;
        // The pair is joined into one code point and its low half is consumed, so the pair gives
        // one four-byte sequence.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            // A lone surrogate, either a high half with no low half after it or a low half alone,
            // is escaped as U+FFFD, which is %EF%BF%BD.
            codePoint = 0xFFFD;
        }
        appendEscapes(out, codePoint);
    }
    return out;
}

// The UTF-8 bytes of one UTF-16 unit; a surrogate pair counts all four on its high half.
int utf8Length(char16_t unit) {
    // Used to move the escape position forward by three characters for each byte; for example,
    // U+00E9 takes 2 bytes and therefore 6 characters.
    if (unit < 0x80)
        return 1;
    if (unit < 0x800)
        return 2;
    if (QChar::isHighSurrogate(unit))
        return 4;
    // A low surrogate counts 0 because its pair's four bytes were already counted on the high
    // half.
    return QChar::isLowSurrogate(unit) ? 0 : 3;
}

enum class Decoded { every, uriEncoded };

// Decodes each run of escapes as one UTF-8 sequence. With `uriEncoded`, the escape of a character
// that encodeUri keeps stays written as it was.
std::optional<QString> decodeEscapes(QStringView text, Decoded decoded) {
    // Text with no % has nothing to decode and is returned as it is.
    if (!text.contains(u'%'))
        return text.toString();
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'%') {
            out += text[i++];
            continue;
        }
        const qsizetype runStart = i;
        QByteArray bytes;
        // Adjacent escapes form one run, so "%C3%A9" collects the bytes C3 A9 and decodes them
        // together as U+00E9.
        while (i < text.size() && text[i] == u'%') {
            // A % that does not start a full escape makes the whole decode null rather than being
            // copied through.
            if (!startsEscape(text, i))
                return std::nullopt;
            bytes += static_cast<char>(hexValue(text[i + 1].unicode()) * 16 + hexValue(text[i + 2].unicode()));
            i += 3;
        }
        // A new stateless decoder for each run makes a sequence cut off at the end of the run
        // count as an error instead of waiting for more bytes. With ConvertInitialBom, a leading
        // EF BB BF decodes to U+FEFF instead of being dropped.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString characters = utf8(bytes);
        if (utf8.hasError())
            return std::nullopt;
        if (decoded == Decoded::every) {
            out += characters;
            continue;
        }
        // Walks the run's escapes beside the decoded characters: an ASCII character is one escape.
        qsizetype escape = runStart;
        // For "%26%C3%A9", the & is in the kept set, so "%26" is copied; U+00E9 is written
        // decoded; the escape position moves 3 and then 6.
        for (const QChar c : characters) {
            const char16_t u = c.unicode();
            // Only ASCII can be in the kept set; a copied escape keeps its original case, so "%2f"
            // stays "%2f".
            if (u < 0x80 && isKept(u, Kept::uri))
                out += text.sliced(escape, 3);
            else
                out += c;
            escape += 3 * utf8Length(u);
        }
    }
    return out;
}

}  // namespace

namespace PercentCoding {

QString encodeUri(QStringView text) { return encode(text, Kept::uri); }
QString encodeUriKeepingEscapes(QStringView text) { return encode(text, Kept::uriKeepingEscapes); }
QString encodeUriComponent(QStringView text) { return encode(text, Kept::component); }

std::optional<QString> decode(QStringView text) { return decodeEscapes(text, Decoded::every); }
std::optional<QString> decodeUriEncoded(QStringView text) { return decodeEscapes(text, Decoded::uriEncoded); }

}  // namespace PercentCoding
