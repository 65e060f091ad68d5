/*
 * Checks rules of typography and wording, one locale at a time, that CatalogRules does not
 * capture. Each rule is a regular expression or predicate run over every fixed text. Catalog looks
 * up en_US and one locale. keysWhere walks en_US's keys, skips the argument messages, and collects
 * the keys whose catalog text (with English beside it) satisfies the predicate; keysMatching and
 * keysContaining build on it. Each EXPECT_KEYS compares that set with the listed exceptions, so an
 * empty list means no text may match and every listed key must match. A parameterized suite then
 * loads S per locale and checks how two argument messages write their numbers.
 */
#include "resources/l10n/catalog_registry.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/l10n/locale_of.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

// The rules of form that the French, Japanese, Korean, Norwegian, Dutch, Turkish, Vietnamese and
// Chinese catalogs keep over all their fixed texts, each checked as a predicate on every text.

namespace {

// The argument messages that keysWhere leaves out of every predicate.
const QSet<QString> kArgumentKeys{QStringLiteral("DMATextSmall"),       QStringLiteral("exportMultipleCodes"),
                                  QStringLiteral("formContactSubject"), QStringLiteral("qrUnsupportedCharacterError"),
                                  QStringLiteral("resultMonths"),       QStringLiteral("searchingForBarcode")};

// Builds an expected key set. Empty braces in EXPECT_KEYS give an empty set.
QSet<QString> keys(std::initializer_list<const char*> names) {
    QSet<QString> set;
    for (const char* name : names)
        set.insert(QString::fromLatin1(name));
    return set;
}

class Catalog {
public:
    // Both lookups happen here. Callers must ASSERT loaded() before any query, because the queries
    // dereference both catalogs.
    explicit Catalog(const char* localeName)
        : english_(CatalogRegistry::findExact(QStringLiteral("en_US"))),
          catalog_(CatalogRegistry::findExact(QString::fromLatin1(localeName))) {}

    // This is false if either locale has no catalog.
    bool loaded() const { return english_ && catalog_; }

    // The keys of the fixed texts for which `holds` is true.
    template <typename Predicate>
    QSet<QString> keysWhere(Predicate holds) const {
        QSet<QString> found;
        // The predicate receives the catalog's text first and en_US's second, for rules that
        // compare the two.
        for (const QString& key : english_->keys()) {
            if (!kArgumentKeys.contains(key) && holds(*catalog_->evaluate(key), *english_->evaluate(key)))
                found.insert(key);
        }
        return found;
    }

    QSet<QString> keysMatching(const QString& pattern) const {
        // The pattern is compiled once per query and reused for every key.
        const QRegularExpression expression(pattern);
        return keysWhere([&](const QString& text, const QString&) { return text.contains(expression); });
    }

    QSet<QString> keysContaining(const QString& part) const {
        return keysWhere([&](const QString& text, const QString&) { return text.contains(part); });
    }

private:
    std::shared_ptr<const MessageLookup> english_;
    std::shared_ptr<const MessageLookup> catalog_;
};

// Sorted for readable failures.
QStringList sorted(const QSet<QString>& set) {
    // QSet iteration order is unspecified, so sorting is what lets two sets compare as lists and
    // print in a stable order.
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// Compares sorted lists, so a failure shows exactly which keys are missing and which are extra.
#define EXPECT_KEYS(actual, expected) EXPECT_EQ(sorted(actual), sorted(expected))

TEST(CatalogTypographyTest, FrenchSpacesItsPunctuationPlainlyAndKeepsItsApostrophesApart) {
    const Catalog fr("fr_FR");
    ASSERT_TRUE(fr.loaded());
    // "?", "!" and ":" follow one plain space; the colon of a web address excepted.
    EXPECT_KEYS(fr.keysMatching(QStringLiteral("[^ ][?!]|[^ ]:(?!//)")), {});
    // No text may hold the narrow no-break space U+202F.
    EXPECT_KEYS(fr.keysContaining(QStringLiteral("\u202F")), {});
    // The no-break space U+00A0 appears only in DMAText.
    EXPECT_KEYS(fr.keysContaining(QStringLiteral("\u00A0")), keys({"DMAText"}));
    // At most one U+00A0 may appear in any text.
    EXPECT_TRUE(fr.keysWhere([](const QString& t, const QString&) { return t.count(QChar(0x00A0)) > 1; }).isEmpty());
    // Guillemets hold one plain space inside each mark.
    EXPECT_KEYS(fr.keysMatching(QStringLiteral("\u00AB(?! )|(?<! )\u00BB|\u00AB  |  \u00BB")), {});
    // The ASCII apostrophe is allowed only in these help texts.
    EXPECT_KEYS(fr.keysContaining(QStringLiteral("'")),
                keys({"needHelpScreenTitle", "needHelpScreenQuestion2", "needHelpScreenQuestion8",
                      "needHelpScreenAnswer1_1", "needHelpScreenAnswer2", "needHelpScreenAnswer3",
                      "needHelpScreenAnswer4", "needHelpScreenAnswer8", "needHelpScreenAnswer9",
                      "needHelpScreenAnswer10", "needHelpScreenAnswer12_1"}));
    // The left double quotation mark U+201C is allowed only in these two answers.
    EXPECT_KEYS(fr.keysMatching(QStringLiteral("\u201C")), keys({"needHelpScreenAnswer8", "needHelpScreenAnswer9"}));
    // A hyphen with a space on each side is allowed only in these two history items.
    EXPECT_KEYS(fr.keysMatching(QStringLiteral(" - ")), keys({"ButtonsheetHistoryItem1", "ButtonsheetHistoryItem2"}));
}

TEST(CatalogTypographyTest, JapaneseWritesFullWidthPunctuationAndNoSpacesBetweenItsWords) {
    const Catalog ja("ja_JP");
    ASSERT_TRUE(ja.loaded());
    // The full-width exclamation mark U+FF01 is allowed only in these four keys.
    EXPECT_KEYS(ja.keysContaining(QStringLiteral("\uFF01")),
                keys({"ratingModalTitle", "shareAppSubject", "thanksForYourFeedback",
                      "tryWithDifferentCodeDescription"}));
    // The ASCII exclamation mark is allowed only in these three keys.
    EXPECT_KEYS(ja.keysContaining(QStringLiteral("!")),
                keys({"EmptyScreenHistoryFavoritesTitle", "EmptyScreenHistoryText", "UpdateModalTitle"}));
    // An ASCII colon not followed by "//" is allowed only in this title, so web addresses pass
    // anywhere.
    EXPECT_KEYS(ja.keysMatching(QStringLiteral(":(?!//)")), keys({"ButtonsheetHistoryTitle"}));
    // ASCII parentheses are allowed only in these two keys.
    EXPECT_KEYS(ja.keysMatching(QStringLiteral("[()]")), keys({"ButtonsheetHistoryItem4", "resultsPageShareJpegImage"}));
    // Latin letters and digits are ASCII; no half-width katakana.
    EXPECT_KEYS(ja.keysMatching(QStringLiteral("[\\x{FF10}-\\x{FF19}\\x{FF21}-\\x{FF3A}\\x{FF41}-\\x{FF5A}"
                                               "\\x{FF61}-\\x{FF9F}]")),
                {});
    // A full stop stands only inside numbers and sample values, or as the three dots after the bold wait.
    EXPECT_KEYS(ja.keysContaining(QStringLiteral("...")), keys({"dmaLoaderTitle"}));
    // Matches a dot that is not between Latin letters or digits on both sides. So "1.5" and "v1.2"
    // pass, while a dot ending a sentence fails.
    const QRegularExpression looseStop(QStringLiteral("(?<![0-9A-Za-z])\\.|\\.(?![0-9A-Za-z])"));
    EXPECT_KEYS(ja.keysWhere([&](const QString& text, const QString&) {
        // Every "..." is removed first, so the three dots of the loader title do not count as
        // loose stops.
        return QString(text).remove(QStringLiteral("...")).contains(looseStop);
    }),
                {});
    // A space stands between Latin words only, apart from the listed loan compounds and samples.
    EXPECT_KEYS(ja.keysMatching(QStringLiteral("(?<![\\x{21}-\\x{24F}]) | (?![\\x{21}-\\x{24F}])")),
                keys({"batchScanTitle", "historyScreenBatchScanAdded", "needHelpScreenQuestion7",
                      "needHelpScreenAnswer7_1", "settingsSoundEffects", "needHelpScreenAnswer6",
                      "qrCreationProfileIdPlaceholder", "qrCreationUsernamePlaceholder", "qrCreationSummaryPlaceholder",
                      "barcodeCreationMaxLength"}));
    // Curly double and single quotation marks must not appear.
    EXPECT_KEYS(ja.keysMatching(QStringLiteral("\\x{201C}|\\x{201D}|\\x{2018}|\\x{2019}")), {});
}

TEST(CatalogTypographyTest, KoreanEndsItsNoticesAsListedAndKeepsItsOwnSpellings) {
    const Catalog ko("ko_KR");
    ASSERT_TRUE(ko.loaded());
    // For example, "완료." counts as ending with a stop, while "로딩..." does not.
    const auto endsWithStop = [](const QString& text) {
        return text.endsWith(QLatin1Char('.')) && !text.endsWith(QStringLiteral("..."));
    };
    // The confirmation of a failed Wi-Fi action and of the rating dialog ends with one as well.
    EXPECT_KEYS(ko.keysWhere([&](const QString& t, const QString& e) { return endsWithStop(t) && !endsWithStop(e); }),
                keys({"appNotFoundInYourDevice", "batchScanModalAccept", "codeCopiedToClipboard",
                      "codeDeletedFromHistory", "codeNotFound", "contactAddedToTheAgenda",
                      "creationQrModalUnsavedChanges", "eventAddedToYourCalendar", "historyScreenBatchScanAdded",
                      "mainScreenNoPermissionText", "somethingWrongHappened"}));
    // Only this key drops the full stop that en_US's text ends with.
    EXPECT_KEYS(ko.keysWhere([&](const QString& t, const QString& e) { return !endsWithStop(t) && endsWithStop(e); }),
                keys({"tryWithDifferentCodeHeader"}));
    // This phrase appears only in these two keys.
    EXPECT_KEYS(ko.keysContaining(QStringLiteral("일관 스캔")), keys({"deleteCodesBatchScan", "toastCodeDeletedBatchScan"}));
    // "QR" directly followed by a Hangul syllable (AC00–D7A3) appears only in this title.
    EXPECT_KEYS(ko.keysMatching(QStringLiteral("QR[\\x{AC00}-\\x{D7A3}]")), keys({"onboardingPricingSlide2Title"}));
    // A colon has no space before it and one after it.
    EXPECT_KEYS(ko.keysMatching(QStringLiteral(" :|:(?! |//|$)")), {});
    // The CJK symbols and punctuation block (3000–303F) and full-width forms (FF01–FF5E) must not
    // appear.
    EXPECT_KEYS(ko.keysMatching(QStringLiteral("[\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF5E}]")), {});
}

TEST(CatalogTypographyTest, NorwegianSetsNoBlankBeforePunctuationAndNoBreakSpacesWhereListed) {
    const Catalog nb("nb_NO");
    ASSERT_TRUE(nb.loaded());
    // Any whitespace, including U+00A0, before ":", "?" or "!" fails.
    EXPECT_KEYS(nb.keysMatching(QStringLiteral("\\s[:?!]")), {});
    // The no-break space is allowed only in these three keys.
    EXPECT_KEYS(nb.keysContaining(QStringLiteral("\u00A0")), keys({"DMAText", "dmaLoaderTitle", "ResultTitleValues"}));
    // This word must appear in no fixed text.
    EXPECT_KEYS(nb.keysContaining(QStringLiteral("satsvis")), {});
    // A quoted name joins the noun after it with a hyphen.
    EXPECT_KEYS(nb.keysMatching(QStringLiteral("\u00BB[A-Za-z\\x{00C0}-\\x{00FF}]")), {});
}

TEST(CatalogTypographyTest, DutchSaysJeAndNamesItsAreasWithACapital) {
    const Catalog nl("nl_NL");
    ASSERT_TRUE(nl.loaded());
    // Flags "u", "U", "uw" or "Uw" standing as a whole word.
    EXPECT_KEYS(nl.keysMatching(QStringLiteral("\\b(?:[Uu]|[Uu]w)\\b")), {});
    // "jouw" as a whole word is allowed only in this subtitle.
    EXPECT_KEYS(nl.keysMatching(QStringLiteral("\\bjouw\\b")), keys({"onboardingPricingSlide1Subtitle"}));
    // Lower-case "geschiedenis" at a word start is allowed only in this title. A capitalised form
    // is not matched.
    EXPECT_KEYS(nl.keysMatching(QStringLiteral("(?<![A-Za-z])geschiedenis")), keys({"EmptyScreenHistoryTitle"}));
    // Whitespace before ":", "?" or "!" fails here too.
    EXPECT_KEYS(nl.keysMatching(QStringLiteral("\\s[:?!]")), {});
}

TEST(CatalogTypographyTest, TurkishSetsItsSuffixesAfterTheRightQuotationMark) {
    const Catalog tr("tr_TR");
    ASSERT_TRUE(tr.loaded());
    // A suffix follows U+2019 after a name, a number or a closing tag, and at once after a closing quote.
    EXPECT_KEYS(tr.keysMatching(QStringLiteral("(?<![\\p{L}\\d+>])\u2019|\u2019(?!\\p{Ll})")), {});
    // No apostrophe may directly follow a closing double quotation mark.
    EXPECT_KEYS(tr.keysMatching(QStringLiteral("\u201D[\u2019']")), {});
    // The ASCII apostrophe is allowed only in these lottery notes.
    EXPECT_KEYS(tr.keysContaining(QStringLiteral("'")),
                keys({"lotteryMegaDisclaimer", "lotteryPrizeMegaDisclaimer", "lotteryPrizePowerDisclaimer"}));
    // The ASCII double quotation mark is allowed only in these two answers.
    EXPECT_KEYS(tr.keysContaining(QStringLiteral("\"")), keys({"needHelpScreenAnswer1_1", "needHelpScreenAnswer13_1"}));
    // Curly double quotation marks are allowed only in these keys.
    EXPECT_KEYS(tr.keysMatching(QStringLiteral("[\u201C\u201D]")),
                keys({"needHelpScreenAnswer4", "needHelpScreenAnswer5", "needHelpScreenAnswer6", "needHelpScreenAnswer7_1",
                      "needHelpScreenAnswer8", "needHelpScreenAnswer9", "needHelpScreenAnswer10",
                      "needHelpScreenAnswer12_1", "promptCalendarAccessTitle", "promptContactsAccessTitle"}));
    // A Turkish word never starts with the dotless capital I; only the brand does.
    EXPECT_KEYS(tr.keysMatching(QStringLiteral("\\bI(?!nstagram)")), {});
    // "310" may stand only before " M+".
    EXPECT_KEYS(tr.keysMatching(QStringLiteral("310(?! M\\+)")), {});
    // These spellings must not appear in any text.
    EXPECT_KEYS(tr.keysMatching(QStringLiteral("geçmiş\u2019|toplu [Tt]arama|Toplu tarama")), {});
}

TEST(CatalogTypographyTest, VietnameseWritesPrecomposedLettersWithTheToneOnTheFirstVowelOfOaAndUy) {
    const Catalog vi("vi_VN");
    ASSERT_TRUE(vi.loaded());
    // Every text must already be in NFC, so comparing it with its normalized form finds decomposed
    // letters.
    EXPECT_KEYS(vi.keysWhere([](const QString& t, const QString&) {
        return t != t.normalized(QString::NormalizationForm_C);
    }),
                {});
    // No combining mark may stand anywhere, even one that NFC would leave in place.
    EXPECT_KEYS(vi.keysMatching(QStringLiteral("\\p{M}")), {});
    // Matches any letter outside the Latin script.
    EXPECT_KEYS(vi.keysMatching(QStringLiteral("[^\\P{L}\\p{Latin}]")), {});
    // Flags "o" followed by a toned "a", or "uy" with the tone on "y" (not after "q"), at a word
    // end. So "hoà" fails and "hòa" passes.
    EXPECT_KEYS(vi.keysMatching(QStringLiteral("(?i)(o[\u00E0\u00E1\u1EA3\u00E3\u1EA1]|(?<!q)u[\u1EF3\u00FD\u1EF7\u1EF9\u1EF5])"
                                               "(?!\\p{L})")),
                {});
    // A space before "?", "!", ":" or "." fails.
    EXPECT_KEYS(vi.keysMatching(QStringLiteral(" [?!:.]")), {});
    // "310" may stand only before " triệu", and never after "+".
    EXPECT_KEYS(vi.keysMatching(QStringLiteral("310(?! triệu)|\\+310")), {});
}

// Han ideographs (by their blocks: the Han script also claims the CJK punctuation), ASCII and the
// catalog's own punctuation; the other script's forms never.
const QString kSimplifiedOnly = QStringLiteral("码扫设删历录请输选择条这时为们个从发现图网络应关闭开启导数据库产类价营养无认证");
// Each list serves as a character class against the other script's catalog. A character both
// scripts share in either list would make a correct text fail.
const QString kTraditionalOnly = QStringLiteral("碼掃設刪歷錄請輸選擇條這時為們個從發現圖網絡應關閉開啟導數據庫產類價營養無認證");

TEST(CatalogTypographyTest, SimplifiedChineseUsesOnlyItsScriptAndFullWidthPunctuation) {
    const Catalog zh("zh_Hans");
    ASSERT_TRUE(zh.loaded());
    // Allows printable ASCII, line feed, U+00A0, U+00AE, U+2028, curly double quotation marks, the
    // listed full-width punctuation and the CJK ideograph blocks. Anything else fails.
    EXPECT_KEYS(zh.keysMatching(QStringLiteral("[^\\x{20}-\\x{7E}\\n\\x{A0}\\x{AE}\\x{2028}\\x{201C}\\x{201D}"
                                               "\\x{FF0C}\\x{3002}\\x{FF1F}\\x{FF01}\\x{FF1A}\\x{FF1B}\\x{FF08}\\x{FF09}"
                                               "\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}]")),
                {});
    // No character from the Traditional-only list may appear.
    EXPECT_KEYS(zh.keysMatching(QLatin1Char('[') + kTraditionalOnly + QLatin1Char(']')), {});
    // This character must appear in no text.
    EXPECT_KEYS(zh.keysContaining(QStringLiteral("你")), {});
    // The ASCII comma is allowed only in this lottery note.
    EXPECT_KEYS(zh.keysContaining(QStringLiteral(",")), keys({"lotteryDisclaimer"}));
    // ASCII parentheses are allowed only in this key.
    EXPECT_KEYS(zh.keysMatching(QStringLiteral("[()]")), keys({"resultsPageShareJpegImage"}));
    // Two or more ASCII dots in a row are allowed only in the loader title.
    EXPECT_KEYS(zh.keysContaining(QStringLiteral("..")), keys({"dmaLoaderTitle"}));
    // "QR" without a space after it is allowed only in these keys.
    EXPECT_KEYS(zh.keysMatching(QStringLiteral("QR(?! )")),
                keys({"DMAText", "EmptyScreenHistoryCreatedText", "EmptyScreenHistoryScanText", "EmptyScreenHistoryText",
                      "ScanScreenDescription"}));
}

TEST(CatalogTypographyTest, TraditionalChineseUsesOnlyItsScriptCornerBracketsAndApp) {
    const Catalog zh("zh_Hant");
    ASSERT_TRUE(zh.loaded());
    // Like the Simplified allowlist, but with the ellipsis, corner brackets and full-width
    // hyphen-minus, and without curly quotation marks or the full-width semicolon.
    EXPECT_KEYS(zh.keysMatching(QStringLiteral("[^\\x{20}-\\x{7E}\\n\\x{A0}\\x{AE}\\x{2028}\\x{2026}\\x{300C}\\x{300D}"
                                               "\\x{FF0C}\\x{3002}\\x{FF1F}\\x{FF01}\\x{FF1A}\\x{FF08}\\x{FF09}\\x{FF0D}"
                                               "\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}]")),
                {});
    // No character from the Simplified-only list may appear.
    EXPECT_KEYS(zh.keysMatching(QLatin1Char('[') + kSimplifiedOnly + QLatin1Char(']')), {});
    EXPECT_KEYS(zh.keysContaining(QStringLiteral("你")), {});
    // No text may hold an ASCII comma.
    EXPECT_KEYS(zh.keysContaining(QStringLiteral(",")), {});
    // ASCII parentheses are allowed only in these two keys.
    EXPECT_KEYS(zh.keysMatching(QStringLiteral("[()]")), keys({"lotteryMegaDisclaimer", "resultsPageShareJpegImage"}));
    // The ellipsis U+2026 is allowed only in the loader title.
    EXPECT_KEYS(zh.keysContaining(QStringLiteral("\u2026")), keys({"dmaLoaderTitle"}));
    // The full-width hyphen-minus U+FF0D is allowed only in these two history items.
    EXPECT_KEYS(zh.keysContaining(QStringLiteral("\uFF0D")), keys({"ButtonsheetHistoryItem1", "ButtonsheetHistoryItem2"}));
    // Upper-case "APP" is allowed only in these keys.
    EXPECT_KEYS(zh.keysContaining(QStringLiteral("APP")),
                keys({"appNotFoundInYourDevice", "needHelpScreenAnswer8", "needHelpScreenAnswer9", "needHelpScreenAnswer10",
                      "needHelpScreenQuestion4", "ratingModalSubtitle", "settingsRateApp2", "settingsShareApp2"}));
    // This phrase appears only in these two keys.
    EXPECT_KEYS(zh.keysContaining(QStringLiteral("應用程式")), keys({"UpdateModalText", "dmaLoaderText"}));
    // A Latin word or number has a blank on each side, except the one answer the catalog writes without.
    EXPECT_KEYS(zh.keysMatching(QStringLiteral("[\\x{4E00}-\\x{9FFF}][A-Za-z0-9]|[A-Za-z0-9][\\x{4E00}-\\x{9FFF}]")),
                keys({"needHelpScreenAnswer10"}));
}

// Phrases the lottery notes hold word for word, where the rest of their words are the catalog's own.
TEST(CatalogTypographyTest, LotteryNotesNameTheirGamesGroupsAndPaymentsAsGiven) {
    // times is the exact number of occurrences, so a phrase that is repeated, dropped or reworded
    // fails.
    const struct {
        const char* localeName;
        const char* key;
        const char16_t* phrase;
        qsizetype times;
    } cases[] = {
        {"tr_TR", "lotteryMegaDisclaimer", u"Mega Millions and the North Carolina Education Lottery'nin (NCEL)", 1},
        {"tr_TR", "lotteryMegaDisclaimer", u"Powerball Group", 1},
        {"tr_TR", "lotteryMegaDisclaimer", u"$150 milyon USD", 1},
        {"tr_TR", "lotteryPowerDisclaimer", u"Match 5+PB ödülü", 1},
        {"tr_TR", "lotteryPowerDisclaimer", u"Powerball Group", 1},
        {"tr_TR", "lotteryPrizePowerDisclaimer", u"MUSL Product Group", 2},
        {"vi_VN", "lotteryMegaDisclaimer", u"North Carolina Education Lottery (NCEL)", 1},
        {"vi_VN", "lotteryMegaDisclaimer",
         u"\n*Hệ số nhân 10X sẽ có sẵn cho các mức giải jackpot niên kim được quảng cáo bằng hoặc dưới $150 triệu "
         u"hoặc được công bố cho bất kỳ giải jackpot nào cao hơn theo quyết định của Powerball Group.",
         1},
        {"vi_VN", "lotteryPowerDisclaimer",
         u"\n*Hệ số nhân 10X sẽ có sẵn cho các mức giải jackpot niên kim được quảng cáo bằng hoặc dưới $150 triệu "
         u"hoặc được công bố cho bất kỳ giải jackpot nào cao hơn theo quyết định của Powerball Group.",
         1},
        {"vi_VN", "lotteryPrizePowerDisclaimer", u"luật chơi Powerball", 1},
        {"vi_VN", "lotteryPrizePowerDisclaimer", u"Nhóm Sản Phẩm MUSL", 2},
        {"vi_VN", "lotteryPrizePowerDisclaimer", u"29 năm (hoặc 30 đợt thanh toán)", 1},
        {"zh_Hans", "lotteryMegaDisclaimer", u"北卡罗来纳州教育彩票（NCEL）", 1},
        {"zh_Hans", "lotteryMegaDisclaimer", u"“10倍倍增器”", 1},
        {"zh_Hans", "lotteryMegaDisclaimer", u"Powerball Group", 1},
        {"zh_Hans", "lotteryPowerDisclaimer", u"Match 5+PB", 1},
        {"zh_Hans", "lotteryPowerDisclaimer", u"“10倍倍增器”", 1},
        {"zh_Hans", "lotteryPrizePowerDisclaimer", u"按29年（或30期）年金形式支付", 1},
        {"zh_Hans", "lotteryPrizePowerDisclaimer", u"MUSL Product Group", 2},
        {"zh_Hant", "lotteryMegaDisclaimer", u"北卡羅來納教育樂透 (NCEL)", 1},
        {"zh_Hant", "lotteryMegaDisclaimer",
         u"\n*當公告的年金型頭獎金額在 1.5 億美元（含）以下時，或經由 Powerball 集團決定的任何更高頭獎金額時，將提供 10 倍倍數。",
         1},
        {"zh_Hant", "lotteryPowerDisclaimer",
         u"\n*當公告的年金型頭獎金額在 1.5 億美元（含）以下時，或經由 Powerball 集團決定的任何更高頭獎金額時，將提供 10 倍倍數。",
         1},
        {"zh_Hant", "lotteryPrizePowerDisclaimer", u"Powerball 遊戲規則", 1},
        {"zh_Hant", "lotteryPrizePowerDisclaimer", u"MUSL 產品小組", 2},
        {"zh_Hant", "lotteryPrizePowerDisclaimer", u"分 29 年（共 30 期）", 1},
    };
    // Each case looks its catalog up again, so rows for different locales can be mixed in any
    // order.
    for (const auto& c : cases) {
        const auto catalog = CatalogRegistry::findExact(QString::fromLatin1(c.localeName));
        ASSERT_TRUE(catalog) << c.localeName;
        // A missing key evaluates to an empty text and counts zero, which fails every row.
        EXPECT_EQ(catalog->evaluate(QString::fromLatin1(c.key)).value_or(QString()).count(QString::fromUtf16(c.phrase)),
                  c.times)
            << c.localeName << " " << c.key << ": " << QString::fromUtf16(c.phrase).toStdString();
    }
}

// The expected results of resultMonths(12) and exportMultipleCodes(0) for one locale.
struct MonthCase {
    const char* localeName;
    const char16_t* twelveMonths;
    const char16_t* noCodes;
};

// TearDown resets Intl so the locale this test loads does not carry over into other tests.
class CatalogArgumentsTest : public ::testing::TestWithParam<MonthCase> {
protected:
    void TearDown() override { Intl::reset(); }
};

TEST_P(CatalogArgumentsTest, NumbersStandAsPlainDigitsBesideTheirWord) {
    // Resetting first lets S::load set up this test's locale.
    Intl::reset();
    const auto s = test::waitFor(S::load(test::localeOf(QString::fromLatin1(GetParam().localeName))));
    // For example, fr_FR must give "12 mois": plain ASCII digits, then the word.
    EXPECT_EQ(s->resultMonths(12), QString::fromUtf16(GetParam().twelveMonths));
    // A count of zero still has to be written inside the parentheses.
    EXPECT_EQ(s->exportMultipleCodes(0), QString::fromUtf16(GetParam().noCodes));
}

// Instances are named by locale.
INSTANTIATE_TEST_SUITE_P(Catalogs, CatalogArgumentsTest,
                         ::testing::Values(MonthCase{"fr_FR", u"12 mois", u"Codes (0)"},
                                           MonthCase{"ja_JP", u"12か月", u"コード(0)"},
                                           MonthCase{"ko_KR", u"12개월", u"코드 (0)"},
                                           MonthCase{"nb_NO", u"12 måneder", u"Koder (0)"},
                                           MonthCase{"nl_NL", u"12 maanden", u"Codes (0)"},
                                           MonthCase{"tr_TR", u"12 Ay", u"Kodlar (0)"},
                                           MonthCase{"vi_VN", u"12 tháng", u"Mã (0)"},
                                           MonthCase{"zh_Hans", u"12 个月", u"代码 (0)"},
                                           MonthCase{"zh_Hant", u"12 個月", u"代碼 (0)"}),
                         [](const auto& info) { return std::string(info.param.localeName); });

}  // namespace
