/*
 * Tests the PercentCoding encoders and their strict decoders. encodeUri keeps a fixed set of ASCII
 * characters and writes everything else as UTF-8 escapes. encodeUriComponent also escapes the
 * separators a link uses, and encodeUriKeepingEscapes leaves well-formed escapes in place. decode
 * returns no value on any malformed escape or invalid UTF-8. decodeUriEncoded undoes only the
 * escapes of characters outside encodeUri's kept set and leaves the rest as written.
 */
#include "core/text/percent_coding.h"

#include <gtest/gtest.h>

namespace {

TEST(PercentCodingTest, EncodeUriKeepsItsSetAndEncodesTheRestAsUtf8) {
    const QString kept = QStringLiteral("azAZ09!#$&'()*+,-./:;=?@_~");
    // Every character of encodeUri's kept set passes through unchanged.
    EXPECT_EQ(PercentCoding::encodeUri(kept), kept);
    // The percent sign itself is escaped as %25, which is what lets decode undo the result without
    // confusion.
    EXPECT_EQ(PercentCoding::encodeUri(u"a b%c"), QStringLiteral("a%20b%25c"));
    EXPECT_EQ(PercentCoding::encodeUri(u"über [x] \"q\""), QStringLiteral("%C3%BCber%20%5Bx%5D%20%22q%22"));
    EXPECT_EQ(PercentCoding::encodeUri(u"😀"), QStringLiteral("%F0%9F%98%80"));
    // An unpaired surrogate cannot be UTF-8; it becomes the replacement character.
    EXPECT_EQ(PercentCoding::encodeUri(QString(QChar(0xD800)) + QStringLiteral("a")), QStringLiteral("%EF%BF%BDa"));
}

TEST(PercentCodingTest, EncodeUriComponentEncodesTheReservedCharacters) {
    // Only these unreserved marks survive. The separators & = / ? # + that encodeUri keeps are
    // escaped here.
    EXPECT_EQ(PercentCoding::encodeUriComponent(u"a-_.!~*'()z"), QStringLiteral("a-_.!~*'()z"));
    EXPECT_EQ(PercentCoding::encodeUriComponent(u"a b&c=d/e?f#g+h"), QStringLiteral("a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh"));
}

TEST(PercentCodingTest, EncodingKeepingEscapesLeavesAnEncodedLinkAlone) {
    EXPECT_EQ(PercentCoding::encodeUriKeepingEscapes(u"https://x.org/?q=a%26b c"),
              QStringLiteral("https://x.org/?q=a%26b%20c"));
    // A % followed by two hex digits stays an escape. A % without them, as in "100% " and "%4",
    // becomes %25.
    EXPECT_EQ(PercentCoding::encodeUriKeepingEscapes(u"100% sure %4"), QStringLiteral("100%25%20sure%20%254"));
}

// Decoding leaves + alone and accepts hex digits in either case. It refuses truncated escapes and
// any bytes that do not form valid UTF-8.
TEST(PercentCodingTest, DecodeIsStrict) {
    const struct {
        QString text;
        std::optional<QString> decoded;
    } cases[] = {
        {QStringLiteral("a%20b+c"), QStringLiteral("a b+c")},
        {QStringLiteral("%C3%BCber"), QStringLiteral("über")},
        {QStringLiteral("%c3%bc"), QStringLiteral("ü")},
        {QStringLiteral("%F0%9F%98%80!"), QStringLiteral("😀!")},
        {QStringLiteral("no escapes"), QStringLiteral("no escapes")},
        {QStringLiteral("100%"), std::nullopt},
        {QStringLiteral("%zz"), std::nullopt},
        {QStringLiteral("%4"), std::nullopt},
        {QStringLiteral("%C3"), std::nullopt},        // incomplete sequence
        {QStringLiteral("%C3x"), std::nullopt},       // continuation byte missing
        {QStringLiteral("%FF"), std::nullopt},        // never valid in UTF-8
        {QStringLiteral("%C0%AF"), std::nullopt},     // overlong form
        {QStringLiteral("%ED%A0%80"), std::nullopt},  // encoded surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(PercentCoding::decode(c.text), c.decoded) << c.text.toStdString();
}

// One decoder must undo both encoders, including % itself and a character outside the Basic
// Multilingual Plane.
TEST(PercentCodingTest, DecodeUndoesEveryEncoding) {
    const QString text = QStringLiteral("Grüße & 100% \"quoted\" / 😀 ?x=1#f");
    EXPECT_EQ(PercentCoding::decode(PercentCoding::encodeUri(text)), text);
    EXPECT_EQ(PercentCoding::decode(PercentCoding::encodeUriComponent(text)), text);
}

// Escapes that are left alone keep the case they were written in, as %3d and %7e show, and %41
// stays escaped even though it names a kept letter.
TEST(PercentCodingTest, DecodeUriEncodedKeepsTheEscapesOfCharactersALinkKeeps) {
    const struct {
        QString text;
        std::optional<QString> decoded;
    } cases[] = {
        {QStringLiteral("a%20b?q=%C3%BC&x=a%26b%2F%41"), QStringLiteral("a b?q=ü&x=a%26b%2F%41")},
        {QStringLiteral("%e2%82%ac%3d%F0%9F%98%80%7e"), QStringLiteral("€%3d😀%7e")},
        {QStringLiteral("%EF%BB%BFx"), QStringLiteral("\uFEFFx")},
        {QStringLiteral("%25%22"), QStringLiteral("%\"")},
        {QStringLiteral("%2"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PercentCoding::decodeUriEncoded(c.text), c.decoded) << c.text.toStdString();
    // A decoded byte order mark is kept as text by both decoders, not dropped.
    EXPECT_EQ(PercentCoding::decode(u"%EF%BB%BFx"), QStringLiteral("\uFEFFx"));
}

}  // namespace
