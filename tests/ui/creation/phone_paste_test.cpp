/*
 * Tests how phone-number fields on the code-creation forms treat pasted and typed text, and what
 * number the created code then carries. PhonePasteTest adds helpers over the creation fixture: one
 * finds a field's inner text entry, one reads its shown calling code, one pastes through the
 * system clipboard with Ctrl+V, and one taps Create and reads back the stored record. The WhatsApp
 * and vCard phone fields keep digits only and may switch country from a leading calling code. The
 * Phone and SMS forms keep a text number that drops other characters. Each case opens its form,
 * acts on it, then checks the field text, caret, country, error key or the created payload.
 */
#include "code_creation_fixture.h"

#include "domain/codes/phone_code.h"
#include "domain/codes/sms_code.h"
#include "domain/codes/whatsapp_code.h"
#include "domain/creation/forms/phone_numbers.h"
#include "ui/flows/drawn_check.h"
#include "ui/widgets/text_entry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using test::CodeCreationTest;

class PhonePasteTest : public CodeCreationTest {
protected:
    // The field item exposes its editable text entry through its "input" property; every text,
    // caret and selection check goes through that inner item rather than the field wrapper.
    QQuickItem* input(const QString& field) const { return item(field)->property("input").value<QQuickItem*>(); }
    // Besides returning the label text, this fails the test if the "phoneCallingCode" child is
    // missing or not drawn and usable; a missing child yields an empty string, so the caller's
    // comparison fails instead of dereferencing null.
    QString callingCodeShown(const QString& field) const {
        auto* shown = item(field)->findChild<QQuickItem*>(QStringLiteral("phoneCallingCode"));
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), shown));
        return shown ? shown->property("text").toString() : QString();
    }
    void paste(const QString& field, const QString& clipboard) {
        // Clicking only when the entry lacks focus leaves a selection set by the caller in place;
        // a click on an already focused entry could move the caret and undo it.
        if (!input(field)->hasActiveFocus())
            harness.click(input(field));
        // The text goes through the real system clipboard, so the paste follows the same path as a
        // user's Ctrl+V.
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(harness.window(), Qt::Key_V, Qt::ControlModifier);
        settle();
    }
    // The record that Create stored, or none when no result opened.
    std::shared_ptr<const CodeObject> createRecord() {
        // Create may be refused, for example when the number is invalid; then no result screen
        // opens and null is returned.
        tapCreate();
        if (!resultShown())
            return nullptr;
        // The record is read back by the id of the code object shown on the result screen, waiting
        // for the asynchronous read to finish.
        auto stored = test::waitFor(locator.get<CreateRecordRepository>()->read(shownResult().codeObjectView->id()));
        // Popping the result screen off the router returns to the form, so a later step or case
        // does not start on the result screen.
        AppRouter::instance().pop();
        return stored;
    }
    // The content of the record that Create stored, or the empty text when no result opened.
    QString create() {
        const auto stored = createRecord();
        return stored ? stored->message() : QString();
    }
    void select(QQuickItem* field, int start, int end) {
        // Calls the entry's "select" method; the cases also pass a start greater than the end, as
        // in (10, 0), which selects the same ten characters.
        QMetaObject::invokeMethod(field, "select", Q_ARG(int, start), Q_ARG(int, end));
    }
};

// The phone field's number holds digits; a paste that does not replace all of it puts its digits
// at the caret, and only one that replaces all of it may change the country.
TEST_F(PhonePasteTest, OnlyAPasteThatReplacesTheWholeNumberChangesTheCountry) {
    // The entry's capacity bounds how many digits a paste may add; nearlyFull leaves room for
    // exactly 3, so pasting "+33 6 12" keeps only "336".
    const int capacity = TextEntry::capacity(0);
    const QString nearlyFull(capacity - 3, u'1');
    struct Case {
        QString country, number;
        int selectionStart, selectionEnd;
        QString pasted, shown, shownCountry, error;
    };
    const QString fr = QStringLiteral("FR");
    const QString mobile = QStringLiteral("0612345678");
    const QString badNumber = QStringLiteral("bad_phone_number_validation");
    const Case cases[] = {
        {fr, mobile, 10, 10, QStringLiteral("0033"), QStringLiteral("06123456780033"), fr, {}},
        {fr, mobile, 0, 0, QStringLiteral("+44 20 7946 0958"), QStringLiteral("4420794609580612345678"), fr, {}},
        {fr, mobile, 2, 6, QStringLiteral("+49 30"), QStringLiteral("0649305678"), fr, {}},
        {fr, mobile, 4, 4, QStringLiteral("no digits"), mobile, fr, {}},
        {fr, nearlyFull, capacity - 3, capacity - 3, QStringLiteral("+33 6 12"), nearlyFull + QStringLiteral("336"), fr, {}},
        // All of it selected, or nothing there: the calling code picks the country.
        {fr, mobile, 0, 10, QStringLiteral("+44 20 7946 0958"), QStringLiteral("2079460958"), QStringLiteral("GB"), {}},
        {fr, mobile, 10, 0, QStringLiteral("0049 30 123456"), QStringLiteral("30123456"), QStringLiteral("DE"), {}},
        {fr, mobile, 0, 10, QStringLiteral("+999 123 456"), QStringLiteral("999123456"), fr, badNumber},
        // Digits of any script, beyond the Basic Multilingual Plane too, count as ASCII digits.
        {fr, {}, 0, 0, QStringLiteral("𝟎𝟔 𝟏𝟐 𝟑𝟒 𝟓𝟔 𝟕𝟖"), mobile, fr, {}},
        {QStringLiteral("US"), {}, 0, 0, QStringLiteral("+𝟯𝟯 𝟲 12 34 56 78"), QStringLiteral("612345678"), fr, {}},
        {fr, QStringLiteral("06"), 2, 2, QStringLiteral("١٢ ٣٤ ٥٦ 𞥗𞥘"), mobile, fr, {}},
    };
    for (const Case& c : cases) {
        // Only the first 12 characters of the starting number go into the trace, so the
        // near-capacity case does not flood the output.
        SCOPED_TRACE((c.number.left(12) + QStringLiteral(" ← ") + c.pasted).toStdString());
        ASSERT_TRUE(openCreation(CodeObjectDataType::whatsapp));
        const QString field = QStringLiteral("whatsapp_phone");
        FormControl& phone = control(QStringLiteral("phone"));
        phone.setPhone(c.country, c.number);
        // Focus comes first so that paste() skips its own click and the selection set on the next
        // line stays in effect.
        harness.click(input(field));
        select(input(field), c.selectionStart, c.selectionEnd);
        paste(field, c.pasted);

        EXPECT_EQ(input(field)->property("text").toString(), c.shown);
        EXPECT_EQ(phone.phoneCountry(), c.shownCountry);
        // The shown calling code must match the expected country: "+" followed by that country's
        // code from PhoneNumbers.
        EXPECT_EQ(callingCodeShown(field), QLatin1Char('+') + QString::number(PhoneNumbers::callingCode(c.shownCountry)));
        EXPECT_EQ(phone.shownErrorKey(), c.error);
        // The caret ends after the inserted digits, in the same place relative to the untouched
        // tail. For selection 2..6 of "0612345678" showing "0649305678": 10 - (10 - 6) = 6. When
        // the error is shown, the caret is expected at the end of the text instead.
        const qsizetype caret = c.shown.size() - (c.number.size() - std::max(c.selectionStart, c.selectionEnd));
        EXPECT_EQ(input(field)->property("cursorPosition").toInt(), c.error.isEmpty() ? caret : c.shown.size());
    }
}

// The Phone and SMS forms write their number as text, which takes white space, ASCII digits, "*",
// "#" and "+": other keys type nothing.
TEST_F(PhonePasteTest, TheNumberWrittenAsTextTakesOnlyWhatItsCheckAcceptsFromTheKeys) {
    struct Case {
        CodeObjectDataType type;
        QString field, typed, shown;
    };
    const QString phoneField = QStringLiteral("phone_number");
    const QString smsField = QStringLiteral("sms_number");
    const Case cases[] = {
        {CodeObjectDataType::phoneNumber, phoneField, QStringLiteral("+33 abc(6)-1.2#*;x"), QStringLiteral("+33 612#*")},
        {CodeObjectDataType::sms, smsField, QStringLiteral("+33 abc(6)-1.2#*;x"), QStringLiteral("+33 612#*")},
        {CodeObjectDataType::phoneNumber, phoneField, QStringLiteral("٣5é/ 6"), QStringLiteral("5 6")},
        {CodeObjectDataType::sms, smsField, QStringLiteral("*100#"), QStringLiteral("*100#")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(openCreation(c.type));
        harness.click(input(c.field));
        harness.typeText(c.typed);
        EXPECT_EQ(input(c.field)->property("text").toString(), c.shown);
        // The form's "number" control must hold exactly what the entry shows, so the filter runs
        // before the value reaches the form.
        EXPECT_EQ(control(QStringLiteral("number")).text(), c.shown);
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), input(c.field)));
        // Shortcuts still act: all selected, then replaced.
        QTest::keyClick(harness.window(), Qt::Key_A, Qt::ControlModifier);
        harness.typeText(QStringLiteral("7"));
        EXPECT_EQ(input(c.field)->property("text").toString(), QStringLiteral("7"));
    }
}

// A paste into the number written as text keeps its number; the created code dials it without
// the spaces that make it readable.
TEST_F(PhonePasteTest, APasteIntoTheNumberWrittenAsTextKeepsItsNumberAndTheCodeDialsIt) {
    struct Case {
        CodeObjectDataType type;
        QString typed;
        int caret;
        QString pasted, shown, payload;
    };
    const auto phone = CodeObjectDataType::phoneNumber;
    const auto sms = CodeObjectDataType::sms;
    const Case cases[] = {
        {phone, {}, 0, QStringLiteral("+33 6 12 34 56 78"), QStringLiteral("+33 6 12 34 56 78"), QStringLiteral("tel:+33612345678")},
        {sms, {}, 0, QStringLiteral("+33 6 12 34 56 78"), QStringLiteral("+33 6 12 34 56 78"), QStringLiteral("SMSTO:+33612345678:")},
        {sms, {}, 0, QStringLiteral("+44 (0)20 7946-0958"), QStringLiteral("+44 20 79460958"), QStringLiteral("SMSTO:+442079460958:")},
        {phone, {}, 0, QStringLiteral("(555) 010-9999"), QStringLiteral("555 0109999"), QStringLiteral("tel:5550109999")},
        {phone, {}, 0, QStringLiteral("Tel.\t𝟎𝟔.𝟏𝟐.𝟑𝟒.𝟓𝟔.𝟕𝟖 (mobile)"), QStringLiteral("0612345678"), QStringLiteral("tel:0612345678")},
        {sms, QStringLiteral("0678"), 2, QStringLiteral(" 12 34-56\n"), QStringLiteral("0612 345678"), QStringLiteral("SMSTO:0612345678:")},
        {phone, {}, 0, QStringLiteral("*#06#"), QStringLiteral("*#06#"), QStringLiteral("tel:*#06#")},
        // Typed spaces do not reach the link either.
        {phone, QStringLiteral(" 06 12 34 56 78 "), 0, {}, QStringLiteral(" 06 12 34 56 78 "), QStringLiteral("tel:0612345678")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.toStdString());
        ASSERT_TRUE(openCreation(c.type));
        const QString field = c.type == phone ? QStringLiteral("phone_number") : QStringLiteral("sms_number");
        harness.click(input(field));
        harness.typeText(c.typed);
        // An empty paste means the case checks typed text alone, as in the last case with spaces
        // at both ends.
        if (!c.pasted.isEmpty()) {
            // A collapsed selection places the caret; with "0678" typed and caret 2, the filtered
            // paste lands between "06" and "78", giving "0612 345678".
            select(input(field), c.caret, c.caret);
            paste(field, c.pasted);
        }
        EXPECT_EQ(input(field)->property("text").toString(), c.shown);
        const auto created = createRecord();
        // With no record there is nothing to inspect, so the failure is recorded and the loop
        // moves on rather than dereferencing null.
        if (!created) {
            ADD_FAILURE() << "no code created";
            continue;
        }
        EXPECT_EQ(created->message(), c.payload);
        // The dialled number is the payload after its first colon, with colons removed:
        // "SMSTO:+33612345678:" gives "+33612345678", and "tel:*#06#" gives "*#06#".
        const QString dialled = c.payload.mid(c.payload.indexOf(u':') + 1).remove(u':');
        // Only SMS and Phone codes are created in these cases, so anything that is not an SmsCode
        // is read as a PhoneCode.
        if (const auto* text = dynamic_cast<const SmsCode*>(created.get()))
            EXPECT_EQ(text->numbers(), QStringList{dialled});
        else
            EXPECT_EQ(static_cast<const PhoneCode&>(*created).phoneNumber(), dialled);
    }
}

// A paste keeps its digits; a "+" or "00" and a calling code in front pick that code's country.
TEST_F(PhonePasteTest, APastedNumberKeepsItsDigitsAndItsCallingCodePicksTheCountry) {
    // The 10,000-digit case expects the number cut to this capacity, with the "+44" prefix still
    // choosing GB.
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
        // Each case starts from an empty number in its own start country, so the paste alone
        // decides what the field holds.
        phone.setPhone(c.startCountry, {});
        harness.click(input(field));
        harness.typeText(c.typed);
        paste(field, c.pasted);

        EXPECT_EQ(input(field)->property("text").toString(), c.number);
        // After a paste, the caret is expected at the end of the kept number.
        EXPECT_EQ(input(field)->property("cursorPosition").toInt(), c.number.size());
        EXPECT_TRUE(test::drawnAndUsable(harness.window(), input(field)));
        EXPECT_EQ(phone.phoneCountry(), c.country);
        EXPECT_EQ(callingCodeShown(field), c.callingCode);
        // Only the "+999" case, a calling code no country has, expects the validation error key to
        // show.
        if (c.pasted.startsWith(QLatin1String("+999"))) {
            EXPECT_EQ(phone.shownErrorKey(), QStringLiteral("bad_phone_number_validation"));
        }
        // An empty stored value marks a number that must not be accepted: the form is expected to
        // be invalid instead of producing a code.
        if (!c.stored.isEmpty()) {
            // The created WhatsApp payload is the code type's prefix followed by the full
            // international number.
            EXPECT_EQ(create(), WhatsappCode::prefix + c.stored);
            continue;
        }
        EXPECT_FALSE(formView()->form()->valid());
        // A key that is no digit still types nothing.
        harness.typeText(QStringLiteral("+a "));
        EXPECT_EQ(input(field)->property("text").toString(), c.number);
    }
}

// A paste with a calling code into the vCard phone field is split the same way: the digits without
// "+33" stay in the field, and the created card carries the full number on its TEL;CELL line.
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
