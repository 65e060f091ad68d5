/*
 * Tests LocaleNames, which has two functions. The first, canonicalized, rewrites locale names; per
 * the cases it replaces the hyphen in "en-us" and upper-cases the region, and it leaves other
 * shapes as written. The second, verified, takes a predicate that says whether a name exists. It
 * searches a chain of candidate names and returns the first one the predicate accepts.
 */
#include "resources/l10n/locale_names.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Only a two- or three-letter language followed by a two-letter region is rewritten. "zh-hant"
// gets an underscore but keeps its lower case, "en-u" stays unchanged, and "C" maps to "en_ISO".
TEST(LocaleNamesTest, CanonicalForm) {
    const struct {
        const char* name;
        const char* canonical;
    } cases[] = {
        {"en-us", "en_US"},       {"en_US", "en_US"},     {"C", "en_ISO"},   {"zh_Hans", "zh_Hans"},
        {"zh-hant", "zh_hant"},   {"fil-ph", "fil_PH"},   {"de", "de"},      {"en-u", "en-u"},
        {"english", "english"},   {"sr_Latn_RS", "sr_Latn_RS"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleNames::canonicalized(QString::fromLatin1(c.name)), QString::fromLatin1(c.canonical)) << c.name;
}

// The set of known names stands in for the catalogs that exist. Each case is answered by a
// different step of the search.
TEST(LocaleNamesTest, VerificationTriesTheCloserNamesFirst) {
    const QSet<QString> known{QStringLiteral("en_US"), QStringLiteral("pt"), QStringLiteral("id_ID"),
                              QStringLiteral("zh_CN")};
    // The lambda captures the set by reference, so the set must outlive every call to verified
    // below.
    const auto exists = [&known](const QString& name) { return known.contains(name); };
    const struct {
        const char* name;
        const char* verified;
    } cases[] = {
        {"en_US", "en_US"},       // itself
        {"en-us", "en_US"},       // canonical form
        {"zh_Hans_CN", "zh_CN"},  // language and region, the script left out
        {"pt_PT", "pt"},          // language only
        {"in_ID", "id_ID"},       // a withdrawn language code replaced
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleNames::verified(QString::fromLatin1(c.name), exists), QString::fromLatin1(c.verified)) << c.name;
    // No candidate exists, so verified returns no name instead of a guess.
    EXPECT_EQ(LocaleNames::verified(QStringLiteral("xx_YY"), exists), std::nullopt);
    // The same unknown name yields "fallback" once the predicate accepts it, so the search ends on
    // that name.
    EXPECT_EQ(LocaleNames::verified(QStringLiteral("xx_YY"), [](const QString& name) { return name == "fallback"; }),
              QStringLiteral("fallback"));
}

}  // namespace
