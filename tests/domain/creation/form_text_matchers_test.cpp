/*
 * Fuzzes each FormTextMatchers function against an ECMAScript rule pattern rewritten for
 * QRegularExpression, and requires both to give the same answer on every generated text. compile
 * widens \s, and the patterns use jsDot, \A and \z, so that the Qt engine reads them with their
 * ECMAScript meaning. expectAgreement draws 40000 short texts from an alphabet chosen for each
 * rule, using a fixed seed so that a failure repeats from run to run.
 */
#include "domain/creation/forms/form_text_matchers.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// The rules' patterns with their ECMAScript meaning spelled out for QRegularExpression: "\d" as
// [0-9], "\s" as ECMAScript's white space, "." without line terminators, "$" as the end of text.
const QString jsSpace = QStringLiteral(
    "\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}"
    "\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}");
// Replaces each unescaped dot of the patterns and matches anything except the four line
// terminators.
const QString jsDot = QStringLiteral("[^\\n\\r\\x{2028}\\x{2029}]");

QRegularExpression compile(QString pattern) {
    // Every "\s" of the patterns stands inside a character class.
    pattern.replace(QStringLiteral("\\s"), jsSpace);
    QRegularExpression expression(pattern);
    EXPECT_TRUE(expression.isValid()) << expression.errorString().toStdString();
    return expression;
}

// \z rather than $ or \Z, so a trailing newline is not forgiven; the URL alphabet includes a
// newline to test this.
const QRegularExpression urlExpression = compile(
    QStringLiteral(
        "\\A(http:\\/\\/www\\.|https:\\/\\/www\\.|http:\\/\\/|https:\\/\\/)?[a-zA-Z0-9]+([\\-\\.]{1}[a-zA-Z0-9]+)*"
        "\\.[a-zA-Z]{2,5}(:[0-9]{1,5})?(\\/") +
    jsDot + QStringLiteral("*)?\\z"));
const QRegularExpression emailExpression = compile(
    QStringLiteral("\\A(([^<>()[\\]\\\\.,;:\\s@\\\"]+(\\.[^<>()[\\]\\\\.,;:\\s@\\\"]+)*)|(\\\"") + jsDot +
    QStringLiteral(
        "+\\\"))@((\\[[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\])|(([a-zA-Z\\-0-9]+\\.)+[a-zA-Z]{2,}))\\z"));
// Trace: "-55" matches, with "-5" as the signed part and "5" as the digits. "-5" fails, because
// the signed part takes the only digit and the final group then needs another.
const QRegularExpression decimalExpression = compile(QStringLiteral("\\A(-?[0-9]+)?\\.?([0-9]+)+\\z"));
const QRegularExpression phoneExpression = compile(QStringLiteral("\\A[\\s0-9*#+]*\\z"));
// The pattern refuses every surrogate unit; whole code points are what QRegularExpression sees.
const QRegularExpression emojiExpression =
    compile(QStringLiteral("\\A[^\\x{A9}\\x{AE}\\x{2000}-\\x{3300}\\x{D000}-\\x{D7FF}\\x{10000}-\\x{10FFFF}]+\\z"));
// Inside the brackets the pipes and parentheses are literal members of the class, so |, ( and )
// are refused along with the other listed characters.
const QRegularExpression urlFieldExpression = compile(QStringLiteral("\\A[^(!|*|'|@|&|=|+|$|,|\\/,|?|%|#|[|\\])]+\\z"));

QStringList charactersOf(const QString& alphabet) {
    QStringList characters;
    for (qsizetype i = 0; i < alphabet.size(); ++i) {
        // A high surrogate and the low one after it make one character, so astral symbols stay
        // whole; the loop's own increment then steps past the pair.
        const qsizetype width = alphabet[i].isHighSurrogate() ? 2 : 1;
        characters.append(alphabet.mid(i, width));
        i += width - 1;
    }
    return characters;
}

QString randomText(QRandomGenerator& random, const QStringList& characters, int maxLength) {
    // bounded excludes its upper limit, so lengths run from 0 to maxLength and the empty text is
    // among the samples.
    const int length = random.bounded(maxLength + 1);
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(characters[random.bounded(static_cast<int>(characters.size()))]);
    return text;
}

// Short texts over an alphabet that holds each rule's meaningful characters.
template <class Matcher>
void expectAgreement(const QRegularExpression& expression,
                     Matcher matcher,
                     const QStringList& characters,
                     bool (*exempt)(const QString&) = nullptr) {
    QRandomGenerator random(20261214);
    int accepted = 0;
    for (int i = 0; i < 40000; ++i) {
        const QString text = randomText(random, characters, 12);
        // Exempt texts are skipped and are not counted either way.
        if (exempt && exempt(text))
            continue;
        const bool matches = matcher(text);
        ASSERT_EQ(matches, expression.match(text).hasMatch()) << text.toStdString();
        accepted += matches ? 1 : 0;
    }
    // Both answers occur, so the texts reach into the rule's language.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, 40000);
}

TEST(FormTextMatchersTest, UrlMatcherAgreesWithItsPattern) {
    expectAgreement(urlExpression, FormTextMatchers::isFullUrl, charactersOf(QStringLiteral("htps:/w.-aZ09:/\n? ")));
    // Fixed links that cover each optional part: the scheme prefixes, a hyphenated host, a
    // five-digit port and a trailing path.
    for (const char* link : {"http://www.a.bc", "https://a.b-c.de:1/x", "https://a.bc", "http://a.bc:12345/"})
        EXPECT_TRUE(FormTextMatchers::isFullUrl(QString::fromLatin1(link))) << link;
}

TEST(FormTextMatchersTest, EmailMatcherAgreesWithItsPattern) {
    // Pieces of addresses, so that whole ones come up.
    const QStringList pieces{QStringLiteral("a"),           QStringLiteral("b."), QStringLiteral("@"),
                             QStringLiteral("\""),          QStringLiteral("["),  QStringLiteral("]"),
                             QStringLiteral("1.2.3.4"),     QStringLiteral("ab"), QStringLiteral(".co"),
                             QStringLiteral("-"),           QStringLiteral("<"),  QStringLiteral(":"),
                             QString::fromUtf16(u"\u00a0"), QStringLiteral("\n"), QString::fromUtf16(u"\u00e9"),
                             QStringLiteral("9"),           QStringLiteral(" ")};
    // Each multi-character piece counts as one draw, so a text can hold up to 12 pieces. The
    // no-break space, newline and é probe the widened \s and the quoted local part's dot.
    expectAgreement(emailExpression, FormTextMatchers::isEmailAddress, pieces);
    expectAgreement(emailExpression, FormTextMatchers::isEmailAddress, charactersOf(QStringLiteral("a.@c9")));
}

TEST(FormTextMatchersTest, DecimalMatcherAgreesWithItsPatternButForASignedDigit) {
    // Unary plus turns the capture-less lambda into the function pointer that expectAgreement
    // takes. It exempts exactly a minus followed by one digit, where the matcher accepts and the
    // pattern does not, as the two checks below show.
    expectAgreement(
        decimalExpression, FormTextMatchers::isDecimal, charactersOf(QStringLiteral("-.01+,e")),
        +[](const QString& text) {
            return text.size() == 2 && text[0] == QLatin1Char('-') && text[1] >= QLatin1Char('0') &&
                   text[1] <= QLatin1Char('9');
        });
    EXPECT_FALSE(decimalExpression.match(QStringLiteral("-5")).hasMatch());
    EXPECT_TRUE(FormTextMatchers::isDecimal(QStringLiteral("-5")));
}

TEST(FormTextMatchersTest, CharacterMatchersAgreeWithTheirPatterns) {
    // Ideographic space counts as white space, the Arabic-Indic digit falls outside [0-9], and the
    // parentheses, letter and hyphen fall outside the rule.
    expectAgreement(phoneExpression, FormTextMatchers::isPhoneText,
                    charactersOf(QString::fromUtf16(u"09*#+ \t\n\u3000()a\u0660-")));
    // The characters sit just inside and just outside the refused ranges, for example U+1FFF and
    // U+2000, U+3300 and U+3301, U+CFFF and U+D000.
    expectAgreement(
        emojiExpression, FormTextMatchers::hasNoEmoji,
        charactersOf(QString::fromUtf16(u"a-\u00e9\u00a9\u00ae\u1fff\u2000\u2013\u3300\u3301\ucfff\ud000\U0001F600")));
    expectAgreement(urlFieldExpression, FormTextMatchers::isUrlField,
                    charactersOf(QStringLiteral("ab .-_()!|*'@&=+$,/?%#[]\n\\")));
}

}  // namespace
