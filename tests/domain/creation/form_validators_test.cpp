/*
 * Tests FormValidators one rule at a time. A rule returns an ErrorMap that is empty when the value
 * passes, and otherwise maps an error key to a detail value. keysOf flattens that map to its list
 * of keys, and expectRule wraps each text in a FormValue and expects either no keys or exactly the
 * rule's one key. Rules that span fields take a function that looks up a FormValue by field name.
 */
#include "domain/creation/forms/form_validators.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace FV = FormValidators;

// A passing value yields no map, which shows here as an empty list.
QStringList keysOf(const FV::ErrorMap& errors) { return errors ? errors->keys() : QStringList(); }

struct Case {
    const char16_t* text;
    bool passes;
};

void expectRule(FV::ErrorMap (*rule)(const FormValue&), const QString& key, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const FV::ErrorMap errors = rule(FormValue(text));
        EXPECT_EQ(keysOf(errors), c.passes ? QStringList() : QStringList{key}) << text.toStdString();
    }
}

TEST(FormValidatorsTest, RequiredRefusesBlankTextsAndEmptyPhoneNumbers) {
    EXPECT_TRUE(FV::requiredValidator(FormValue()).has_value());
    EXPECT_TRUE(FV::requiredValidator(FormValue(QStringLiteral(" \t\n"))).has_value());
    EXPECT_TRUE(
        FV::requiredValidator(FormValue(PhoneNumberValue{QStringLiteral("US"), QStringLiteral("  ")})).has_value());
    EXPECT_FALSE(FV::requiredValidator(FormValue(QStringLiteral(" a "))).has_value());
    // A boolean counts as filled in, even when it is false.
    EXPECT_FALSE(FV::requiredValidator(FormValue(false)).has_value());
    // The detail for required is a map with the single entry required: true.
    EXPECT_EQ(*FV::requiredValidator(FormValue(QString())), (ValueMap{{QStringLiteral("required"), true}}));
}

TEST(FormValidatorsTest, FullUrlRule) {
    // Empty text passes, which leaves emptiness to the required rule. Top-level domains take 2 to
    // 5 letters, so museum fails and store passes. The scheme must be lowercase, a query must
    // follow a slash and a port has at most five digits. A space in the path passes but a newline
    // does not.
    expectRule(FV::urlFullValidator, QStringLiteral("malformed_url_validation"),
               {{u"https://www.example.com/path?query=1", true},
                {u"http://example.co.uk", true},
                {u"example.com:8080/a b", true},
                {u"my-site.example.museum", false},
                {u"my-site.example.store", true},
                {u"", true},
                {u"HTTPS://example.com", false},
                {u"https://example.com?query=1", false},
                {u"https://localhost", false},
                {u"http://192.168.0.1", false},
                {u"https://example.c", false},
                {u"https://example.com:123456", false},
                {u"https://example.com/\nnext", false},
                {u"example..com", false},
                {u"example.com-", false},
                {u"a-.com", false}});
    // A failure carries the rule's pattern under requiredPattern and the checked text under
    // actualValue.
    const FV::ErrorMap errors = FV::urlFullValidator(FormValue(QStringLiteral("bad")));
    ASSERT_TRUE(errors);
    const ValueMap detail = errors->value(QStringLiteral("malformed_url_validation")).toMap();
    EXPECT_EQ(detail.value(QStringLiteral("requiredPattern")).toText(), FV::urlFullPattern);
    EXPECT_EQ(detail.value(QStringLiteral("actualValue")).toText(), QStringLiteral("bad"));
}

TEST(FormValidatorsTest, EmailListRule) {
    // Addresses are separated by spaces, and blank text or a trailing space passes. A comma does
    // not separate addresses, the quoted local part passes only without its space, and a no-break
    // space inside an address fails.
    expectRule(FV::emailValidator, QStringLiteral("bad_email_field_validation"),
               {{u"a@example.com b.c@example.org", true},
                {u"a@example.com ", true},
                {u" ", true},
                {u"", true},
                {u"a@example.com,b@example.org", false},
                {u"\"a b\"@example.com", false},
                {u"\"ab\"@example.com", true},
                {u"a@[192.168.0.1]", true},
                {u"a@example", false},
                {u"a..b@example.com", false},
                {u"a@example.c0m", false},
                {u"a\u00a0b@example.com", false}});
}

TEST(FormValidatorsTest, PhoneTextRule) {
    expectRule(FV::phoneNumberValidator, QStringLiteral("bad_phone_number_validation"),
               {{u"+1 555 123*#", true}, {u"", true}, {u"(555) 123", false}, {u"555-123", false}});
}

TEST(FormValidatorsTest, BarcodeCheckDigitRules) {
    // Worked check digit for 4006381333931: the first twelve digits, weighted 1, 3, 1, 3 and so
    // on, sum to 89, and (10 − 89 mod 10) mod 10 is 1, the last digit, so a last digit of 2 fails.
    // Text with letters and the short 1234 pass, but a leading space before twelve digits fails.
    expectRule(FV::eanBarcodeValidator, QStringLiteral("malformed_barcode_validation"),
               {{u"abcdefghijkl", true},
                {u"4006381333931", true},
                {u"4006381333932", false},
                {u"96385074", true},
                {u"96385075", false},
                {u"1234", true},
                {u" 400638133393", false}});
    // For the 12-digit code, the digits in odd positions weigh 3 and the rest weigh 1: 42 plus 16
    // is 58, so the check digit is 2 and a 3 fails.
    expectRule(FV::upcBarcodeValidator, QStringLiteral("malformed_barcode_validation"),
               {{u"03600029145", true},
                {u"036000291452", true},
                {u"036000291453", false},
                {u"04963406", true},
                {u"24963406", false}});
}

TEST(FormValidatorsTest, CharacterRules) {
    expectRule(FV::bracketsBarcodeValidator, QStringLiteral("forbidden_angle_bracket_validation"),
               {{u"123", true}, {u"12<3", false}, {u">", false}});
    expectRule(FV::forbiddenAmpersandValidator, QStringLiteral("forbidden_character_validation"),
               {{u"Tom and Jerry", true}, {u"Tom & Jerry", false}});
    // Accented Latin and CJK text pass. The en dash, a Hangul syllable, © and an astral emoji
    // fail, in line with the ranges of the emoji pattern in the matcher tests.
    expectRule(FV::emojiValidator, QStringLiteral("emojis_validation"),
               {{u"caf\u00e9-na\u00efve", true},
                {u"\u4e2d\u6587", true},
                {u"a\u2013b", false},
                {u"\ud55c", false},
                {u"hi \U0001F600", false},
                {u"\u00a9", false},
                {u"", true}});
    // Letters, digits, space, dot, hyphen, underscore and ü pass; slash, ?, @, brackets and %
    // fail.
    expectRule(FV::urlFieldValidator, QStringLiteral("bad_url_field_validation"),
               {{u"john.doe-jr_1 \u00fc", true},
                {u"a/b", false},
                {u"a?b", false},
                {u"a@b", false},
                {u"[x]", false},
                {u"50%", false},
                {u"", true}});
}

TEST(FormValidatorsTest, StartsWithRefusesOtherStartsAndTheEmptyText) {
    const QStringList starts{QStringLiteral("0"), QStringLiteral("1")};
    // There is an error when the text starts with none of the listed starts. A text equal to a
    // start passes, and the empty text fails.
    EXPECT_FALSE(FV::startsWithValidator(FormValue(QStringLiteral("0123")), starts));
    EXPECT_FALSE(FV::startsWithValidator(FormValue(QStringLiteral("1")), starts));
    EXPECT_TRUE(FV::startsWithValidator(FormValue(QStringLiteral("2123")), starts));
    EXPECT_TRUE(FV::startsWithValidator(FormValue(QString()), starts));
}

TEST(FormValidatorsTest, DecimalRuleAcceptsEveryWholeNumber) {
    // "-5" passes, unlike with the compiled decimal pattern. A minus before a bare fraction, a
    // trailing dot, a plus sign, a comma, an exponent and a non-ASCII digit all fail.
    expectRule(FV::decimalValidator, QStringLiteral("decimal_number_validation"),
               {{u"5", true},
                {u"-5", true},
                {u"-55", true},
                {u"-0.5", true},
                {u".5", true},
                {u"12.25", true},
                {u"-.5", false},
                {u"5.", false},
                {u"+5", false},
                {u"1,5", false},
                {u"1e5", false},
                {u"-", false},
                {u"1.2.3", false},
                {u"\u0665", false}});
}

TEST(FormValidatorsTest, LengthsCountCodePoints) {
    const QString emoji = QString::fromUtf16(u"\U0001F600");
    // 2500 emoji take 5000 UTF-16 units but count as 2500, so they fit a limit of 2500.
    EXPECT_FALSE(FV::maxLength(FormValue(emoji.repeated(2500)), 2500));
    const FV::ErrorMap tooLong = FV::maxLength(FormValue(QString(2701, QLatin1Char('a'))), 2700);
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(*tooLong, (ValueMap{{QStringLiteral("maxLength"), ValueMap{{QStringLiteral("requiredLength"), 2700},
                                                                         {QStringLiteral("actualLength"), 2701}}}}));
    // A null value passes, and a phone number passes even though its ten digits are more than
    // three.
    EXPECT_FALSE(FV::maxLength(FormValue(), 1));
    EXPECT_FALSE(FV::maxLength(FormValue(PhoneNumberValue{QStringLiteral("US"), QStringLiteral("5551234567")}), 3));
    // minLength fails on empty text but passes on a null value.
    EXPECT_TRUE(FV::minLength(FormValue(QString()), 7));
    EXPECT_FALSE(FV::minLength(FormValue(), 7));
    EXPECT_FALSE(FV::minLength(FormValue(emoji.repeated(7)), 7));
}

TEST(FormValidatorsTest, DigitsOnlyGivesItsReason) {
    const struct {
        FormValue value;
        const char* reason;
    } cases[] = {
        {FormValue(), "nullValue"},
        {FormValue(QStringLiteral("123 ")), nullptr},
        {FormValue(QStringLiteral("  ")), "invalidNumber"},
        {FormValue(QStringLiteral("-12")), "unsignedNumber"},
        {FormValue(QStringLiteral("1.2")), "invalidDecimals"},
        {FormValue(QStringLiteral("12a")), "invalidNumber"},
    };
    for (const auto& c : cases) {
        const FV::ErrorMap errors = FV::digitsOnly(c.value);
        if (!c.reason) {
            // "123 " passes, so a trailing space is allowed.
            EXPECT_FALSE(errors) << c.value.text().toStdString();
            continue;
        }
        ASSERT_TRUE(errors) << c.reason;
        // The reason is text under the number key: invalidNumber for blank text or text with
        // letters, unsignedNumber for a minus sign and invalidDecimals for a dot.
        EXPECT_EQ(errors->value(QStringLiteral("number")).toText(), QString::fromLatin1(c.reason));
    }
}

TEST(FormValidatorsTest, RequiresOneOfCountsNonBlankValues) {
    const QStringList names{QStringLiteral("a"), QStringLiteral("b")};
    const auto values = [](FormValue a, FormValue b) {
        // Returns a lookup that gives a for the field named "a" and b for any other name.
        return [a, b](const QString& name) { return name == QLatin1String("a") ? a : b; };
    };
    // Whitespace-only text and a phone number without digits count as blank, so both fields being
    // blank is an error. Text or a boolean in either field passes.
    EXPECT_TRUE(FV::requiresOneOf(values(QStringLiteral(" "), QString()), names));
    EXPECT_TRUE(FV::requiresOneOf(values(PhoneNumberValue{QStringLiteral("US"), {}}, QString()), names));
    EXPECT_FALSE(FV::requiresOneOf(values(QString(), QStringLiteral("x")), names));
    EXPECT_FALSE(FV::requiresOneOf(values(true, QString()), names));
}

TEST(FormValidatorsTest, EndDateBeforeStartIsRefusedAndTheSameMinutePasses) {
    const auto dates = [](QString start, QString end) {
        return
            [start, end](const QString& name) { return FormValue(name == QLatin1String("startDate") ? start : end); };
    };
    const QString locale = QStringLiteral("en_US");
    // The en_US date-and-time form, with a narrow no-break space before PM as FormDateText formats
    // it.
    const QString start = QString::fromUtf16(u"12/14/2026, 3:05\u202fPM");
    const QString before = QString::fromUtf16(u"12/14/2026, 3:04\u202fPM");
    EXPECT_EQ(keysOf(FV::endDateAfterStartDate(dates(start, before), locale)),
              QStringList{QStringLiteral("end_date_must_be_after_start_date")});
    // An end equal to the start passes, and so does an empty end.
    EXPECT_FALSE(FV::endDateAfterStartDate(dates(start, start), locale));
    EXPECT_FALSE(FV::endDateAfterStartDate(dates(start, QString()), locale));
}

}  // namespace
