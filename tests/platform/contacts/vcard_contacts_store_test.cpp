/*
 * Tests VCardContactsStore, which writes each DeviceContact as its own vCard 3.0 file in a folder
 * it makes. The fixture points the store at a "book" subfolder of a temporary folder.
 * writeAndReadBack creates one contact, waits for the asynchronous result, and returns the one
 * stored file's logical lines through readLines, which also enforces CRLF endings, no blank lines
 * and the 75-byte fold limit. The cases cover field mapping, escaping of text that could add
 * properties, folding of multibyte text, partial addresses and dates, file permissions, and
 * failure when the folder cannot be made.
 */
#include "platform/contacts/vcard_contacts_store.h"
#include "platform/files/file_write_exception.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The file's logical lines: folded lines joined again, CRLF line ends required.
QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    // The file must end with CRLF and contain no empty line between properties.
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_FALSE(text.contains("\r\n\r\n"));
    // Splitting on LF leaves the CR at the end of each piece, hence 76: at most 75 content bytes
    // plus the CR. The empty piece after the final LF passes trivially.
    for (const QByteArray& physical : text.split('\n'))
        EXPECT_LE(physical.size(), 76) << physical.constData();  // 75 bytes and the CR
    // Unfolding removes each CRLF followed by one space at byte level, before UTF-8 decoding.
    // SkipEmptyParts then drops the empty piece after the last CRLF.
    return QString::fromUtf8(QByteArray(text).replace("\r\n ", "")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

DeviceContact named(const QString& firstName) {
    DeviceContact contact;
    contact.firstName = firstName;
    return contact;
}

class VCardContactsStoreTest : public testing::Test {
protected:
    // Only files are listed, so subfolders the store might make are not counted as contacts.
    QStringList storedFiles() const { return QDir(folder.filePath(QStringLiteral("book"))).entryList(QDir::Files); }

    QStringList writeAndReadBack(const DeviceContact& contact) {
        // waitFor blocks until the asynchronous create finishes. The failure test further down
        // shows it rethrows a failed creation.
        test::waitFor(store.create(contact));
        const QStringList files = storedFiles();
        EXPECT_EQ(files.size(), 1);
        // An empty list is returned when no file exists, so the test fails on the count above
        // rather than on first().
        return files.isEmpty() ? QStringList() : readLines(folder.filePath(QStringLiteral("book/") + files.first()));
    }

    test::TempFolder folder;
    // Declared after folder because members are built in declaration order, so the temporary
    // folder exists before the store is given its path.
    VCardContactsStore store{folder.filePath(QStringLiteral("book"))};
};

TEST_F(VCardContactsStoreTest, WritesEveryFieldAsAVCard30File) {
    DeviceContact contact;
    contact.firstName = QStringLiteral("Ana");
    contact.lastName = QStringLiteral("García");
    contact.nickname = QStringLiteral("Anita");
    contact.mobilePhones = {QStringLiteral("+34 600 000 000"), QStringLiteral("911")};
    contact.homeEmails = {QStringLiteral("ana@example.com")};
    contact.homepages = {QStringLiteral("https://example.com/a,b")};
    contact.note = QStringLiteral("Met at the fair");
    // The first string becomes the LABEL text. The rest fill ADR's street, locality, region,
    // postal code and country slots in that order, as the expected lines below show.
    contact.homeAddresses = {{QStringLiteral("Calle Mayor 1, 28013, Madrid, , Spain"), QStringLiteral("Calle Mayor 1"),
                              QStringLiteral("Madrid"), QString(), QStringLiteral("28013"), QStringLiteral("Spain")}};
    contact.organization = QStringLiteral("Acme");
    contact.jobTitle = QStringLiteral("Engineer");
    contact.anniversary = ContactDate{1990, 4, 5};

    // List equality compares positions, so this also fixes the order of properties. N is
    // family;given;additional;prefix;suffix, and FN joins first and last name with a space. Commas
    // in the URL stay as they are, while LABEL escapes them.
    EXPECT_EQ(writeAndReadBack(contact),
              (QStringList{
                  QStringLiteral("BEGIN:VCARD"),
                  QStringLiteral("VERSION:3.0"),
                  QStringLiteral("N:García;Ana;;;"),
                  QStringLiteral("FN:Ana García"),
                  QStringLiteral("NICKNAME:Anita"),
                  QStringLiteral("TEL;TYPE=CELL:+34 600 000 000"),
                  QStringLiteral("TEL;TYPE=CELL:911"),
                  QStringLiteral("EMAIL;TYPE=INTERNET,HOME:ana@example.com"),
                  QStringLiteral("URL:https://example.com/a,b"),
                  QStringLiteral("NOTE:Met at the fair"),
                  QStringLiteral("ADR;TYPE=HOME:;;Calle Mayor 1;Madrid;;28013;Spain"),
                  QStringLiteral("LABEL;TYPE=HOME:Calle Mayor 1\\, 28013\\, Madrid\\, \\, Spain"),
                  QStringLiteral("ORG:Acme"),
                  QStringLiteral("TITLE:Engineer"),
                  QStringLiteral("X-ANNIVERSARY:1990-04-05"),
                  QStringLiteral("END:VCARD"),
              }));
}

TEST_F(VCardContactsStoreTest, OutsideTextCannotAddPropertiesOrBreakTheStructure) {
    DeviceContact contact;
    // A semicolon would otherwise split N into extra components.
    contact.firstName = QStringLiteral("A;B");
    // Both LF and CRLF, a fake END/BEGIN pair and a trailing backslash all try to end the card
    // early or corrupt escaping.
    contact.note = QStringLiteral("line one\nEND:VCARD\r\nBEGIN:VCARD\\");
    contact.homepages = {QStringLiteral("https://example.com/\r\nNOTE:injected")};

    const QStringList lines = writeAndReadBack(contact);
    EXPECT_TRUE(lines.contains(QStringLiteral("N:;A\\;B;;;")));
    // Both kinds of line break become the two characters \n, and the backslash is doubled.
    EXPECT_TRUE(lines.contains(QStringLiteral("NOTE:line one\\nEND:VCARD\\nBEGIN:VCARD\\\\")));
    // The URL's CR and LF are percent-encoded instead of backslash-escaped, so no NOTE property
    // appears.
    EXPECT_TRUE(lines.contains(QStringLiteral("URL:https://example.com/%0D%0ANOTE:injected")));
    // One END:VCARD proves the note's text did not close the card.
    EXPECT_EQ(lines.count(QStringLiteral("END:VCARD")), 1);
}

TEST_F(VCardContactsStoreTest, LongLinesAreFoldedBetweenCharactersAndReadBackWhole) {
    DeviceContact contact;
    // 40 two-byte plus 10 three-byte characters are 110 bytes; with "NOTE:" the line is 115 bytes,
    // so it must fold at least once and still read back whole.
    contact.note = QString(40, QChar(0x00E9)) + QString(10, QChar(0x4E2D));  // 2- and 3-byte characters

    const QStringList lines = writeAndReadBack(contact);
    EXPECT_TRUE(lines.contains(QStringLiteral("NOTE:") + contact.note));
}

TEST_F(VCardContactsStoreTest, ContactsWithOnlyAnAddressTextOrADayKeepThem) {
    DeviceContact contact;
    contact.firstName = QStringLiteral("Bo");
    contact.lastName = QStringLiteral("Bo");
    contact.homeAddresses = {{QStringLiteral("1 Main St, Springfield"), {}, {}, {}, {}, {}}};
    contact.anniversary = ContactDate{std::nullopt, 12, 31};

    const QStringList lines = writeAndReadBack(contact);
    // With only the formatted text given, it fills ADR's street slot, with its comma escaped.
    EXPECT_TRUE(lines.contains(QStringLiteral("ADR;TYPE=HOME:;;1 Main St\\, Springfield;;;;")));
    // A date without a year is written as --MM-DD.
    EXPECT_TRUE(lines.contains(QStringLiteral("X-ANNIVERSARY:--12-31")));
    // filter matches any line containing NOTE, so an empty note produces no NOTE property at all.
    EXPECT_FALSE(lines.filter(QStringLiteral("NOTE")).size());
}

TEST_F(VCardContactsStoreTest, EachContactIsItsOwnFileReadableByTheUserOnly) {
    test::waitFor(store.create(named(QStringLiteral("One"))));
    test::waitFor(store.create(named(QStringLiteral("Two"))));

    const QStringList files = storedFiles();
    ASSERT_EQ(files.size(), 2);
    for (const QString& name : files) {
        EXPECT_TRUE(name.endsWith(QStringLiteral(".vcf")));
        const QFileInfo info(folder.filePath(QStringLiteral("book/") + name));
        // All group and other read and write bits must be clear on every stored contact file.
        EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                        QFileDevice::WriteOther),
                  QFileDevice::Permissions());
    }
}

TEST_F(VCardContactsStoreTest, AFolderThatCannotBeMadeFailsTheCreation) {
    // A regular file named "taken" prevents making the folder taken/book, so create fails through
    // waitFor with FileWriteException.
    QFile blocker(folder.filePath(QStringLiteral("taken")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    VCardContactsStore blocked(folder.filePath(QStringLiteral("taken/book")));
    EXPECT_THROW(test::waitFor(blocked.create(named(QStringLiteral("One")))), FileWriteException);
}

}  // namespace
