#include "resources/l10n/catalog_registry.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/l10n/text_difference.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Counts, months, reasons and characters that the screens pass, in the catalogs whose sentences
// put them in odd places: one plural word for every number, an English reason, an empty argument.
struct ArgumentCase {
    const char* language;
    const char* country;
    const char* call;
    std::function<QString(const S&)> text;
    const char16_t* expected;
};

class CatalogArgumentCasesTest : public ::testing::Test {
protected:
    void TearDown() override { Intl::reset(); }
};

TEST_F(CatalogArgumentCasesTest, InsertEveryArgumentIntoOneFixedSentence) {
    const ArgumentCase cases[] = {
        {"pt", "BR", "exportMultipleCodes(0)", [](const S& s) { return s.exportMultipleCodes(0); }, u"Códigos (0)"},
        {"pt", "BR", "exportMultipleCodes(1)", [](const S& s) { return s.exportMultipleCodes(1); }, u"Códigos (1)"},
        {"pt", "BR", "exportMultipleCodes(1500)", [](const S& s) { return s.exportMultipleCodes(1500); },
         u"Códigos (1500)"},
        {"pt", "BR", "resultMonths(1)", [](const S& s) { return s.resultMonths(1); }, u"1 Meses"},
        {"pt", "BR", "resultMonths(12)", [](const S& s) { return s.resultMonths(12); }, u"12 Meses"},
        {"pt", "BR", "formContactSubject(no reason)", [](const S& s) { return s.formContactSubject({}, "u-1"); },
         u"Suporte Tivora (iOS) -  - ID de usuário: u-1"},
        {"ro", "RO", "exportMultipleCodes(0)", [](const S& s) { return s.exportMultipleCodes(0); }, u"(0) coduri"},
        {"ro", "RO", "exportMultipleCodes(1)", [](const S& s) { return s.exportMultipleCodes(1); }, u"(1) coduri"},
        {"ro", "RO", "exportMultipleCodes(20)", [](const S& s) { return s.exportMultipleCodes(20); }, u"(20) coduri"},
        {"ro", "RO", "resultMonths(3)", [](const S& s) { return s.resultMonths(3); }, u"3 Luni"},
        {"ro", "RO", "formContactSubject(Technical inquiry)",
         [](const S& s) { return s.formContactSubject("Technical inquiry", "u-1"); },
         u"Asistență pentru Tivora (iOS) - Technical inquiry - UserID: u-1"},
        {"ro", "RO", "qrUnsupportedCharacterError(empty)", [](const S& s) { return s.qrUnsupportedCharacterError({}); },
         u"Caracterul „” nu este acceptat"},
        {"ru", "RU", "exportMultipleCodes(0)", [](const S& s) { return s.exportMultipleCodes(0); }, u"Коды (0)"},
        {"ru", "RU", "exportMultipleCodes(1500)", [](const S& s) { return s.exportMultipleCodes(1500); },
         u"Коды (1500)"},
        {"ru", "RU", "resultMonths(0)", [](const S& s) { return s.resultMonths(0); }, u"0\u00A0месяцев"},
        {"ru", "RU", "resultMonths(3)", [](const S& s) { return s.resultMonths(3); }, u"3\u00A0месяцев"},
        {"ru", "RU", "resultMonths(12)", [](const S& s) { return s.resultMonths(12); }, u"12\u00A0месяцев"},
        {"ru", "RU", "qrUnsupportedCharacterError(<)", [](const S& s) { return s.qrUnsupportedCharacterError("<"); },
         u"Символ «<» не поддерживается"},
        {"ru", "RU", "qrUnsupportedCharacterError(>)", [](const S& s) { return s.qrUnsupportedCharacterError(">"); },
         u"Символ «>» не поддерживается"},
        {"sv", "SE", "exportMultipleCodes(1)", [](const S& s) { return s.exportMultipleCodes(1); }, u"Koder (1)"},
        {"sv", "SE", "exportMultipleCodes(1500)", [](const S& s) { return s.exportMultipleCodes(1500); },
         u"Koder (1500)"},
        {"sv", "SE", "resultMonths(12)", [](const S& s) { return s.resultMonths(12); }, u"12\u00A0månader"},
        {"sv", "SE", "formContactSubject(Advertise)", [](const S& s) { return s.formContactSubject("Advertise", "u-1"); },
         u"Support för Tivora (iOS) – Advertise – Användar-ID: u-1"},
        {"sv", "SE", "qrUnsupportedCharacterError(empty)", [](const S& s) { return s.qrUnsupportedCharacterError({}); },
         u"Tecknet ”” stöds inte"},
    };
    for (const ArgumentCase& c : cases) {
        Intl::reset();
        const auto s = test::waitFor(
            S::load(LocaleId{QString::fromLatin1(c.language), {}, QString::fromLatin1(c.country)}));
        EXPECT_EQ(test::textDifference(c.text(*s), QString::fromUtf16(c.expected)), std::string())
            << c.language << "_" << c.country << " " << c.call;
    }
}

TEST_F(CatalogArgumentCasesTest, TheAmpersandErrorInPortugueseHasThirtyOneCharacters) {
    const auto s = test::waitFor(S::load(LocaleId{QStringLiteral("pt"), {}, QStringLiteral("BR")}));
    EXPECT_EQ(s->qrUnsupportedCharacterError(QStringLiteral("&")).size(), 31);
}

TEST_F(CatalogArgumentCasesTest, OnlyTheExactLocaleNameFindsTheCatalog) {
    for (const char* name : {"pt", "pt_PT", "ro", "ro_MD", "ru", "ru_UA", "sv", "sv_FI"})
        EXPECT_FALSE(CatalogRegistry::findExact(QString::fromLatin1(name))) << name;
    for (const char* name : {"pt_BR", "ro_RO", "ru_RU", "sv_SE"})
        EXPECT_TRUE(CatalogRegistry::findExact(QString::fromLatin1(name))) << name;
}

}  // namespace
