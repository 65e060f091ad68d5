/*
 * Tests the two contact action services: one takes MeCard-style ContactCode records and the other
 * VCardCode records. Each service asks the permission service, maps the record onto a
 * DeviceContact and hands it to a ContactsStore. Most tests use a recording store and compare the
 * DeviceContact it received. The last two write through VCardContactsStore into a temporary folder
 * and read the file back with VCardReader. The fixture's permissions, error log, store and
 * callbacks are shared by every save in a test, so counts add up across calls.
 */
#include "domain/codes/contact_code.h"
#include "domain/codes/vcard_code.h"
#include "fakes/fixed_permission_service.h"
#include "fakes/recording_code_action_callbacks.h"
#include "fakes/recording_contacts_store.h"
#include "fakes/recording_error_log.h"
#include "infrastructure/actions/device_contacts_qr_code_contact_action_service.h"
#include "infrastructure/actions/device_contacts_qr_code_vcard_action_service.h"
#include "infrastructure/parsing/vcard/vcard_reader.h"
#include "infrastructure/parsing/zxing_contact_code_parser.h"
#include "platform/contacts/vcard_contacts_store.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

const CodeObjectCommon common{Uuid(QStringLiteral("a3c1a2f0-0000-11ef-8000-000000000007")), EncodingType::qr};

// Only the names are set, so a naming test sees nothing but the name fields.
std::shared_ptr<const ContactCode> meCard(std::optional<QStringList> names) {
    ContactCode::Fields fields;
    fields.names = std::move(names);
    return std::make_shared<ContactCode>(common, fields);
}

// Wraps a value in a shared pointer to const, the form that VCardCode's entry lists hold.
template <class Entry>
std::shared_ptr<const Entry> entry(Entry value) {
    return std::make_shared<const Entry>(std::move(value));
}

std::shared_ptr<const VCardCode> vCard() {
    VCardAddress home;
    home.street = QStringLiteral("Calle Mayor 1");
    home.city = QStringLiteral("Madrid");
    home.country = QStringLiteral("Spain");
    VCardCode::Fields fields;
    fields.firstName = QStringLiteral("Ana");
    fields.lastName = QStringLiteral("García");
    fields.nickname = QStringLiteral("Anita");
    // A phone and an email with no value are included so the mapping has to drop them, leaving one
    // phone and one email.
    fields.phoneNumbers = VCardCode::Phones{entry(VCardPhone{QStringLiteral("+34 600"), QStringLiteral("WORK")}),
                                            entry(VCardPhone{std::nullopt, QStringLiteral("HOME")})};
    fields.emails = VCardCode::Emails{entry(VCardEmail{std::nullopt, std::nullopt}),
                                      entry(VCardEmail{QStringLiteral("ana@example.com"), std::nullopt})};
    fields.addresses = VCardCode::Addresses{entry(home)};
    fields.note = QStringLiteral("Met at the fair");
    fields.org = QStringLiteral("Acme");
    fields.jobTitle = QStringLiteral("Engineer");
    fields.birthday = DateTime::local(1990, 4, 5);
    fields.urls = QStringList{QStringLiteral("https://example.com")};
    return std::make_shared<VCardCode>(common, fields);
}

class DeviceContactsActionServicesTest : public testing::Test {
protected:
    // code is a BidimensionalCode, so a test can pass a record of the other type; store is a
    // parameter, so a test can swap in a file-backed store.
    template <class Service>
    void save(std::shared_ptr<const BidimensionalCode> code, std::shared_ptr<ContactsStore> store) {
        Service service(permissions, errorLog, std::move(store));
        test::waitFor(service.execute(std::move(code), callbacks.error(), callbacks.permissionDenied(),
                                      callbacks.success()));
    }
    void saveMeCard(std::shared_ptr<const ContactCode> code) {
        save<DeviceContactsQrCodeContactActionService>(std::move(code), contacts);
    }
    void saveVCard(std::shared_ptr<const VCardCode> code) {
        save<DeviceContactsQrCodeVCardActionService>(std::move(code), contacts);
    }

    // By default the permission service grants access; a test switches it off through granted.
    std::shared_ptr<test::FixedPermissionService> permissions = std::make_shared<test::FixedPermissionService>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<test::RecordingContactsStore> contacts = std::make_shared<test::RecordingContactsStore>();
    test::RecordingCodeActionCallbacks callbacks;
};

TEST_F(DeviceContactsActionServicesTest, AMeCardBecomesAContactWithEveryField) {
    ContactCode::Fields fields;
    fields.names = QStringList{QStringLiteral("Ana"), QStringLiteral("María"), QStringLiteral("López")};
    fields.pronunciation = QStringLiteral("ana");
    fields.phoneNumbers = QStringList{QStringLiteral("+34 600"), QStringLiteral("911")};
    fields.emails = QStringList{QStringLiteral("ana@example.com")};
    fields.addresses = QStringList{QStringLiteral("Calle Mayor 1, Madrid")};
    fields.note = QStringLiteral("Met at the fair");
    fields.org = QStringLiteral("Acme");
    fields.birthday = DateTime::local(1990, 4, 5);
    fields.urls = QStringList{QStringLiteral("https://example.com")};
    saveMeCard(std::make_shared<ContactCode>(common, fields));

    // The first name comes from the first entry and the last name from the last entry, so the
    // middle name 'María' is dropped, and so is the pronunciation. Phones go to mobilePhones,
    // emails to homeEmails and urls to homepages. The one address line becomes the formatted part
    // of a home address with every other part empty.
    DeviceContact expected;
    expected.firstName = QStringLiteral("Ana");
    expected.lastName = QStringLiteral("López");
    expected.mobilePhones = {QStringLiteral("+34 600"), QStringLiteral("911")};
    expected.homeEmails = {QStringLiteral("ana@example.com")};
    expected.homepages = {QStringLiteral("https://example.com")};
    expected.note = QStringLiteral("Met at the fair");
    expected.homeAddresses = {ContactAddress{QStringLiteral("Calle Mayor 1, Madrid"), {}, {}, {}, {}, {}}};
    expected.organization = QStringLiteral("Acme");
    // A MeCard birthday becomes an anniversary with month and day only: 1990-04-05 gives
    // ContactDate{nullopt, 4, 5}.
    expected.anniversary = ContactDate{std::nullopt, 4, 5};
    EXPECT_EQ(contacts->created, QList<DeviceContact>{expected});
    EXPECT_EQ(callbacks.successes, 1);
    EXPECT_TRUE(callbacks.errors.isEmpty());
    EXPECT_EQ(callbacks.permissionDenials, 0);
}

TEST_F(DeviceContactsActionServicesTest, AMeCardNamesTheContactByItsFirstAndLastNameEntries) {
    // Rows cover no names, an empty list, one name and two names. A single entry becomes the first
    // name only; a last name appears only when there are at least two entries.
    const struct {
        std::optional<QStringList> names;
        QString firstName;
        QString lastName;
    } cases[] = {
        {std::nullopt, {}, {}},
        {QStringList{}, {}, {}},
        {QStringList{QStringLiteral("Bo")}, QStringLiteral("Bo"), {}},
        {QStringList{QStringLiteral("Bo"), QStringLiteral("Li")}, QStringLiteral("Bo"), QStringLiteral("Li")},
    };
    for (const auto& row : cases)
        saveMeCard(meCard(row.names));

    // The store records contacts in save order, so each row's index matches its created index.
    ASSERT_EQ(contacts->created.size(), static_cast<qsizetype>(std::size(cases)));
    for (qsizetype index = 0; index < contacts->created.size(); ++index) {
        DeviceContact expected;
        expected.firstName = cases[index].firstName;
        expected.lastName = cases[index].lastName;
        EXPECT_EQ(contacts->created[index], expected) << index;
    }
}

TEST_F(DeviceContactsActionServicesTest, AVCardBecomesAContactWithoutItsEmptyEntries) {
    saveVCard(vCard());

    // Unlike the MeCard mapping, the VCard mapping keeps the nickname, the job title and the
    // birthday's year.
    DeviceContact expected;
    expected.firstName = QStringLiteral("Ana");
    expected.lastName = QStringLiteral("García");
    expected.nickname = QStringLiteral("Anita");
    expected.mobilePhones = {QStringLiteral("+34 600")};
    expected.homeEmails = {QStringLiteral("ana@example.com")};
    expected.homepages = {QStringLiteral("https://example.com")};
    expected.note = QStringLiteral("Met at the fair");
    // The formatted line joins five address parts with ', ', including the empty ones, which gives
    // 'Calle Mayor 1, , Madrid, , Spain'. Street, city and country are also carried in their own
    // fields.
    expected.homeAddresses = {ContactAddress{QStringLiteral("Calle Mayor 1, , Madrid, , Spain"),
                                             QStringLiteral("Calle Mayor 1"), QStringLiteral("Madrid"), QString(),
                                             QString(), QStringLiteral("Spain")}};
    expected.organization = QStringLiteral("Acme");
    expected.jobTitle = QStringLiteral("Engineer");
    expected.anniversary = ContactDate{1990, 4, 5};
    EXPECT_EQ(contacts->created, QList<DeviceContact>{expected});
    EXPECT_EQ(callbacks.successes, 1);
}

TEST_F(DeviceContactsActionServicesTest, WithoutContactsAccessNothingIsSavedAndTheRefusalIsReported) {
    // With access refused, both services must stop before touching the store and report only the
    // refusal.
    permissions->granted = false;
    saveMeCard(meCard(QStringList{QStringLiteral("Bo")}));
    saveVCard(vCard());

    EXPECT_TRUE(contacts->created.isEmpty());
    EXPECT_EQ(callbacks.permissionDenials, 2);
    EXPECT_EQ(callbacks.successes, 0);
    EXPECT_TRUE(callbacks.errors.isEmpty());
}

TEST_F(DeviceContactsActionServicesTest, AFailedWriteIsLoggedAndReportedAsAnError) {
    // Each failed write must be logged with the store's message and reported as an error without a
    // code, not as a permission refusal.
    contacts->writeFails = true;
    saveMeCard(meCard(QStringList{QStringLiteral("Bo")}));
    saveVCard(vCard());

    EXPECT_EQ(callbacks.errors, (QList<std::optional<int>>{std::nullopt, std::nullopt}));
    EXPECT_EQ(callbacks.successes, 0);
    EXPECT_EQ(callbacks.permissionDenials, 0);
    ASSERT_EQ(errorLog->errors.size(), 2);
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("disk full")));
}

TEST_F(DeviceContactsActionServicesTest, ARecordOfAnotherTypeIsIgnored) {
    // Each service is given the other service's record type. It must return without saving
    // anything and without calling any callback.
    save<DeviceContactsQrCodeContactActionService>(vCard(), contacts);
    save<DeviceContactsQrCodeVCardActionService>(meCard(QStringList{QStringLiteral("Bo")}), contacts);

    EXPECT_TRUE(contacts->created.isEmpty());
    EXPECT_TRUE(callbacks.nothingReported());
}

// "N:Doe,John" is read as the one name "John Doe": the saved card names him once.
TEST_F(DeviceContactsActionServicesTest, AScannedMeCardNameIsWrittenOnceToTheAddressBookFile) {
    const test::TempFolder folder;
    // The record comes from the real parser reading scanned text, so the test sees the names
    // exactly as a scan produces them.
    const auto scanned = std::dynamic_pointer_cast<const ContactCode>(test::waitFor(
        ZxingContactCodeParser().parse(QStringLiteral("MECARD:N:Doe,John;TEL:112;;"), CodeSymbologies::QR_CODE)));
    ASSERT_TRUE(scanned);
    save<DeviceContactsQrCodeContactActionService>(scanned, std::make_shared<VCardContactsStore>(folder.path()));

    // A single save into the new folder must produce exactly one file.
    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(folder.filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("\r\nFN:John Doe\r\n"))) << written.toStdString();
    EXPECT_EQ(written.count(QStringLiteral("John")), 2) << "once in N, once in FN: " << written.toStdString();
    const std::vector<VCardContact> read = VCardReader().read(written);
    ASSERT_EQ(read.size(), 1u);
    // Read back, the whole scanned name sits in the first name and the last name is empty.
    EXPECT_EQ(read.front().firstName, QStringLiteral("John Doe"));
    EXPECT_TRUE(read.front().lastName.isEmpty());
}

TEST_F(DeviceContactsActionServicesTest, ASavedVCardIsReadBackFromTheAddressBookFile) {
    const test::TempFolder folder;
    // This is the file round trip: the empty phone and email entries must not be written, and org
    // and note come back as company and notes.
    save<DeviceContactsQrCodeVCardActionService>(vCard(), std::make_shared<VCardContactsStore>(folder.path()));

    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(folder.filePath(files.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<VCardContact> read = VCardReader().read(QString::fromUtf8(file.readAll()));
    ASSERT_EQ(read.size(), 1u);
    const VCardContact& contact = read.front();
    EXPECT_EQ(contact.firstName, QStringLiteral("Ana"));
    EXPECT_EQ(contact.lastName, QStringLiteral("García"));
    EXPECT_EQ(contact.nickname, QStringLiteral("Anita"));
    ASSERT_EQ(contact.phones.size(), 1u);
    EXPECT_EQ(contact.phones.front().value, QStringLiteral("+34 600"));
    ASSERT_EQ(contact.emails.size(), 1u);
    EXPECT_EQ(contact.emails.front().value, QStringLiteral("ana@example.com"));
    ASSERT_EQ(contact.addresses.size(), 1u);
    EXPECT_EQ(contact.addresses.front().street, QStringLiteral("Calle Mayor 1"));
    EXPECT_EQ(contact.addresses.front().city, QStringLiteral("Madrid"));
    EXPECT_EQ(contact.addresses.front().country, QStringLiteral("Spain"));
    EXPECT_EQ(contact.company, QStringLiteral("Acme"));
    EXPECT_EQ(contact.jobTitle, QStringLiteral("Engineer"));
    EXPECT_EQ(contact.websites, QStringList{QStringLiteral("https://example.com")});
    EXPECT_EQ(contact.notes, QStringList{QStringLiteral("Met at the fair")});
    EXPECT_EQ(callbacks.successes, 1);
}

}  // namespace
