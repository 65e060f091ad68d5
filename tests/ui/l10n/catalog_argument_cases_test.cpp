/*
 * Loads the catalog for each listed locale and checks that every screen sentence puts its argument
 * in the expected place. Each case names a locale, a label for failure messages, one call on the
 * loaded S, and the exact text expected. The shared Intl state is reset before each load and after
 * each test, so no locale carries over into the next case. Separate checks cover the length of one
 * error text and the rule that the registry finds a catalog only by its exact locale name.
 */
#include "resources/l10n/catalog_registry.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/l10n/locale_of.h"
#include "ui/l10n/text_difference.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Counts, months, reasons and characters that the screens pass, in the catalogs whose sentences
// put them in odd places: one plural word for every number, an English reason, an empty argument.
struct ArgumentCase {
    // Turned into a locale through test::localeOf, so it must be one of the exact names that
    // CatalogRegistry::findExact accepts.
    const char* localeName;
    // Used only in the failure message, to tell which case failed.
    const char* call;
    // Makes one call on the loaded S and returns the text that the screen would show.
    std::function<QString(const S&)> text;
    const char16_t* expected;
};

class CatalogArgumentCasesTest : public ::testing::Test {
protected:
    // Leaves Intl as it was before the test, so a catalog loaded here does not affect later tests.
    void TearDown() override { Intl::reset(); }
};

TEST_F(CatalogArgumentCasesTest, InsertEveryArgumentIntoOneFixedSentence) {
    // Counts of 0, 1, 2, 3, 12 and 1500 are expected to give the same word within a locale, for
    // example pt_BR with 1 and 12. An empty reason or character still keeps its separators or
    // quotes, so the sentence keeps its shape.
    const ArgumentCase cases[] = {
        {"pt_BR", "exportMultipleCodes(0)", [](const S& s) { return s.exportMultipleCodes(0); }, u"Códigos (0)"},
        {"pt_BR", "exportMultipleCodes(1)", [](const S& s) { return s.exportMultipleCodes(1); }, u"Códigos (1)"},
        {"pt_BR", "exportMultipleCodes(1500)", [](const S& s) { return s.exportMultipleCodes(1500); },
         u"Códigos (1500)"},
        {"pt_BR", "resultMonths(1)", [](const S& s) { return s.resultMonths(1); }, u"1 Meses"},
        {"pt_BR", "resultMonths(12)", [](const S& s) { return s.resultMonths(12); }, u"12 Meses"},
        {"pt_BR", "formContactSubject(no reason)", [](const S& s) { return s.formContactSubject({}, "u-1"); },
         u"Suporte Tivora (iOS) -  - ID de usuário: u-1"},
        {"ro_RO", "exportMultipleCodes(0)", [](const S& s) { return s.exportMultipleCodes(0); }, u"(0) coduri"},
        {"ro_RO", "exportMultipleCodes(1)", [](const S& s) { return s.exportMultipleCodes(1); }, u"(1) coduri"},
        {"ro_RO", "exportMultipleCodes(20)", [](const S& s) { return s.exportMultipleCodes(20); }, u"(20) coduri"},
        {"ro_RO", "resultMonths(3)", [](const S& s) { return s.resultMonths(3); }, u"3 Luni"},
        {"ro_RO", "formContactSubject(Technical inquiry)",
         [](const S& s) { return s.formContactSubject("Technical inquiry", "u-1"); },
         u"Asistență pentru Tivora (iOS) - Technical inquiry - UserID: u-1"},
        {"ro_RO", "qrUnsupportedCharacterError(empty)", [](const S& s) { return s.qrUnsupportedCharacterError({}); },
         u"Caracterul „” nu este acceptat"},
        {"ru_RU", "exportMultipleCodes(0)", [](const S& s) { return s.exportMultipleCodes(0); }, u"Коды (0)"},
        {"ru_RU", "exportMultipleCodes(1500)", [](const S& s) { return s.exportMultipleCodes(1500); },
         u"Коды (1500)"},
        {"ru_RU", "resultMonths(0)", [](const S& s) { return s.resultMonths(0); }, u"0\u00A0месяцев"},
        {"ru_RU", "resultMonths(3)", [](const S& s) { return s.resultMonths(3); }, u"3\u00A0месяцев"},
        {"ru_RU", "resultMonths(12)", [](const S& s) { return s.resultMonths(12); }, u"12\u00A0месяцев"},
        {"ru_RU", "qrUnsupportedCharacterError(<)", [](const S& s) { return s.qrUnsupportedCharacterError("<"); },
         u"Символ «<» не поддерживается"},
        {"ru_RU", "qrUnsupportedCharacterError(>)", [](const S& s) { return s.qrUnsupportedCharacterError(">"); },
         u"Символ «>» не поддерживается"},
        {"sv_SE", "exportMultipleCodes(1)", [](const S& s) { return s.exportMultipleCodes(1); }, u"Koder (1)"},
        {"sv_SE", "exportMultipleCodes(1500)", [](const S& s) { return s.exportMultipleCodes(1500); },
         u"Koder (1500)"},
        {"sv_SE", "resultMonths(12)", [](const S& s) { return s.resultMonths(12); }, u"12\u00A0månader"},
        {"sv_SE", "formContactSubject(Advertise)", [](const S& s) { return s.formContactSubject("Advertise", "u-1"); },
         u"Support för Tivora (iOS) – Advertise – Användar-ID: u-1"},
        {"sv_SE", "qrUnsupportedCharacterError(empty)", [](const S& s) { return s.qrUnsupportedCharacterError({}); },
         u"Tecknet ”” stöds inte"},
        {"tr_TR", "exportMultipleCodes(1500)", [](const S& s) { return s.exportMultipleCodes(1500); },
         u"Kodlar (1500)"},
        {"tr_TR", "resultMonths(0)", [](const S& s) { return s.resultMonths(0); }, u"0 Ay"},
        {"tr_TR", "qrUnsupportedCharacterError(<)", [](const S& s) { return s.qrUnsupportedCharacterError("<"); },
         u"\"<\" karakteri desteklenmiyor"},
        {"tr_TR", "formContactSubject(Advertise)", [](const S& s) { return s.formContactSubject("Advertise", "u-1"); },
         u"Tivora desteği (iOS) - Advertise - UserID: u-1"},
        {"vi_VN", "exportMultipleCodes(2)", [](const S& s) { return s.exportMultipleCodes(2); }, u"Mã (2)"},
        {"vi_VN", "resultMonths(0)", [](const S& s) { return s.resultMonths(0); }, u"0 tháng"},
        {"vi_VN", "qrUnsupportedCharacterError(quote)", [](const S& s) { return s.qrUnsupportedCharacterError("\""); },
         u"Không hỗ trợ ký tự “\"”"},
        {"zh_Hans", "exportMultipleCodes(0)", [](const S& s) { return s.exportMultipleCodes(0); }, u"代码 (0)"},
        {"zh_Hans", "resultMonths(0)", [](const S& s) { return s.resultMonths(0); }, u"0 个月"},
        {"zh_Hans", "qrUnsupportedCharacterError(>)", [](const S& s) { return s.qrUnsupportedCharacterError(">"); },
         u"字符\">\"不受支持"},
        {"zh_Hant", "exportMultipleCodes(0)", [](const S& s) { return s.exportMultipleCodes(0); }, u"代碼 (0)"},
        {"zh_Hant", "resultMonths(0)", [](const S& s) { return s.resultMonths(0); }, u"0 個月"},
        {"zh_Hant", "qrUnsupportedCharacterError(<)", [](const S& s) { return s.qrUnsupportedCharacterError("<"); },
         u"\"<\" 字元不受支援"},
        {"zh_Hant", "formContactSubject(no reason)", [](const S& s) { return s.formContactSubject({}, "u-1"); },
         u"Tivora（iOS）支援（）UserID：u-1"},
    };
    for (const ArgumentCase& c : cases) {
        // Clears the previous case's locale before loading the next catalog, since the cases
        // switch locales back and forth.
        Intl::reset();
        // S::load yields its result later, and test::waitFor blocks until that result is ready.
        const auto s = test::waitFor(S::load(test::localeOf(QString::fromLatin1(c.localeName))));
        // textDifference returns an empty string when the texts match. A failure therefore prints
        // the difference, followed by the locale and the call label.
        EXPECT_EQ(test::textDifference(c.text(*s), QString::fromUtf16(c.expected)), std::string())
            << c.localeName << " " << c.call;
    }
}

// QString::size counts UTF-16 code units, so the expected 31 is the length of the error text with
// "&" inserted.
TEST_F(CatalogArgumentCasesTest, TheAmpersandErrorInPortugueseHasThirtyOneCharacters) {
    // Builds the locale from its language and region parts directly instead of going through
    // test::localeOf.
    const auto s = test::waitFor(S::load(LocaleId{QStringLiteral("pt"), {}, QStringLiteral("BR")}));
    EXPECT_EQ(s->qrUnsupportedCharacterError(QStringLiteral("&")).size(), 31);
}

// findExact does no fallback. A bare language, another region, an extra region after the script, a
// dash or a lower-case script all find nothing.
TEST_F(CatalogArgumentCasesTest, OnlyTheExactLocaleNameFindsTheCatalog) {
    for (const char* name : {"pt", "pt_PT", "ro", "ro_MD", "ru", "ru_UA", "sv", "sv_FI", "tr", "tr_CY", "vi", "zh",
                             "zh_CN", "zh_TW", "zh_Hans_CN", "zh-Hant", "zh_hans"})
        EXPECT_FALSE(CatalogRegistry::findExact(QString::fromLatin1(name))) << name;
    // These are the only names that the argument cases above use.
    for (const char* name : {"pt_BR", "ro_RO", "ru_RU", "sv_SE", "tr_TR", "vi_VN", "zh_Hans", "zh_Hant"})
        EXPECT_TRUE(CatalogRegistry::findExact(QString::fromLatin1(name))) << name;
}

}  // namespace
