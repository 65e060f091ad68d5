#include "code_creation_fixture.h"

#include "domain/codes/whatsapp_code.h"
#include "ui/flows/drawn_check.h"
#include "ui/widgets/text_entry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using test::CodeCreationTest;

class PhonePasteTest : public CodeCreationTest {
protected:
    QQuickItem* input(const QString& field) const { return item(field)->property("input").value<QQuickItem*>(); }
    QString callingCodeShown(const QString& field) const {
        auto* shown = item(field)->findChild<QQuickItem*>(QStringLiteral("phoneCallingCode"));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), shown));
        return shown ? shown->property("text").toString() : QString();
    }
    void paste(const QString& field, const QString& clipboard) {
        harness.click(input(field));
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(harness.window(), Qt::Key_V, Qt::ControlModifier);
        settle();
    }
    // The content of the record that Create stored, or the empty text when no result opened.
    QString create() {
        tapCreate();
        if (!resultShown())
            return {};
        const auto stored = test::waitFor(locator.get<CreateRecordRepository>()->read(shownResult().codeObjectView->id()));
        AppRouter::instance().pop();
        return stored ? stored->message() : QString();
    }
};

// A paste keeps its digits; a "+" or "00" and a calling code in front pick that code's country.
TEST_F(PhonePasteTest, APastedNumberKeepsItsDigitsAndItsCallingCodePicksTheCountry) {
    const int capacity = TextEntry::capacity(0);
    struct Case {
        // `stored`: the number the created code carries, empty where the number is no valid one.
        QString startCountry, typed, pasted, country, number, callingCode, stored;
    };
    const Case cases[] = {
        {QStringLiteral("US"), {}, QStringLiteral("+33 6 12 34 56 78"), QStringLiteral("FR"), QStringLiteral("612345678"),
         QStringLiteral("+33"), QStringLiteral("+33612345678")},
        {QStringLiteral("FR"), {}, QStringLiteral("01 23 45 67 89"), QStringLiteral("FR"), QStringLiteral("0123456789"),
         QStringLiteral("+33"), QStringLiteral("+33123456789")},
        {QStringLiteral("GB"), {}, QStringLiteral("+1 (201) 555-0123"), QStringLiteral("US"),
         QStringLiteral("2015550123"), QStringLiteral("+1"), QStringLiteral("+12015550123")},
        {QStringLiteral("FR"), {}, QStringLiteral("+1 (555) 010-9999"), QStringLiteral("US"),
         QStringLiteral("5550109999"), QStringLiteral("+1"), {}},
        {QStringLiteral("US"), {}, QStringLiteral("0049 30 123456"), QStringLiteral("DE"), QStringLiteral("30123456"),
         QStringLiteral("+49"), QStringLiteral("+4930123456")},
        {QStringLiteral("FR"), {}, QStringLiteral("Tel. 06-12-34 ab 56.78 (mobile)"), QStringLiteral("FR"),
         QStringLiteral("0612345678"), QStringLiteral("+33"), QStringLiteral("+33612345678")},
        // In place of nothing selected, after what was typed.
        {QStringLiteral("FR"), QStringLiteral("06"), QStringLiteral("12 34 56 78"), QStringLiteral("FR"),
         QStringLiteral("0612345678"), QStringLiteral("+33"), QStringLiteral("+33612345678")},
        {QStringLiteral("US"), {}, QStringLiteral("+44 ") + QString(10'000, u'7'), QStringLiteral("GB"),
         QString(capacity, u'7'), QStringLiteral("+44"), {}},
        // No country has this code: every digit stays, for the check to refuse at once.
        {QStringLiteral("FR"), {}, QStringLiteral("+999 123 456"), QStringLiteral("FR"), QStringLiteral("999123456"),
         QStringLiteral("+33"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.left(40).toStdString());
        ASSERT_TRUE(openCreation(CodeObjectDataType::whatsapp));
        const QString field = QStringLiteral("whatsapp_phone");
        FormControl& phone = control(QStringLiteral("phone"));
        phone.setPhone(c.startCountry, {});
        harness.click(input(field));
        harness.typeText(c.typed);
        paste(field, c.pasted);

        EXPECT_EQ(input(field)->property("text").toString(), c.number);
        EXPECT_EQ(input(field)->property("cursorPosition").toInt(), c.number.size());
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), input(field)));
        EXPECT_EQ(phone.phoneCountry(), c.country);
        EXPECT_EQ(callingCodeShown(field), c.callingCode);
        if (c.pasted.startsWith(QLatin1String("+999"))) {
            EXPECT_EQ(phone.shownErrorKey(), QStringLiteral("bad_phone_number_validation"));
        }
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(create(), WhatsappCode::prefix + c.stored);
            continue;
        }
        EXPECT_FALSE(formView()->form()->valid());
        // A key that is no digit still types nothing.
        harness.typeText(QStringLiteral("+a "));
        EXPECT_EQ(input(field)->property("text").toString(), c.number);
    }
}

TEST_F(PhonePasteTest, AVCardCarriesAPastedInternationalNumber) {
    ASSERT_TRUE(openCreation(CodeObjectDataType::vcard));
    const QString field = QStringLiteral("vcard_phoneNumber");
    control(QStringLiteral("phoneNumber")).setPhone(QStringLiteral("US"), {});
    paste(field, QStringLiteral("+33 6 12 34 56 78"));
    EXPECT_EQ(input(field)->property("text").toString(), QStringLiteral("612345678"));
    EXPECT_EQ(callingCodeShown(field), QStringLiteral("+33"));
    EXPECT_TRUE(create().contains(QStringLiteral("TEL;CELL:+33612345678")));
}

}  // namespace
