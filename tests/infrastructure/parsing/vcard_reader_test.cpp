#include "infrastructure/parsing/vcard/vcard_reader.h"

#include <gtest/gtest.h>

namespace {

QString noteOf(const QString& card) {
    const auto contacts = VCardReader().read(card);
    return contacts.size() == 1 && contacts.front().notes.size() == 1 ? contacts.front().notes.first()
                                                                      : QStringLiteral("<no single note>");
}

TEST(VCardReaderTest, UndoesEveryKindOfFold) {
    const struct {
        const char* card;
        const char* note;
    } cases[] = {
        {"BEGIN:VCARD\r\nNOTE:one\r\n two\r\n\tthree\r\nEND:VCARD", "onetwothree"},
        {"BEGIN:VCARD\rNOTE:one\r two\nEND:VCARD", "onetwo"},
        // Soft breaks of a quoted-printable value, with the decoding after the joins.
        {"BEGIN:VCARD\nNOTE;ENCODING=QUOTED-PRINTABLE:caf=C3=\n=A9 =\r\nbar=\rbaz\nEND:VCARD", "café barbaz"},
        // The marker itself may be folded.
        {"BEGIN:VCARD\nNOTE;ENCODING=QUOTED-\n PRINTABLE:a=\nb\nEND:VCARD", "ab"},
        // Without the marker a trailing "=" is part of the value.
        {"BEGIN:VCARD\nNOTE:a=\nEND:VCARD", "a="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(noteOf(QString::fromUtf8(c.card)), QString::fromUtf8(c.note)) << c.card;
}

TEST(VCardReaderTest, AManyTimesFoldedValueIsReadWhole) {
    QString card = QStringLiteral("BEGIN:VCARD\r\nNOTE;ENCODING=QUOTED-PRINTABLE:");
    QString expected;
    for (int i = 0; i < 20000; ++i) {
        card += QStringLiteral("ab=\r\n");
        expected += QStringLiteral("ab");
    }
    card += QStringLiteral("c\r\nEND:VCARD\r\n");
    EXPECT_EQ(noteOf(card), expected + QLatin1Char('c'));
}

}  // namespace
