/*
 * Holds the process-wide current S and gives each message key a typed accessor, whose text comes
 * from Intl with an English fallback. load canonicalizes the locale name, awaits that locale's
 * catalogs, switches Intl's default locale and Qt's own translations, then creates a fresh S and
 * publishes it. current hands that pointer out and throws until the first load has finished. Every
 * accessor calls message with its key and any arguments, and message pairs them with the en_US
 * text. The accessors read no member of S, so their results follow whatever locale Intl holds when
 * they are called, whichever S instance is used.
 */
#include "resources/l10n/s.h"

#include "core/config/service_configuration.h"
#include "core/lifetime/application_lifetime.h"
#include "resources/l10n/catalog_registry.h"
#include "resources/l10n/intl.h"
#include "resources/l10n/locale_names.h"
#include "resources/l10n/qt_translations.h"

#include <stdexcept>

namespace {

// This is a reference to a heap-allocated shared_ptr that was handed to ApplicationLifetime::keep
// and set up once, on first use. load overwrites it and current reads it, so every S produced by
// load passes through this one slot.
std::shared_ptr<S>& currentInstance() {
    static std::shared_ptr<S>& instance = ApplicationLifetime::keep(new std::shared_ptr<S>);
    return instance;
}

// The en_US catalog is the one source of the English texts, so that accessors and catalog
// cannot drift apart; the key itself stands in should that catalog be unreadable.
QString englishText(const QString& key, const QStringList& arguments) {
    // Looked up once, on the first message call anywhere, and kept for the rest of the process, so
    // an en_US catalog registered afterwards is never seen here. findExact is asked only when
    // messagesExistFor reports en_US messages; otherwise the pointer stays null. C++ runs this
    // initialisation exactly once, even if several threads call at the same time.
    static const auto english = CatalogRegistry::messagesExistFor(QStringLiteral("en_US"))
                                    ? CatalogRegistry::findExact(QStringLiteral("en_US"))
                                    : nullptr;
    // With no English catalog every fallback is the bare key, for example "scanner" for the
    // scanner accessor.
    if (!english)
        return key;
    // A key missing from the English catalog also falls back to the bare key, with no arguments
    // put into it. For example, a missing "searchingForBarcode" gives "searchingForBarcode" no
    // matter which code was passed.
    return english->evaluate(key, arguments).value_or(key);
}

// The app's website, whose "/terms-of-use" and "/privacy-policy" pages the consent text links to.
QString websitePage(const QString& path) {
    // The value is read from the configuration on every call and never cached, so each consent
    // text is built from the value as it stands at that moment.
    QString website = ServiceConfiguration::instance().value(QStringLiteral("website_url"));
    // Every trailing slash is removed so that joining with a path that starts with "/" gives
    // exactly one slash. A value ending in "//" loses both slashes, while a value with no trailing
    // slash passes through unchanged.
    while (website.endsWith(QLatin1Char('/')))
        website.chop(1);
    return website + path;
}

}  // namespace

// The steps run in a fixed order. The locale's catalogs are awaited before Intl switches to it, so
// texts requested after the switch find that locale's messages. Qt's translators are installed
// next. The new S is published last, only once every earlier step has returned. If any step
// throws, the exception leaves the coroutine, the steps after it do not run, and the previously
// published S stays current.
QCoro::Task<std::shared_ptr<S>> S::load(LocaleId locale) {
    // Canonicalizing first means the catalog registry, Intl and the Qt translations all receive
    // the same spelling of the name.
    const QString name = LocaleNames::canonicalized(locale.name());
    co_await CatalogRegistry::initializeMessages(name);
    Intl::setDefaultLocale(name);
    QtTranslations::install(name);
    // A fresh S is created on every load, so a holder that compares pointers sees a change even
    // when the same locale is loaded twice.
    auto loaded = std::shared_ptr<S>(new S);
    // Overwriting the slot does not destroy the previous S while another shared_ptr, such as
    // Localizations::current_, still holds it.
    currentInstance() = loaded;
    co_return loaded;
}

std::shared_ptr<S> S::current() {
    // Any call made before the first load has published an S, for example early at start-up,
    // throws logic_error rather than returning null.
    if (!currentInstance())
        throw std::logic_error("S::current() was used before a locale was loaded");
    return currentInstance();
}

// Both texts are produced on every call. The English text is computed even when the loaded locale
// has its own wording for the key, and nothing is cached between calls. Example:
// searchingForBarcode("123") becomes message("searchingForBarcode", {"123"}). englishText
// evaluates that key with ["123"] against en_US, and Intl::message then receives that English
// text, the key and the same list.
QString S::message(const QString& key, const QStringList& arguments) {
    return Intl::message(englishText(key, arguments), key, arguments);
}

// The terms-of-use page goes in as argument 0 and the privacy-policy page as argument 1, so a
// catalog pattern places them with "{0}" and "{1}". Both pages are rebuilt from the configuration
// on every call.
QString S::DMATextSmall() const {
    return message(QStringLiteral("DMATextSmall"),
                   {websitePage(QStringLiteral("/terms-of-use")), websitePage(QStringLiteral("/privacy-policy"))});
}

// QString::number ignores the locale, so a count of 1234 arrives as "1234", in ASCII digits and
// without grouping, in every language.
QString S::exportMultipleCodes(int count) const {
    return message(QStringLiteral("exportMultipleCodes"), {QString::number(count)});
}

// The reason is argument 0 and the user id is argument 1. Swapping them here would swap them in
// every language's text, because the catalogs refer to them only by position.
QString S::formContactSubject(const QString& reason, const QString& userId) const {
    return message(QStringLiteral("formContactSubject"), {reason, userId});
}

// The character is passed as argument 0 exactly as received. Nothing here escapes or quotes it.
QString S::qrUnsupportedCharacterError(const QString& character) const {
    return message(QStringLiteral("qrUnsupportedCharacterError"), {character});
}

// The parameter is qint64, so large month counts need no narrowing. Like the count above, the
// number is formatted by QString::number without locale digits: -3 becomes "-3" and 24 becomes
// "24".
QString S::resultMonths(qint64 months) const {
    return message(QStringLiteral("resultMonths"), {QString::number(months)});
}

// The scanned code is argument 0, passed through at full length with no trimming or shortening.
QString S::searchingForBarcode(const QString& code) const {
    return message(QStringLiteral("searchingForBarcode"), {code});
}

// From here on, every accessor passes only its key, so the English fallback comes from evaluating
// that key with an empty argument list. Each key is spelled exactly like its method name, capitals
// included, except for deleteLabel and exportLabel further down.
QString S::alertButtonErrorTicketLottery() const {
    return message(QStringLiteral("alertButtonErrorTicketLottery"));
}
// Each alert accessor names one key. A new one needs a matching entry in the en_US catalog;
// otherwise its English fallback is the raw key text.
QString S::alertLotteryError() const { return message(QStringLiteral("alertLotteryError")); }
QString S::alertMaximumRequestsText() const { return message(QStringLiteral("alertMaximumRequestsText")); }
QString S::alertPermitCameraLottery() const { return message(QStringLiteral("alertPermitCameraLottery")); }
QString S::alertTextPictureUnreadable() const { return message(QStringLiteral("alertTextPictureUnreadable")); }
QString S::alertTextoErrorTicketLottery() const {
    return message(QStringLiteral("alertTextoErrorTicketLottery"));
}
QString S::alertTitleErrorImageScanner() const {
    return message(QStringLiteral("alertTitleErrorImageScanner"));
}
QString S::alertTitleErrorTicketLottery() const {
    return message(QStringLiteral("alertTitleErrorTicketLottery"));
}
QString S::appNotFoundInYourDevice() const { return message(QStringLiteral("appNotFoundInYourDevice")); }
QString S::backgroundColor() const { return message(QStringLiteral("backgroundColor")); }
// Keys keep the capitalisation of the method name, so BarcodeCreationButton and
// barcodeCreationCharNotAllowed look up keys that begin with different letter cases. Renaming a
// method does not rename its key, because the key is the separate string literal inside.
QString S::BarcodeCreationButton() const { return message(QStringLiteral("BarcodeCreationButton")); }
QString S::barcodeCreationCharNotAllowed() const {
    return message(QStringLiteral("barcodeCreationCharNotAllowed"));
}
// EAN-13, EAN-8, UPC-A and UPC-E each have a code key here, a placeholder key just below and an
// info-tooltip key further down. Adding another symbology in the same pattern means adding all
// three accessors and their catalog entries.
QString S::BarcodeCreationCodeEan13() const { return message(QStringLiteral("BarcodeCreationCodeEan13")); }
QString S::BarcodeCreationCodeEan8() const { return message(QStringLiteral("BarcodeCreationCodeEan8")); }
QString S::BarcodeCreationCodeUpca() const { return message(QStringLiteral("BarcodeCreationCodeUpca")); }
QString S::BarcodeCreationCodeUpce() const { return message(QStringLiteral("BarcodeCreationCodeUpce")); }
QString S::barcodeCreationInputTitle() const { return message(QStringLiteral("barcodeCreationInputTitle")); }
QString S::barcodeCreationMalformed() const { return message(QStringLiteral("barcodeCreationMalformed")); }
QString S::barcodeCreationMaxLength() const { return message(QStringLiteral("barcodeCreationMaxLength")); }
QString S::barcodeCreationMinLength() const { return message(QStringLiteral("barcodeCreationMinLength")); }
// The symbology suffixes (Ean13, Ean8, Upca, Upce) are spelled identically across the code,
// placeholder and tooltip keys, and each lookup depends on that exact spelling.
QString S::barcodeCreationPlaceholderEan13() const {
    return message(QStringLiteral("barcodeCreationPlaceholderEan13"));
}
QString S::barcodeCreationPlaceholderEan8() const {
    return message(QStringLiteral("barcodeCreationPlaceholderEan8"));
}
QString S::barcodeCreationPlaceholderUpca() const {
    return message(QStringLiteral("barcodeCreationPlaceholderUpca"));
}
QString S::barcodeCreationPlaceholderUpce() const {
    return message(QStringLiteral("barcodeCreationPlaceholderUpce"));
}
// The barcodeResultPage keys are fetched one per call. A screen that shows several of them makes
// that many separate lookups, each with its own English fallback.
QString S::barcodeResultPageAmzABarcodeNumber() const {
    return message(QStringLiteral("barcodeResultPageAmzABarcodeNumber"));
}
QString S::barcodeResultPageAmzBuyNew() const {
    return message(QStringLiteral("barcodeResultPageAmzBuyNew"));
}
QString S::barcodeResultPageAmzCountry() const {
    return message(QStringLiteral("barcodeResultPageAmzCountry"));
}
QString S::barcodeResultPageAmzDescription() const {
    return message(QStringLiteral("barcodeResultPageAmzDescription"));
}
QString S::barcodeResultPageAmzMoreSellers() const {
    return message(QStringLiteral("barcodeResultPageAmzMoreSellers"));
}
QString S::barcodeResultPageAmzPreOwned() const {
    return message(QStringLiteral("barcodeResultPageAmzPreOwned"));
}
QString S::barcodeResultPageAmzRecommendedSeller() const {
    return message(QStringLiteral("barcodeResultPageAmzRecommendedSeller"));
}
QString S::barcodeResultPageAmzSeeMore() const {
    return message(QStringLiteral("barcodeResultPageAmzSeeMore"));
}
QString S::barcodeResultPageCategoryNameTitle() const {
    return message(QStringLiteral("barcodeResultPageCategoryNameTitle"));
}
// The lookup-failed, no-connection, no-result and timed-out bodies are separate keys, so each case
// has its own entry in every catalog and none of them reuses another's text.
QString S::barcodeResultPageLookupFailedBody() const {
    return message(QStringLiteral("barcodeResultPageLookupFailedBody"));
}
QString S::barcodeResultPageNoConnectionBody() const {
    return message(QStringLiteral("barcodeResultPageNoConnectionBody"));
}
QString S::barcodeResultPageNoConnectionButton() const {
    return message(QStringLiteral("barcodeResultPageNoConnectionButton"));
}
QString S::barcodeResultPageNoConnectionTitle() const {
    return message(QStringLiteral("barcodeResultPageNoConnectionTitle"));
}
QString S::barcodeResultPageNoResultFoundBody() const {
    return message(QStringLiteral("barcodeResultPageNoResultFoundBody"));
}
QString S::barcodeResultPageProductCountryTitle() const {
    return message(QStringLiteral("barcodeResultPageProductCountryTitle"));
}
QString S::barcodeResultPageTimedOutBody() const {
    return message(QStringLiteral("barcodeResultPageTimedOutBody"));
}
QString S::barcodeResultPageUserReviews() const {
    return message(QStringLiteral("barcodeResultPageUserReviews"));
}
// The batch-scan texts take no arguments, unlike exportMultipleCodes above, so none of them can
// have a count filled in by this code.
QString S::barcodeTitle() const { return message(QStringLiteral("barcodeTitle")); }
QString S::batchScanModalAccept() const { return message(QStringLiteral("batchScanModalAccept")); }
QString S::batchScanModalDeny() const { return message(QStringLiteral("batchScanModalDeny")); }
QString S::batchScanModalTitle() const { return message(QStringLiteral("batchScanModalTitle")); }
QString S::batchScanTitle() const { return message(QStringLiteral("batchScanTitle")); }
// The digits in ButtonsheetHistoryItem1 to ButtonsheetHistoryItem4 are part of each key's text.
// They are not an index passed to message, so a fifth item needs its own accessor and key.
QString S::ButtonsheetHistoryItem1() const { return message(QStringLiteral("ButtonsheetHistoryItem1")); }
QString S::ButtonsheetHistoryItem2() const { return message(QStringLiteral("ButtonsheetHistoryItem2")); }
QString S::ButtonsheetHistoryItem3() const { return message(QStringLiteral("ButtonsheetHistoryItem3")); }
QString S::ButtonsheetHistoryItem4() const { return message(QStringLiteral("ButtonsheetHistoryItem4")); }
QString S::ButtonsheetHistoryTitle() const { return message(QStringLiteral("ButtonsheetHistoryTitle")); }
// These shared button and toast texts are looked up like every other key, so a change to their
// wording in a catalog reaches every screen that reads them.
QString S::cancelButton() const { return message(QStringLiteral("cancelButton")); }
QString S::closeButton() const { return message(QStringLiteral("closeButton")); }
QString S::codeCopiedToClipboard() const { return message(QStringLiteral("codeCopiedToClipboard")); }
QString S::codeCreationScreenButton() const { return message(QStringLiteral("codeCreationScreenButton")); }
QString S::codeDeletedFromHistory() const { return message(QStringLiteral("codeDeletedFromHistory")); }
QString S::codeNotFound() const { return message(QStringLiteral("codeNotFound")); }
QString S::codesDeletedFromHistory() const { return message(QStringLiteral("codesDeletedFromHistory")); }
QString S::connectedToTheNetwork() const { return message(QStringLiteral("connectedToTheNetwork")); }
QString S::contactAddedToTheAgenda() const { return message(QStringLiteral("contactAddedToTheAgenda")); }
QString S::createCodeBackButton() const { return message(QStringLiteral("createCodeBackButton")); }
// CreateCodeTitle and createCodeTitle differ only in the case of the first letter. An exact lookup
// treats them as two distinct keys, so a catalog needs both spellings for each accessor to find
// its own text.
QString S::CreateCodeTitle() const { return message(QStringLiteral("CreateCodeTitle")); }
QString S::createCodeTitle() const { return message(QStringLiteral("createCodeTitle")); }
QString S::CreateCodeTitle2() const { return message(QStringLiteral("CreateCodeTitle2")); }
QString S::CreateCodeTitle3() const { return message(QStringLiteral("CreateCodeTitle3")); }
QString S::CreateCodeTitle4() const { return message(QStringLiteral("CreateCodeTitle4")); }
QString S::CreatedCodeActions() const { return message(QStringLiteral("CreatedCodeActions")); }
QString S::CreatedCodeInformation() const { return message(QStringLiteral("CreatedCodeInformation")); }
QString S::CreatedCodeTagCreated() const { return message(QStringLiteral("CreatedCodeTagCreated")); }
// The creationQr keys have counterparts among the qrCreation and qrResult…Cta keys for the same
// kinds (Url, Wifi, Sms and so on). Each is its own catalog entry, and none falls back on another.
QString S::creationQrBluesky() const { return message(QStringLiteral("creationQrBluesky")); }
QString S::creationQrCalendar() const { return message(QStringLiteral("creationQrCalendar")); }
QString S::creationQrEmail() const { return message(QStringLiteral("creationQrEmail")); }
QString S::creationQrFacebook() const { return message(QStringLiteral("creationQrFacebook")); }
QString S::creationQrInstagram() const { return message(QStringLiteral("creationQrInstagram")); }
QString S::creationQrLinkedin() const { return message(QStringLiteral("creationQrLinkedin")); }
QString S::creationQrLocation() const { return message(QStringLiteral("creationQrLocation")); }
QString S::creationQrMeCard() const { return message(QStringLiteral("creationQrMeCard")); }
// The unsaved-changes modal uses three keys: the message, the cancel label and the leave label.
// Each is fetched on its own call.
QString S::creationQrModalUnsavedChanges() const {
    return message(QStringLiteral("creationQrModalUnsavedChanges"));
}
QString S::creationQrModalUnsavedChangesCancel() const {
    return message(QStringLiteral("creationQrModalUnsavedChangesCancel"));
}
QString S::creationQrModalUnsavedChangesLeave() const {
    return message(QStringLiteral("creationQrModalUnsavedChangesLeave"));
}
QString S::creationQrPhone() const { return message(QStringLiteral("creationQrPhone")); }
QString S::creationQrSms() const { return message(QStringLiteral("creationQrSms")); }
QString S::creationQrSnapchat() const { return message(QStringLiteral("creationQrSnapchat")); }
QString S::creationQrSpotify() const { return message(QStringLiteral("creationQrSpotify")); }
QString S::creationQrText() const { return message(QStringLiteral("creationQrText")); }
QString S::creationQrTiktok() const { return message(QStringLiteral("creationQrTiktok")); }
QString S::creationQrTwitter() const { return message(QStringLiteral("creationQrTwitter")); }
QString S::creationQrUrl() const { return message(QStringLiteral("creationQrUrl")); }
QString S::creationQrVcard() const { return message(QStringLiteral("creationQrVcard")); }
QString S::creationQrViber() const { return message(QStringLiteral("creationQrViber")); }
QString S::creationQrWhatsapp() const { return message(QStringLiteral("creationQrWhatsapp")); }
QString S::creationQrWifi() const { return message(QStringLiteral("creationQrWifi")); }
// The csv heading keys go through the same path as screen texts, so their wording follows whatever
// locale is loaded when they are read.
QString S::csvContent() const { return message(QStringLiteral("csvContent")); }
QString S::csvDate() const { return message(QStringLiteral("csvDate")); }
QString S::csvQuantity() const { return message(QStringLiteral("csvQuantity")); }
QString S::csvType() const { return message(QStringLiteral("csvType")); }
// Named deleteLabel because delete is a C++ keyword. The key stays "delete", so this is one of the
// two places where the method name and the key differ.
QString S::deleteLabel() const { return message(QStringLiteral("delete")); }
QString S::deleteCodePermanentlyFromHistory() const {
    return message(QStringLiteral("deleteCodePermanentlyFromHistory"));
}
QString S::deleteCodesBatchScan() const { return message(QStringLiteral("deleteCodesBatchScan")); }
QString S::deleteSelectedCodesHistory() const {
    return message(QStringLiteral("deleteSelectedCodesHistory"));
}
// These DMA and dma accessors take no arguments, unlike DMATextSmall above, so no website page is
// filled into them by this code.
QString S::DMAContinueButton() const { return message(QStringLiteral("DMAContinueButton")); }
QString S::dmaLoaderText() const { return message(QStringLiteral("dmaLoaderText")); }
QString S::dmaLoaderTitle() const { return message(QStringLiteral("dmaLoaderTitle")); }
QString S::DMAText() const { return message(QStringLiteral("DMAText")); }
QString S::DMATitle() const { return message(QStringLiteral("DMATitle")); }
// The EmptyScreenHistory keys come in Title and Text pairs for the suffixes Created, Favorites,
// Scan and Search, plus one general pair at the end. Each member of a pair is a separate key.
QString S::EmptyScreenHistoryCreatedText() const {
    return message(QStringLiteral("EmptyScreenHistoryCreatedText"));
}
QString S::EmptyScreenHistoryCreatedTitle() const {
    return message(QStringLiteral("EmptyScreenHistoryCreatedTitle"));
}
QString S::EmptyScreenHistoryFavoritesText() const {
    return message(QStringLiteral("EmptyScreenHistoryFavoritesText"));
}
QString S::EmptyScreenHistoryFavoritesTitle() const {
    return message(QStringLiteral("EmptyScreenHistoryFavoritesTitle"));
}
QString S::EmptyScreenHistoryScanText() const {
    return message(QStringLiteral("EmptyScreenHistoryScanText"));
}
QString S::EmptyScreenHistoryScanTitle() const {
    return message(QStringLiteral("EmptyScreenHistoryScanTitle"));
}
QString S::EmptyScreenHistorySearchText() const {
    return message(QStringLiteral("EmptyScreenHistorySearchText"));
}
QString S::EmptyScreenHistorySearchTitle() const {
    return message(QStringLiteral("EmptyScreenHistorySearchTitle"));
}
QString S::EmptyScreenHistoryText() const { return message(QStringLiteral("EmptyScreenHistoryText")); }
QString S::EmptyScreenHistoryTitle() const { return message(QStringLiteral("EmptyScreenHistoryTitle")); }
QString S::ErrorBarcodeUpce() const { return message(QStringLiteral("ErrorBarcodeUpce")); }
QString S::eventAddedToYourCalendar() const { return message(QStringLiteral("eventAddedToYourCalendar")); }
// Named exportLabel because export is a reserved word in C++. The key stays "export", the second
// place where the method name and the key differ.
QString S::exportLabel() const { return message(QStringLiteral("export")); }
QString S::exportAll() const { return message(QStringLiteral("exportAll")); }
QString S::exportCsv() const { return message(QStringLiteral("exportCsv")); }
// exportFailed and exportFailedCodeUnreadable are independent keys. The longer key is not derived
// from the shorter one, so each needs its own catalog entry.
QString S::exportFailed() const { return message(QStringLiteral("exportFailed")); }
QString S::exportFailedCodeUnreadable() const { return message(QStringLiteral("exportFailedCodeUnreadable")); }
QString S::exportJpeg() const { return message(QStringLiteral("exportJpeg")); }
QString S::exportTxt() const { return message(QStringLiteral("exportTxt")); }
QString S::featureNotAvailable() const { return message(QStringLiteral("featureNotAvailable")); }
QString S::feedbackToastShareDownload() const {
    return message(QStringLiteral("feedbackToastShareDownload"));
}
QString S::feedbackToastShareSuccess() const { return message(QStringLiteral("feedbackToastShareSuccess")); }
QString S::finishButton() const { return message(QStringLiteral("finishButton")); }
QString S::foregroundColor() const { return message(QStringLiteral("foregroundColor")); }
// The form-contact texts here carry no arguments. Only formContactSubject above fills in the
// reason and the user id.
QString S::formContactCommentPlaceholder() const {
    return message(QStringLiteral("formContactCommentPlaceholder"));
}
QString S::formContactCommentTitle() const { return message(QStringLiteral("formContactCommentTitle")); }
// Only options 2, 5, 6 and 7 have accessors in this file. The digits belong to the key names, so
// another option needs both a new accessor and a new catalog entry.
QString S::formContactOpt2() const { return message(QStringLiteral("formContactOpt2")); }
QString S::formContactOpt5() const { return message(QStringLiteral("formContactOpt5")); }
QString S::formContactOpt6() const { return message(QStringLiteral("formContactOpt6")); }
QString S::formContactOpt7() const { return message(QStringLiteral("formContactOpt7")); }
QString S::formContactSubtitle() const { return message(QStringLiteral("formContactSubtitle")); }
QString S::formContactTitle() const { return message(QStringLiteral("formContactTitle")); }
QString S::history() const { return message(QStringLiteral("history")); }
QString S::historyActionButtonDelete() const { return message(QStringLiteral("historyActionButtonDelete")); }
QString S::historyActionButtonLike() const { return message(QStringLiteral("historyActionButtonLike")); }
QString S::historyActionButtonMore() const { return message(QStringLiteral("historyActionButtonMore")); }
QString S::historyActionButtonUnlike() const { return message(QStringLiteral("historyActionButtonUnlike")); }
QString S::historyDeselectBtn() const { return message(QStringLiteral("historyDeselectBtn")); }
// The Historyitem keys use a lowercase "item", and Historysearch a lowercase "search", unlike
// ButtonsheetHistoryItem. The catalog must match each spelling letter for letter.
QString S::Historyitem1() const { return message(QStringLiteral("Historyitem1")); }
QString S::Historyitem2() const { return message(QStringLiteral("Historyitem2")); }
QString S::Historyitem3() const { return message(QStringLiteral("Historyitem3")); }
QString S::Historyitem4() const { return message(QStringLiteral("Historyitem4")); }
QString S::historyNoRoom() const { return message(QStringLiteral("historyNoRoom")); }
QString S::historyScreenBatchScanAdded() const {
    return message(QStringLiteral("historyScreenBatchScanAdded"));
}
QString S::Historysearch() const { return message(QStringLiteral("Historysearch")); }
QString S::historySelectBtn() const { return message(QStringLiteral("historySelectBtn")); }
QString S::historySomeRecordsUnread() const { return message(QStringLiteral("historySomeRecordsUnread")); }
QString S::infoTooltipBarcodeEan13() const { return message(QStringLiteral("infoTooltipBarcodeEan13")); }
QString S::infoTooltipBarcodeEan8() const { return message(QStringLiteral("infoTooltipBarcodeEan8")); }
QString S::infoTooltipBarcodeUpca() const { return message(QStringLiteral("infoTooltipBarcodeUpca")); }
QString S::infoTooltipBarcodeUpce() const { return message(QStringLiteral("infoTooltipBarcodeUpce")); }
// The lottery instructions use a title key and three numbered text keys, each fetched separately,
// so a fourth step needs its own accessor.
QString S::instructionsLotteryText1() const { return message(QStringLiteral("instructionsLotteryText1")); }
QString S::instructionsLotteryText2() const { return message(QStringLiteral("instructionsLotteryText2")); }
QString S::instructionsLotteryText3() const { return message(QStringLiteral("instructionsLotteryText3")); }
QString S::instructionsLotteryTitle() const { return message(QStringLiteral("instructionsLotteryTitle")); }
QString S::licenses() const { return message(QStringLiteral("licenses")); }
QString S::lottery() const { return message(QStringLiteral("lottery")); }
QString S::lotteryButtonCheckNumbers() const { return message(QStringLiteral("lotteryButtonCheckNumbers")); }
QString S::lotteryButtonEnterManually() const {
    return message(QStringLiteral("lotteryButtonEnterManually"));
}
QString S::lotteryButtonScanAnother() const { return message(QStringLiteral("lotteryButtonScanAnother")); }
QString S::lotteryButtonTryAgain() const { return message(QStringLiteral("lotteryButtonTryAgain")); }
QString S::lotteryCheckSubtitle() const { return message(QStringLiteral("lotteryCheckSubtitle")); }
QString S::lotteryDisclaimer() const { return message(QStringLiteral("lotteryDisclaimer")); }
QString S::lotteryErrorEmpty() const { return message(QStringLiteral("lotteryErrorEmpty")); }
QString S::lotteryErrorMissing() const { return message(QStringLiteral("lotteryErrorMissing")); }
// lotteryImputDate2 and lotteryInputDate are different keys. The method name and the key literal
// must keep the same spelling for the lookup to find the text.
QString S::lotteryImputDate2() const { return message(QStringLiteral("lotteryImputDate2")); }
QString S::lotteryInputDate() const { return message(QStringLiteral("lotteryInputDate")); }
QString S::lotteryInputGame() const { return message(QStringLiteral("lotteryInputGame")); }
QString S::lotteryJackpot() const { return message(QStringLiteral("lotteryJackpot")); }
QString S::lotteryManuallyButton() const { return message(QStringLiteral("lotteryManuallyButton")); }
// Mega and Power each have their own disclaimer key and prize-disclaimer key, four keys in all, so
// wording specific to one game never shares an entry with the other.
QString S::lotteryMegaDisclaimer() const { return message(QStringLiteral("lotteryMegaDisclaimer")); }
QString S::lotteryNumberRow() const { return message(QStringLiteral("lotteryNumberRow")); }
QString S::lotteryPlaceholderGame() const { return message(QStringLiteral("lotteryPlaceholderGame")); }
QString S::lotteryPlaceholderGame2() const { return message(QStringLiteral("lotteryPlaceholderGame2")); }
QString S::lotteryPowerDisclaimer() const { return message(QStringLiteral("lotteryPowerDisclaimer")); }
QString S::lotteryPrizeMegaDisclaimer() const {
    return message(QStringLiteral("lotteryPrizeMegaDisclaimer"));
}
QString S::lotteryPrizePowerDisclaimer() const {
    return message(QStringLiteral("lotteryPrizePowerDisclaimer"));
}
QString S::lotteryPrizesSection() const { return message(QStringLiteral("lotteryPrizesSection")); }
QString S::lotterySubtitleDate() const { return message(QStringLiteral("lotterySubtitleDate")); }
QString S::lotteryTextNotFound() const { return message(QStringLiteral("lotteryTextNotFound")); }
QString S::lotteryTitleDate() const { return message(QStringLiteral("lotteryTitleDate")); }
QString S::lotteryTitleManually() const { return message(QStringLiteral("lotteryTitleManually")); }
// Each lottery outcome title is its own key, so a single catalog edit changes the wording for one
// outcome only.
QString S::lotteryTitleMatch() const { return message(QStringLiteral("lotteryTitleMatch")); }
QString S::lotteryTitleMega() const { return message(QStringLiteral("lotteryTitleMega")); }
QString S::lotteryTitleNoDraw() const { return message(QStringLiteral("lotteryTitleNoDraw")); }
QString S::lotteryTitleNotAwarded() const { return message(QStringLiteral("lotteryTitleNotAwarded")); }
QString S::lotteryTitleNotFound() const { return message(QStringLiteral("lotteryTitleNotFound")); }
QString S::lotteryTitleOdds() const { return message(QStringLiteral("lotteryTitleOdds")); }
QString S::lotteryTitlePower() const { return message(QStringLiteral("lotteryTitlePower")); }
QString S::lotteryTitlePrize() const { return message(QStringLiteral("lotteryTitlePrize")); }
QString S::lotteryTitlePrizes() const { return message(QStringLiteral("lotteryTitlePrizes")); }
QString S::lotteryWinningSubtitle() const { return message(QStringLiteral("lotteryWinningSubtitle")); }
QString S::lotteryWinningSubtitle2() const { return message(QStringLiteral("lotteryWinningSubtitle2")); }
QString S::lotteryWinningTitle() const { return message(QStringLiteral("lotteryWinningTitle")); }
// mainScreenBatchScanNumber takes no argument, so no number is filled into its text by this
// accessor.
QString S::mainScreenBatchScanNumber() const { return message(QStringLiteral("mainScreenBatchScanNumber")); }
QString S::mainScreenBatchScanSuccessButton() const {
    return message(QStringLiteral("mainScreenBatchScanSuccessButton"));
}
// The main-screen modal's label, placeholder and two buttons are four separate lookups on four
// keys.
QString S::mainScreenImportButton() const { return message(QStringLiteral("mainScreenImportButton")); }
QString S::mainScreenModalCancelButton() const {
    return message(QStringLiteral("mainScreenModalCancelButton"));
}
QString S::mainScreenModalLabel() const { return message(QStringLiteral("mainScreenModalLabel")); }
QString S::mainScreenModalPlaceholder() const {
    return message(QStringLiteral("mainScreenModalPlaceholder"));
}
QString S::mainScreenModalSearchButton() const {
    return message(QStringLiteral("mainScreenModalSearchButton"));
}
QString S::mainScreenNoPermissionCta() const { return message(QStringLiteral("mainScreenNoPermissionCta")); }
QString S::mainScreenNoPermissionText() const {
    return message(QStringLiteral("mainScreenNoPermissionText"));
}
QString S::myCodesScreenCreateButton() const { return message(QStringLiteral("myCodesScreenCreateButton")); }
QString S::needHelpContact() const { return message(QStringLiteral("needHelpContact")); }
// Some question and answer keys carry a suffix such as _1, and the suffix is part of the key.
// Question13 and needHelpScreenAnswer13_1 differ in it, as do Question7 and Answer7_1, and there
// is no Answer1 or Answer11, only Answer1_1. Matching a question to an answer cannot rely on
// identical key endings.
QString S::needHelpScreenAnswer10() const { return message(QStringLiteral("needHelpScreenAnswer10")); }
QString S::needHelpScreenAnswer12_1() const { return message(QStringLiteral("needHelpScreenAnswer12_1")); }
QString S::needHelpScreenAnswer13_1() const { return message(QStringLiteral("needHelpScreenAnswer13_1")); }
QString S::needHelpScreenAnswer1_1() const { return message(QStringLiteral("needHelpScreenAnswer1_1")); }
QString S::needHelpScreenAnswer2() const { return message(QStringLiteral("needHelpScreenAnswer2")); }
QString S::needHelpScreenAnswer3() const { return message(QStringLiteral("needHelpScreenAnswer3")); }
QString S::needHelpScreenAnswer4() const { return message(QStringLiteral("needHelpScreenAnswer4")); }
QString S::needHelpScreenAnswer5() const { return message(QStringLiteral("needHelpScreenAnswer5")); }
QString S::needHelpScreenAnswer6() const { return message(QStringLiteral("needHelpScreenAnswer6")); }
QString S::needHelpScreenAnswer7_1() const { return message(QStringLiteral("needHelpScreenAnswer7_1")); }
QString S::needHelpScreenAnswer8() const { return message(QStringLiteral("needHelpScreenAnswer8")); }
QString S::needHelpScreenAnswer9() const { return message(QStringLiteral("needHelpScreenAnswer9")); }
QString S::needHelpScreenQuestion1() const { return message(QStringLiteral("needHelpScreenQuestion1")); }
QString S::needHelpScreenQuestion10() const { return message(QStringLiteral("needHelpScreenQuestion10")); }
QString S::needHelpScreenQuestion12_1() const {
    return message(QStringLiteral("needHelpScreenQuestion12_1"));
}
QString S::needHelpScreenQuestion13() const { return message(QStringLiteral("needHelpScreenQuestion13")); }
QString S::needHelpScreenQuestion2() const { return message(QStringLiteral("needHelpScreenQuestion2")); }
QString S::needHelpScreenQuestion3() const { return message(QStringLiteral("needHelpScreenQuestion3")); }
QString S::needHelpScreenQuestion4() const { return message(QStringLiteral("needHelpScreenQuestion4")); }
QString S::needHelpScreenQuestion5() const { return message(QStringLiteral("needHelpScreenQuestion5")); }
QString S::needHelpScreenQuestion6() const { return message(QStringLiteral("needHelpScreenQuestion6")); }
QString S::needHelpScreenQuestion7() const { return message(QStringLiteral("needHelpScreenQuestion7")); }
QString S::needHelpScreenQuestion8() const { return message(QStringLiteral("needHelpScreenQuestion8")); }
QString S::needHelpScreenQuestion9() const { return message(QStringLiteral("needHelpScreenQuestion9")); }
QString S::needHelpScreenTitle() const { return message(QStringLiteral("needHelpScreenTitle")); }
// These short keys ("next", "save", "skip", "submit") are plain words, and an exact lookup finds
// them like any other key.
QString S::next() const { return message(QStringLiteral("next")); }
QString S::noCameraFound() const { return message(QStringLiteral("noCameraFound")); }
QString S::okButtonModal() const { return message(QStringLiteral("okButtonModal")); }
QString S::OnboardingContinueButton() const { return message(QStringLiteral("OnboardingContinueButton")); }
// There are three onboarding pricing slides, each with a Title key and a Subtitle key. The slide
// number sits inside the key, before Title or Subtitle.
QString S::onboardingPricingSlide1Subtitle() const {
    return message(QStringLiteral("onboardingPricingSlide1Subtitle"));
}
QString S::onboardingPricingSlide1Title() const {
    return message(QStringLiteral("onboardingPricingSlide1Title"));
}
QString S::onboardingPricingSlide2Subtitle() const {
    return message(QStringLiteral("onboardingPricingSlide2Subtitle"));
}
QString S::onboardingPricingSlide2Title() const {
    return message(QStringLiteral("onboardingPricingSlide2Title"));
}
QString S::onboardingPricingSlide3Subtitle() const {
    return message(QStringLiteral("onboardingPricingSlide3Subtitle"));
}
QString S::onboardingPricingSlide3Title() const {
    return message(QStringLiteral("onboardingPricingSlide3Title"));
}
QString S::optInContinueButton() const { return message(QStringLiteral("optInContinueButton")); }
QString S::passwordWifiErrorModal() const { return message(QStringLiteral("passwordWifiErrorModal")); }
QString S::pasteWriteCode() const { return message(QStringLiteral("pasteWriteCode")); }
QString S::privacyPolicyText() const { return message(QStringLiteral("privacyPolicyText")); }
// The calendar and contacts access prompts each have a Title and a Description key. The
// no-connection prompt has a description and two button keys.
QString S::promptCalendarAccessDescription() const {
    return message(QStringLiteral("promptCalendarAccessDescription"));
}
QString S::promptCalendarAccessTitle() const { return message(QStringLiteral("promptCalendarAccessTitle")); }
QString S::promptContactsAccessDescription() const {
    return message(QStringLiteral("promptContactsAccessDescription"));
}
QString S::promptContactsAccessTitle() const { return message(QStringLiteral("promptContactsAccessTitle")); }
QString S::promptNoConnectionButtonCancel() const {
    return message(QStringLiteral("promptNoConnectionButtonCancel"));
}
QString S::promptNoConnectionButtonTryAgain() const {
    return message(QStringLiteral("promptNoConnectionButtonTryAgain"));
}
QString S::promptNoConnectionDescription() const {
    return message(QStringLiteral("promptNoConnectionDescription"));
}
// The privacy-library settings prompt has only its two button keys in this file.
QString S::promptPrivacyLibraryAccessSettingsCancelButton() const {
    return message(QStringLiteral("promptPrivacyLibraryAccessSettingsCancelButton"));
}
QString S::promptPrivacyLibraryAccessSettingsSettingsButton() const {
    return message(QStringLiteral("promptPrivacyLibraryAccessSettingsSettingsButton"));
}
QString S::purchasesRestoredSuccessfullyButton() const {
    return message(QStringLiteral("purchasesRestoredSuccessfullyButton"));
}
// qrCreation form fields mostly come as a Label key and a Placeholder key, but some, such as
// Anonymous, Attendees, Bcc and Birthday, have only a Label accessor here.
QString S::qrCreationAddressLabel() const { return message(QStringLiteral("qrCreationAddressLabel")); }
QString S::qrCreationAddressPlaceholder() const {
    return message(QStringLiteral("qrCreationAddressPlaceholder"));
}
QString S::qrCreationAltitudeLabel() const { return message(QStringLiteral("qrCreationAltitudeLabel")); }
QString S::qrCreationAltitudePlaceholder() const {
    return message(QStringLiteral("qrCreationAltitudePlaceholder"));
}
QString S::qrCreationAnonymousLabel() const { return message(QStringLiteral("qrCreationAnonymousLabel")); }
QString S::qrCreationArtistLabel() const { return message(QStringLiteral("qrCreationArtistLabel")); }
QString S::qrCreationArtistPlaceholder() const {
    return message(QStringLiteral("qrCreationArtistPlaceholder"));
}
QString S::qrCreationAttendeesLabel() const { return message(QStringLiteral("qrCreationAttendeesLabel")); }
QString S::qrCreationBccLabel() const { return message(QStringLiteral("qrCreationBccLabel")); }
QString S::qrCreationBirthdayLabel() const { return message(QStringLiteral("qrCreationBirthdayLabel")); }
QString S::qrCreationBodyLabel() const { return message(QStringLiteral("qrCreationBodyLabel")); }
QString S::qrCreationCalendar() const { return message(QStringLiteral("qrCreationCalendar")); }
QString S::qrCreationCcLabel() const { return message(QStringLiteral("qrCreationCcLabel")); }
QString S::qrCreationCharacterLimitError() const {
    return message(QStringLiteral("qrCreationCharacterLimitError"));
}
QString S::qrCreationCityLabel() const { return message(QStringLiteral("qrCreationCityLabel")); }
QString S::qrCreationCityPlaceholder() const { return message(QStringLiteral("qrCreationCityPlaceholder")); }
QString S::qrCreationCountryLabel() const { return message(QStringLiteral("qrCreationCountryLabel")); }
QString S::qrCreationCountryPlaceholder() const {
    return message(QStringLiteral("qrCreationCountryPlaceholder"));
}
QString S::qrCreationDatePlaceholder() const { return message(QStringLiteral("qrCreationDatePlaceholder")); }
QString S::qrCreationDescriptionLabel() const {
    return message(QStringLiteral("qrCreationDescriptionLabel"));
}
QString S::qrCreationDescriptionPlaceholder() const {
    return message(QStringLiteral("qrCreationDescriptionPlaceholder"));
}
// The EAP method options are listed in key-text order, so Option10 sits between Option1 and
// Option2. The order of these definitions has no effect on any lookup.
QString S::qrCreationEapMethodLabel() const { return message(QStringLiteral("qrCreationEapMethodLabel")); }
QString S::qrCreationEapMethodOption1() const {
    return message(QStringLiteral("qrCreationEapMethodOption1"));
}
QString S::qrCreationEapMethodOption10() const {
    return message(QStringLiteral("qrCreationEapMethodOption10"));
}
QString S::qrCreationEapMethodOption2() const {
    return message(QStringLiteral("qrCreationEapMethodOption2"));
}
QString S::qrCreationEapMethodOption3() const {
    return message(QStringLiteral("qrCreationEapMethodOption3"));
}
QString S::qrCreationEapMethodOption4() const {
    return message(QStringLiteral("qrCreationEapMethodOption4"));
}
QString S::qrCreationEapMethodOption5() const {
    return message(QStringLiteral("qrCreationEapMethodOption5"));
}
QString S::qrCreationEapMethodOption6() const {
    return message(QStringLiteral("qrCreationEapMethodOption6"));
}
QString S::qrCreationEapMethodOption7() const {
    return message(QStringLiteral("qrCreationEapMethodOption7"));
}
QString S::qrCreationEapMethodOption8() const {
    return message(QStringLiteral("qrCreationEapMethodOption8"));
}
QString S::qrCreationEapMethodOption9() const {
    return message(QStringLiteral("qrCreationEapMethodOption9"));
}
QString S::qrCreationEmail() const { return message(QStringLiteral("qrCreationEmail")); }
QString S::qrCreationEmailLabel() const { return message(QStringLiteral("qrCreationEmailLabel")); }
QString S::qrCreationEmailPlaceholder() const {
    return message(QStringLiteral("qrCreationEmailPlaceholder"));
}
// Encryption options exist only for 1, 2, 3, 9 and 10. The numbers are part of the keys and are
// not derived from any index.
QString S::qrCreationEncryptionLabel() const { return message(QStringLiteral("qrCreationEncryptionLabel")); }
QString S::qrCreationEncryptionOption1() const {
    return message(QStringLiteral("qrCreationEncryptionOption1"));
}
QString S::qrCreationEncryptionOption10() const {
    return message(QStringLiteral("qrCreationEncryptionOption10"));
}
QString S::qrCreationEncryptionOption2() const {
    return message(QStringLiteral("qrCreationEncryptionOption2"));
}
QString S::qrCreationEncryptionOption3() const {
    return message(QStringLiteral("qrCreationEncryptionOption3"));
}
QString S::qrCreationEncryptionOption9() const {
    return message(QStringLiteral("qrCreationEncryptionOption9"));
}
QString S::qrCreationEndDateLabel() const { return message(QStringLiteral("qrCreationEndDateLabel")); }
QString S::qrCreationEnterNotePlaceholder() const {
    return message(QStringLiteral("qrCreationEnterNotePlaceholder"));
}
QString S::qrCreationFacebook() const { return message(QStringLiteral("qrCreationFacebook")); }
QString S::qrCreationFillOneFieldMessage() const {
    return message(QStringLiteral("qrCreationFillOneFieldMessage"));
}
QString S::qrCreationFirstNameLabel() const { return message(QStringLiteral("qrCreationFirstNameLabel")); }
QString S::qrCreationFirstNamePlaceholder() const {
    return message(QStringLiteral("qrCreationFirstNamePlaceholder"));
}
// The hidden-network yes and no answers are separate keys, so each language supplies both words.
QString S::qrCreationHiddenLabel() const { return message(QStringLiteral("qrCreationHiddenLabel")); }
QString S::qrCreationHiddenNo() const { return message(QStringLiteral("qrCreationHiddenNo")); }
QString S::qrCreationHiddenYes() const { return message(QStringLiteral("qrCreationHiddenYes")); }
QString S::qrCreationIdentityLabel() const { return message(QStringLiteral("qrCreationIdentityLabel")); }
QString S::qrCreationInstagram() const { return message(QStringLiteral("qrCreationInstagram")); }
QString S::qrCreationLastNameLabel() const { return message(QStringLiteral("qrCreationLastNameLabel")); }
QString S::qrCreationLastNamePlaceholder() const {
    return message(QStringLiteral("qrCreationLastNamePlaceholder"));
}
QString S::qrCreationLatitudeLabel() const { return message(QStringLiteral("qrCreationLatitudeLabel")); }
QString S::qrCreationLatitudePlaceholder() const {
    return message(QStringLiteral("qrCreationLatitudePlaceholder"));
}
// The LinkedIn-related keys cover company page, job posting, personal profile and profile. Each is
// a distinct entry with no shared fallback between them.
QString S::qrCreationLinkedinCompanyPage() const {
    return message(QStringLiteral("qrCreationLinkedinCompanyPage"));
}
QString S::qrCreationLinkedinJobPosting() const {
    return message(QStringLiteral("qrCreationLinkedinJobPosting"));
}
QString S::qrCreationLinkedinPersonalProfile() const {
    return message(QStringLiteral("qrCreationLinkedinPersonalProfile"));
}
QString S::qrCreationLinkedinProfile() const { return message(QStringLiteral("qrCreationLinkedinProfile")); }
QString S::qrCreationLocation() const { return message(QStringLiteral("qrCreationLocation")); }
QString S::qrCreationLocationLabel() const { return message(QStringLiteral("qrCreationLocationLabel")); }
QString S::qrCreationLongitudeLabel() const { return message(QStringLiteral("qrCreationLongitudeLabel")); }
QString S::qrCreationLongitudePlaceholder() const {
    return message(QStringLiteral("qrCreationLongitudePlaceholder"));
}
QString S::qrCreationMessageLabel() const { return message(QStringLiteral("qrCreationMessageLabel")); }
QString S::qrCreationNetworkNameLabel() const {
    return message(QStringLiteral("qrCreationNetworkNameLabel"));
}
QString S::qrCreationNicknameLabel() const { return message(QStringLiteral("qrCreationNicknameLabel")); }
QString S::qrCreationNoteLabel() const { return message(QStringLiteral("qrCreationNoteLabel")); }
QString S::qrCreationOrganizationLabel() const {
    return message(QStringLiteral("qrCreationOrganizationLabel"));
}
QString S::qrCreationOrganizerLabel() const { return message(QStringLiteral("qrCreationOrganizerLabel")); }
QString S::qrCreationPasswordLabel() const { return message(QStringLiteral("qrCreationPasswordLabel")); }
// Phase 2 options 1 to 8 are each a separate key, with the digit in the key name.
QString S::qrCreationPhase2Label() const { return message(QStringLiteral("qrCreationPhase2Label")); }
QString S::qrCreationPhase2Option1() const { return message(QStringLiteral("qrCreationPhase2Option1")); }
QString S::qrCreationPhase2Option2() const { return message(QStringLiteral("qrCreationPhase2Option2")); }
QString S::qrCreationPhase2Option3() const { return message(QStringLiteral("qrCreationPhase2Option3")); }
QString S::qrCreationPhase2Option4() const { return message(QStringLiteral("qrCreationPhase2Option4")); }
QString S::qrCreationPhase2Option5() const { return message(QStringLiteral("qrCreationPhase2Option5")); }
QString S::qrCreationPhase2Option6() const { return message(QStringLiteral("qrCreationPhase2Option6")); }
QString S::qrCreationPhase2Option7() const { return message(QStringLiteral("qrCreationPhase2Option7")); }
QString S::qrCreationPhase2Option8() const { return message(QStringLiteral("qrCreationPhase2Option8")); }
QString S::qrCreationPhone() const { return message(QStringLiteral("qrCreationPhone")); }
QString S::qrCreationPhoneLabel() const { return message(QStringLiteral("qrCreationPhoneLabel")); }
QString S::qrCreationPhonePlaceholder() const {
    return message(QStringLiteral("qrCreationPhonePlaceholder"));
}
QString S::qrCreationProfileIdLabel() const { return message(QStringLiteral("qrCreationProfileIdLabel")); }
QString S::qrCreationProfileIdPlaceholder() const {
    return message(QStringLiteral("qrCreationProfileIdPlaceholder"));
}
QString S::qrCreationPronunciationLabel() const {
    return message(QStringLiteral("qrCreationPronunciationLabel"));
}
QString S::qrCreationPronunciationPlaceholder() const {
    return message(QStringLiteral("qrCreationPronunciationPlaceholder"));
}
QString S::qrCreationRoleLabel() const { return message(QStringLiteral("qrCreationRoleLabel")); }
QString S::qrCreationRolePlaceholder() const { return message(QStringLiteral("qrCreationRolePlaceholder")); }
QString S::qrCreationSms() const { return message(QStringLiteral("qrCreationSms")); }
QString S::qrCreationSnapchat() const { return message(QStringLiteral("qrCreationSnapchat")); }
QString S::qrCreationSpotify() const { return message(QStringLiteral("qrCreationSpotify")); }
QString S::qrCreationStartDateLabel() const { return message(QStringLiteral("qrCreationStartDateLabel")); }
QString S::qrCreationStateLabel() const { return message(QStringLiteral("qrCreationStateLabel")); }
QString S::qrCreationStatePlaceholder() const {
    return message(QStringLiteral("qrCreationStatePlaceholder"));
}
QString S::qrCreationSubjectLabel() const { return message(QStringLiteral("qrCreationSubjectLabel")); }
QString S::qrCreationSubjectPlaceholder() const {
    return message(QStringLiteral("qrCreationSubjectPlaceholder"));
}
QString S::qrCreationSummaryLabel() const { return message(QStringLiteral("qrCreationSummaryLabel")); }
QString S::qrCreationSummaryPlaceholder() const {
    return message(QStringLiteral("qrCreationSummaryPlaceholder"));
}
QString S::qrCreationText() const { return message(QStringLiteral("qrCreationText")); }
QString S::qrCreationTextLabel() const { return message(QStringLiteral("qrCreationTextLabel")); }
QString S::qrCreationTextPlaceholder() const { return message(QStringLiteral("qrCreationTextPlaceholder")); }
QString S::qrCreationTiktok() const { return message(QStringLiteral("qrCreationTiktok")); }
QString S::qrCreationTitleLabel() const { return message(QStringLiteral("qrCreationTitleLabel")); }
QString S::qrCreationTrackLabel() const { return message(QStringLiteral("qrCreationTrackLabel")); }
QString S::qrCreationTrackPlaceholder() const {
    return message(QStringLiteral("qrCreationTrackPlaceholder"));
}
QString S::qrCreationTwitter() const { return message(QStringLiteral("qrCreationTwitter")); }
QString S::qrCreationTypeHerePlaceholder() const {
    return message(QStringLiteral("qrCreationTypeHerePlaceholder"));
}
QString S::qrCreationUrl() const { return message(QStringLiteral("qrCreationUrl")); }
QString S::qrCreationUrlLabel() const { return message(QStringLiteral("qrCreationUrlLabel")); }
QString S::qrCreationUrlPlaceholder() const { return message(QStringLiteral("qrCreationUrlPlaceholder")); }
QString S::qrCreationUsernameLabel() const { return message(QStringLiteral("qrCreationUsernameLabel")); }
QString S::qrCreationUsernamePlaceholder() const {
    return message(QStringLiteral("qrCreationUsernamePlaceholder"));
}
QString S::qrCreationVcard() const { return message(QStringLiteral("qrCreationVcard")); }
QString S::qrCreationViber() const { return message(QStringLiteral("qrCreationViber")); }
QString S::qrCreationWhatsapp() const { return message(QStringLiteral("qrCreationWhatsapp")); }
QString S::qrCreationWifi() const { return message(QStringLiteral("qrCreationWifi")); }
QString S::qrCreationWifiPasswordError() const {
    return message(QStringLiteral("qrCreationWifiPasswordError"));
}
QString S::qrCreationZipCodeLabel() const { return message(QStringLiteral("qrCreationZipCodeLabel")); }
QString S::qrCreationZipCodePlaceholder() const {
    return message(QStringLiteral("qrCreationZipCodePlaceholder"));
}
// These error keys start with qrCreator rather than qrCreation, and that prefix must be matched
// exactly.
QString S::qrCreatorDateError() const { return message(QStringLiteral("qrCreatorDateError")); }
QString S::qrCreatorEmptyFieldError() const { return message(QStringLiteral("qrCreatorEmptyFieldError")); }
QString S::qrCreatorMailError() const { return message(QStringLiteral("qrCreatorMailError")); }
QString S::qrCreatorPhoneError() const { return message(QStringLiteral("qrCreatorPhoneError")); }
QString S::qrCreatorUrlError() const { return message(QStringLiteral("qrCreatorUrlError")); }
// There is one qrResult…Cta key per result kind. qrResultLocationIosCta carries Ios in its key,
// and no other location call-to-action accessor exists in this file.
QString S::qrResultBlueskyCta() const { return message(QStringLiteral("qrResultBlueskyCta")); }
QString S::qrResultCalendarCta() const { return message(QStringLiteral("qrResultCalendarCta")); }
QString S::qrResultEmailCta() const { return message(QStringLiteral("qrResultEmailCta")); }
QString S::qrResultFacebookCta() const { return message(QStringLiteral("qrResultFacebookCta")); }
QString S::qrResultInstagramCta() const { return message(QStringLiteral("qrResultInstagramCta")); }
QString S::qrResultLinkedinCta() const { return message(QStringLiteral("qrResultLinkedinCta")); }
QString S::qrResultLocationIosCta() const { return message(QStringLiteral("qrResultLocationIosCta")); }
QString S::qrResultPageUrlUnavailable() const {
    return message(QStringLiteral("qrResultPageUrlUnavailable"));
}
QString S::qrResultPhoneCta() const { return message(QStringLiteral("qrResultPhoneCta")); }
QString S::qrResultSmsCta() const { return message(QStringLiteral("qrResultSmsCta")); }
QString S::qrResultSnapchatCta() const { return message(QStringLiteral("qrResultSnapchatCta")); }
QString S::qrResultSpotifyCta() const { return message(QStringLiteral("qrResultSpotifyCta")); }
QString S::qrResultTextCta() const { return message(QStringLiteral("qrResultTextCta")); }
QString S::qrResultTiktokCta() const { return message(QStringLiteral("qrResultTiktokCta")); }
QString S::qrResultTwitterCta() const { return message(QStringLiteral("qrResultTwitterCta")); }
QString S::qrResultUrlCta() const { return message(QStringLiteral("qrResultUrlCta")); }
QString S::qrResultVcardCta() const { return message(QStringLiteral("qrResultVcardCta")); }
QString S::qrResultViberCta() const { return message(QStringLiteral("qrResultViberCta")); }
QString S::qrResultWhatsappCta() const { return message(QStringLiteral("qrResultWhatsappCta")); }
QString S::qrResultWifiCta() const { return message(QStringLiteral("qrResultWifiCta")); }
// This accessor takes no argument, unlike qrUnsupportedCharacterError above, which fills in the
// character. The two keys differ by a single letter.
QString S::qrUnsupportedCharactersError() const {
    return message(QStringLiteral("qrUnsupportedCharactersError"));
}
QString S::qrWifiInsecureNetwork() const { return message(QStringLiteral("qrWifiInsecureNetwork")); }
QString S::ratingModalCancelButton() const { return message(QStringLiteral("ratingModalCancelButton")); }
QString S::ratingModalSubtitle() const { return message(QStringLiteral("ratingModalSubtitle")); }
QString S::ratingModalTitle() const { return message(QStringLiteral("ratingModalTitle")); }
// ResultYesVegan, ResultMaybeVegan and ResultNoVegan are three separate keys. Nothing here chooses
// between them.
QString S::ResultMaybeVegan() const { return message(QStringLiteral("ResultMaybeVegan")); }
QString S::ResultNoVegan() const { return message(QStringLiteral("ResultNoVegan")); }
QString S::resultPageCloseButton() const { return message(QStringLiteral("resultPageCloseButton")); }
QString S::resultsPageHeaderUnknown() const { return message(QStringLiteral("resultsPageHeaderUnknown")); }
// The resultsPage prefix (plural) and resultPageCloseButton (singular) are different. Each
// accessor names its key verbatim.
QString S::resultsPageShareCsv() const { return message(QStringLiteral("resultsPageShareCsv")); }
QString S::resultsPageShareJpegImage() const { return message(QStringLiteral("resultsPageShareJpegImage")); }
QString S::resultsPageShareTxt() const { return message(QStringLiteral("resultsPageShareTxt")); }
QString S::resultsPageSurveyAnswerNo() const { return message(QStringLiteral("resultsPageSurveyAnswerNo")); }
QString S::resultsPageSurveyAnswerYes() const {
    return message(QStringLiteral("resultsPageSurveyAnswerYes"));
}
QString S::resultsPageSurveyComments() const { return message(QStringLiteral("resultsPageSurveyComments")); }
QString S::resultsPageSurveyCommentsPlaceholder() const {
    return message(QStringLiteral("resultsPageSurveyCommentsPlaceholder"));
}
QString S::resultsPageSurveyDetailsTitle() const {
    return message(QStringLiteral("resultsPageSurveyDetailsTitle"));
}
// The survey options, comments, submit and thank-you texts are independent keys, each read on its
// own call.
QString S::resultsPageSurveyOption1() const { return message(QStringLiteral("resultsPageSurveyOption1")); }
QString S::resultsPageSurveyOption2() const { return message(QStringLiteral("resultsPageSurveyOption2")); }
QString S::resultsPageSurveyOption3() const { return message(QStringLiteral("resultsPageSurveyOption3")); }
QString S::resultsPageSurveySubmit() const { return message(QStringLiteral("resultsPageSurveySubmit")); }
QString S::resultsPageSurveyThankYouDescription() const {
    return message(QStringLiteral("resultsPageSurveyThankYouDescription"));
}
QString S::resultsPageSurveyThankYouHeader() const {
    return message(QStringLiteral("resultsPageSurveyThankYouHeader"));
}
QString S::resultsPageSurveyTitle() const { return message(QStringLiteral("resultsPageSurveyTitle")); }
QString S::ResultSubtitleAllergens() const { return message(QStringLiteral("ResultSubtitleAllergens")); }
QString S::ResultSubtitleVegan() const { return message(QStringLiteral("ResultSubtitleVegan")); }
QString S::ResultSubtitleVegetarian() const { return message(QStringLiteral("ResultSubtitleVegetarian")); }
QString S::ResultTitleIngredients() const { return message(QStringLiteral("ResultTitleIngredients")); }
QString S::ResultTitleNutritionalInformation() const {
    return message(QStringLiteral("ResultTitleNutritionalInformation"));
}
QString S::ResultTitleProductInformation() const {
    return message(QStringLiteral("ResultTitleProductInformation"));
}
QString S::ResultTitleScore() const { return message(QStringLiteral("ResultTitleScore")); }
QString S::ResultTitleValues() const { return message(QStringLiteral("ResultTitleValues")); }
QString S::ResultYesVegan() const { return message(QStringLiteral("ResultYesVegan")); }
QString S::save() const { return message(QStringLiteral("save")); }
QString S::saveFolderRefused() const { return message(QStringLiteral("saveFolderRefused")); }
QString S::saveNameRefused() const { return message(QStringLiteral("saveNameRefused")); }
QString S::saveNoRoom() const { return message(QStringLiteral("saveNoRoom")); }
// scan, scanner and scanNow are three distinct keys despite the shared stem, since exact lookup
// ignores any similarity.
QString S::scan() const { return message(QStringLiteral("scan")); }
QString S::scanner() const { return message(QStringLiteral("scanner")); }
QString S::scanNotSavedInHistory() const { return message(QStringLiteral("scanNotSavedInHistory")); }
QString S::scanNow() const { return message(QStringLiteral("scanNow")); }
// The ScanScreen tab buttons Manual, Multi and Single and the separate ScanScreenButtonManual are
// four different keys.
QString S::ScanScreenButtonManual() const { return message(QStringLiteral("ScanScreenButtonManual")); }
QString S::ScanScreenDescription() const { return message(QStringLiteral("ScanScreenDescription")); }
QString S::ScanScreenGuidelines() const { return message(QStringLiteral("ScanScreenGuidelines")); }
QString S::ScanScreenTabButtonManual() const { return message(QStringLiteral("ScanScreenTabButtonManual")); }
QString S::ScanScreenTabButtonMulti() const { return message(QStringLiteral("ScanScreenTabButtonMulti")); }
QString S::ScanScreenTabButtonSingle() const { return message(QStringLiteral("ScanScreenTabButtonSingle")); }
QString S::searchingForBatch() const { return message(QStringLiteral("searchingForBatch")); }
QString S::selectAllBtn() const { return message(QStringLiteral("selectAllBtn")); }
QString S::settings() const { return message(QStringLiteral("settings")); }
QString S::settingsContactDeveloper() const { return message(QStringLiteral("settingsContactDeveloper")); }
QString S::settingsCustomizationColorTitle() const {
    return message(QStringLiteral("settingsCustomizationColorTitle"));
}
QString S::settingsNotifications() const { return message(QStringLiteral("settingsNotifications")); }
QString S::settingsPolicies() const { return message(QStringLiteral("settingsPolicies")); }
QString S::settingsPreferences() const { return message(QStringLiteral("settingsPreferences")); }
// settingsRateApp2 and settingsShareApp2 keep the 2 in both method and key, and no accessor
// without the number exists beside them here.
QString S::settingsRateApp2() const { return message(QStringLiteral("settingsRateApp2")); }
QString S::settingsRevokeConsent() const { return message(QStringLiteral("settingsRevokeConsent")); }
QString S::settingsSaveDuplicatedScans() const {
    return message(QStringLiteral("settingsSaveDuplicatedScans"));
}
QString S::settingsSaveInHistory() const { return message(QStringLiteral("settingsSaveInHistory")); }
QString S::settingsSetPermissions() const { return message(QStringLiteral("settingsSetPermissions")); }
QString S::settingsShareApp2() const { return message(QStringLiteral("settingsShareApp2")); }
QString S::settingsSoundEffects() const { return message(QStringLiteral("settingsSoundEffects")); }
QString S::settingsVibrationEffects() const { return message(QStringLiteral("settingsVibrationEffects")); }
// Theme keys begin with SettingThemes (capital S, singular Setting), unlike the lowercase settings
// keys above.
QString S::SettingThemesModeDark() const { return message(QStringLiteral("SettingThemesModeDark")); }
QString S::SettingThemesModeLight() const { return message(QStringLiteral("SettingThemesModeLight")); }
QString S::SettingThemesSystemDefault() const {
    return message(QStringLiteral("SettingThemesSystemDefault"));
}
QString S::SettingThemesText() const { return message(QStringLiteral("SettingThemesText")); }
QString S::SettingThemesTitle() const { return message(QStringLiteral("SettingThemesTitle")); }
QString S::SettingThemesTitleScreen() const { return message(QStringLiteral("SettingThemesTitleScreen")); }
QString S::shareAmazonResult() const { return message(QStringLiteral("shareAmazonResult")); }
QString S::shareAppBody() const { return message(QStringLiteral("shareAppBody")); }
QString S::shareAppSubject() const { return message(QStringLiteral("shareAppSubject")); }
QString S::skip() const { return message(QStringLiteral("skip")); }
QString S::somethingWrongHappened() const { return message(QStringLiteral("somethingWrongHappened")); }
QString S::submit() const { return message(QStringLiteral("submit")); }
QString S::tellUsYourOpinion() const { return message(QStringLiteral("tellUsYourOpinion")); }
QString S::termsOfUseText() const { return message(QStringLiteral("termsOfUseText")); }
QString S::textCopiedToClipboard() const { return message(QStringLiteral("textCopiedToClipboard")); }
QString S::thanksForYourFeedback() const { return message(QStringLiteral("thanksForYourFeedback")); }
QString S::titleCheckLottery() const { return message(QStringLiteral("titleCheckLottery")); }
QString S::toastCodeDeletedBatchScan() const { return message(QStringLiteral("toastCodeDeletedBatchScan")); }
QString S::ToastInvalidCode() const { return message(QStringLiteral("ToastInvalidCode")); }
QString S::tryWithDifferentCodeDescription() const {
    return message(QStringLiteral("tryWithDifferentCodeDescription"));
}
QString S::tryWithDifferentCodeHeader() const {
    return message(QStringLiteral("tryWithDifferentCodeHeader"));
}
// UpdateModal2Text is a separate key from UpdateModalText. The two update-modal buttons are
// numbered 1 and 2 inside their keys.
QString S::UpdateModal2Text() const { return message(QStringLiteral("UpdateModal2Text")); }
QString S::UpdateModalButton1() const { return message(QStringLiteral("UpdateModalButton1")); }
QString S::UpdateModalButton2() const { return message(QStringLiteral("UpdateModalButton2")); }
QString S::UpdateModalText() const { return message(QStringLiteral("UpdateModalText")); }
QString S::UpdateModalTitle() const { return message(QStringLiteral("UpdateModalTitle")); }
QString S::yesDelete() const { return message(QStringLiteral("yesDelete")); }
// This last accessor works like the rest. A new accessor can go anywhere in this list, as long as
// its key is added to the en_US catalog, so that the English fallback shows text rather than the
// key.
QString S::youDontHaveAnyScannedCodes() const {
    return message(QStringLiteral("youDontHaveAnyScannedCodes"));
}
