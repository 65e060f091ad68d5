/*
 * Declares S, the QObject through which C++ and QML read user-facing texts. Each text without
 * arguments has a const accessor bound one-to-one to a read-only CONSTANT QString property, and
 * each text with arguments is a Q_INVOKABLE const method. Instances are built only inside S and
 * handed out as shared_ptr, first by the QCoro coroutine load and afterwards by current(), so a
 * caller must await one load before calling current(). Every property is CONSTANT and S declares
 * no signals, so QML evaluates a binding to one of these texts once and does not refresh it when a
 * later load switches locale. The private static message takes a key plus an argument list, so it
 * cannot depend on the S it is reached through.
 */
#pragma once

#include "resources/l10n/locale_id.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// The messages the user sees, one accessor per message key, in the current locale. Each answers
// the current locale's catalog text for its key, or its English text (the en_US catalog's) when
// that catalog has no such entry or no locale is loaded yet. To QML each text without arguments
// is a property named after its key, each text with arguments an invokable method. Keys composed
// at run time (the product scores and nutrient levels) have no accessor: `Intl::message(key)`
// looks them up, answering the key itself when no catalog holds it.
class S : public QObject {
    Q_OBJECT

    Q_PROPERTY(QString alertButtonErrorTicketLottery READ alertButtonErrorTicketLottery CONSTANT)
    Q_PROPERTY(QString alertLotteryError READ alertLotteryError CONSTANT)
    Q_PROPERTY(QString alertMaximumRequestsText READ alertMaximumRequestsText CONSTANT)
    Q_PROPERTY(QString alertPermitCameraLottery READ alertPermitCameraLottery CONSTANT)
    Q_PROPERTY(QString alertTextPictureUnreadable READ alertTextPictureUnreadable CONSTANT)
    Q_PROPERTY(QString alertTextoErrorTicketLottery READ alertTextoErrorTicketLottery CONSTANT)
    Q_PROPERTY(QString alertTitleErrorImageScanner READ alertTitleErrorImageScanner CONSTANT)
    Q_PROPERTY(QString alertTitleErrorTicketLottery READ alertTitleErrorTicketLottery CONSTANT)
    Q_PROPERTY(QString appNotFoundInYourDevice READ appNotFoundInYourDevice CONSTANT)
    Q_PROPERTY(QString backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QString BarcodeCreationButton READ BarcodeCreationButton CONSTANT)
    Q_PROPERTY(QString barcodeCreationCharNotAllowed READ barcodeCreationCharNotAllowed CONSTANT)
    Q_PROPERTY(QString BarcodeCreationCodeEan13 READ BarcodeCreationCodeEan13 CONSTANT)
    Q_PROPERTY(QString BarcodeCreationCodeEan8 READ BarcodeCreationCodeEan8 CONSTANT)
    Q_PROPERTY(QString BarcodeCreationCodeUpca READ BarcodeCreationCodeUpca CONSTANT)
    Q_PROPERTY(QString BarcodeCreationCodeUpce READ BarcodeCreationCodeUpce CONSTANT)
    Q_PROPERTY(QString barcodeCreationInputTitle READ barcodeCreationInputTitle CONSTANT)
    Q_PROPERTY(QString barcodeCreationMalformed READ barcodeCreationMalformed CONSTANT)
    Q_PROPERTY(QString barcodeCreationMaxLength READ barcodeCreationMaxLength CONSTANT)
    Q_PROPERTY(QString barcodeCreationMinLength READ barcodeCreationMinLength CONSTANT)
    Q_PROPERTY(QString barcodeCreationPlaceholderEan13 READ barcodeCreationPlaceholderEan13 CONSTANT)
    Q_PROPERTY(QString barcodeCreationPlaceholderEan8 READ barcodeCreationPlaceholderEan8 CONSTANT)
    Q_PROPERTY(QString barcodeCreationPlaceholderUpca READ barcodeCreationPlaceholderUpca CONSTANT)
    Q_PROPERTY(QString barcodeCreationPlaceholderUpce READ barcodeCreationPlaceholderUpce CONSTANT)
    Q_PROPERTY(QString barcodeResultPageAmzABarcodeNumber READ barcodeResultPageAmzABarcodeNumber CONSTANT)
    Q_PROPERTY(QString barcodeResultPageAmzBuyNew READ barcodeResultPageAmzBuyNew CONSTANT)
    Q_PROPERTY(QString barcodeResultPageAmzCountry READ barcodeResultPageAmzCountry CONSTANT)
    Q_PROPERTY(QString barcodeResultPageAmzDescription READ barcodeResultPageAmzDescription CONSTANT)
    Q_PROPERTY(QString barcodeResultPageAmzMoreSellers READ barcodeResultPageAmzMoreSellers CONSTANT)
    Q_PROPERTY(QString barcodeResultPageAmzPreOwned READ barcodeResultPageAmzPreOwned CONSTANT)
    Q_PROPERTY(QString barcodeResultPageAmzRecommendedSeller READ barcodeResultPageAmzRecommendedSeller CONSTANT)
    Q_PROPERTY(QString barcodeResultPageAmzSeeMore READ barcodeResultPageAmzSeeMore CONSTANT)
    Q_PROPERTY(QString barcodeResultPageCategoryNameTitle READ barcodeResultPageCategoryNameTitle CONSTANT)
    Q_PROPERTY(QString barcodeResultPageLookupFailedBody READ barcodeResultPageLookupFailedBody CONSTANT)
    Q_PROPERTY(QString barcodeResultPageNoConnectionBody READ barcodeResultPageNoConnectionBody CONSTANT)
    Q_PROPERTY(QString barcodeResultPageNoConnectionButton READ barcodeResultPageNoConnectionButton CONSTANT)
    Q_PROPERTY(QString barcodeResultPageNoConnectionTitle READ barcodeResultPageNoConnectionTitle CONSTANT)
    Q_PROPERTY(QString barcodeResultPageNoResultFoundBody READ barcodeResultPageNoResultFoundBody CONSTANT)
    Q_PROPERTY(QString barcodeResultPageProductCountryTitle READ barcodeResultPageProductCountryTitle CONSTANT)
    Q_PROPERTY(QString barcodeResultPageTimedOutBody READ barcodeResultPageTimedOutBody CONSTANT)
    Q_PROPERTY(QString barcodeResultPageUserReviews READ barcodeResultPageUserReviews CONSTANT)
    Q_PROPERTY(QString barcodeTitle READ barcodeTitle CONSTANT)
    Q_PROPERTY(QString batchScanModalAccept READ batchScanModalAccept CONSTANT)
    Q_PROPERTY(QString batchScanModalDeny READ batchScanModalDeny CONSTANT)
    Q_PROPERTY(QString batchScanModalTitle READ batchScanModalTitle CONSTANT)
    Q_PROPERTY(QString batchScanTitle READ batchScanTitle CONSTANT)
    Q_PROPERTY(QString ButtonsheetHistoryItem1 READ ButtonsheetHistoryItem1 CONSTANT)
    Q_PROPERTY(QString ButtonsheetHistoryItem2 READ ButtonsheetHistoryItem2 CONSTANT)
    Q_PROPERTY(QString ButtonsheetHistoryItem3 READ ButtonsheetHistoryItem3 CONSTANT)
    Q_PROPERTY(QString ButtonsheetHistoryItem4 READ ButtonsheetHistoryItem4 CONSTANT)
    Q_PROPERTY(QString ButtonsheetHistoryTitle READ ButtonsheetHistoryTitle CONSTANT)
    Q_PROPERTY(QString cancelButton READ cancelButton CONSTANT)
    Q_PROPERTY(QString closeButton READ closeButton CONSTANT)
    Q_PROPERTY(QString codeCopiedToClipboard READ codeCopiedToClipboard CONSTANT)
    Q_PROPERTY(QString codeCreationScreenButton READ codeCreationScreenButton CONSTANT)
    Q_PROPERTY(QString codeDeletedFromHistory READ codeDeletedFromHistory CONSTANT)
    Q_PROPERTY(QString codeNotFound READ codeNotFound CONSTANT)
    Q_PROPERTY(QString codesDeletedFromHistory READ codesDeletedFromHistory CONSTANT)
    Q_PROPERTY(QString connectedToTheNetwork READ connectedToTheNetwork CONSTANT)
    Q_PROPERTY(QString contactAddedToTheAgenda READ contactAddedToTheAgenda CONSTANT)
    Q_PROPERTY(QString createCodeBackButton READ createCodeBackButton CONSTANT)
    Q_PROPERTY(QString CreateCodeTitle READ CreateCodeTitle CONSTANT)
    Q_PROPERTY(QString createCodeTitle READ createCodeTitle CONSTANT)
    Q_PROPERTY(QString CreateCodeTitle2 READ CreateCodeTitle2 CONSTANT)
    Q_PROPERTY(QString CreateCodeTitle3 READ CreateCodeTitle3 CONSTANT)
    Q_PROPERTY(QString CreateCodeTitle4 READ CreateCodeTitle4 CONSTANT)
    Q_PROPERTY(QString CreatedCodeActions READ CreatedCodeActions CONSTANT)
    Q_PROPERTY(QString CreatedCodeInformation READ CreatedCodeInformation CONSTANT)
    Q_PROPERTY(QString CreatedCodeTagCreated READ CreatedCodeTagCreated CONSTANT)
    Q_PROPERTY(QString creationQrBluesky READ creationQrBluesky CONSTANT)
    Q_PROPERTY(QString creationQrCalendar READ creationQrCalendar CONSTANT)
    Q_PROPERTY(QString creationQrEmail READ creationQrEmail CONSTANT)
    Q_PROPERTY(QString creationQrFacebook READ creationQrFacebook CONSTANT)
    Q_PROPERTY(QString creationQrInstagram READ creationQrInstagram CONSTANT)
    Q_PROPERTY(QString creationQrLinkedin READ creationQrLinkedin CONSTANT)
    Q_PROPERTY(QString creationQrLocation READ creationQrLocation CONSTANT)
    Q_PROPERTY(QString creationQrMeCard READ creationQrMeCard CONSTANT)
    Q_PROPERTY(QString creationQrModalUnsavedChanges READ creationQrModalUnsavedChanges CONSTANT)
    Q_PROPERTY(QString creationQrModalUnsavedChangesCancel READ creationQrModalUnsavedChangesCancel CONSTANT)
    Q_PROPERTY(QString creationQrModalUnsavedChangesLeave READ creationQrModalUnsavedChangesLeave CONSTANT)
    Q_PROPERTY(QString creationQrPhone READ creationQrPhone CONSTANT)
    Q_PROPERTY(QString creationQrSms READ creationQrSms CONSTANT)
    Q_PROPERTY(QString creationQrSnapchat READ creationQrSnapchat CONSTANT)
    Q_PROPERTY(QString creationQrSpotify READ creationQrSpotify CONSTANT)
    Q_PROPERTY(QString creationQrText READ creationQrText CONSTANT)
    Q_PROPERTY(QString creationQrTiktok READ creationQrTiktok CONSTANT)
    Q_PROPERTY(QString creationQrTwitter READ creationQrTwitter CONSTANT)
    Q_PROPERTY(QString creationQrUrl READ creationQrUrl CONSTANT)
    Q_PROPERTY(QString creationQrVcard READ creationQrVcard CONSTANT)
    Q_PROPERTY(QString creationQrViber READ creationQrViber CONSTANT)
    Q_PROPERTY(QString creationQrWhatsapp READ creationQrWhatsapp CONSTANT)
    Q_PROPERTY(QString creationQrWifi READ creationQrWifi CONSTANT)
    Q_PROPERTY(QString csvContent READ csvContent CONSTANT)
    Q_PROPERTY(QString csvDate READ csvDate CONSTANT)
    Q_PROPERTY(QString csvQuantity READ csvQuantity CONSTANT)
    Q_PROPERTY(QString csvType READ csvType CONSTANT)
    Q_PROPERTY(QString delete READ deleteLabel CONSTANT)
    Q_PROPERTY(QString deleteCodePermanentlyFromHistory READ deleteCodePermanentlyFromHistory CONSTANT)
    Q_PROPERTY(QString deleteCodesBatchScan READ deleteCodesBatchScan CONSTANT)
    Q_PROPERTY(QString deleteSelectedCodesHistory READ deleteSelectedCodesHistory CONSTANT)
    Q_PROPERTY(QString DMAContinueButton READ DMAContinueButton CONSTANT)
    Q_PROPERTY(QString dmaLoaderText READ dmaLoaderText CONSTANT)
    Q_PROPERTY(QString dmaLoaderTitle READ dmaLoaderTitle CONSTANT)
    Q_PROPERTY(QString DMAText READ DMAText CONSTANT)
    Q_PROPERTY(QString DMATextSmall READ DMATextSmall CONSTANT)
    Q_PROPERTY(QString DMATitle READ DMATitle CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistoryCreatedText READ EmptyScreenHistoryCreatedText CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistoryCreatedTitle READ EmptyScreenHistoryCreatedTitle CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistoryFavoritesText READ EmptyScreenHistoryFavoritesText CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistoryFavoritesTitle READ EmptyScreenHistoryFavoritesTitle CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistoryScanText READ EmptyScreenHistoryScanText CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistoryScanTitle READ EmptyScreenHistoryScanTitle CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistorySearchText READ EmptyScreenHistorySearchText CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistorySearchTitle READ EmptyScreenHistorySearchTitle CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistoryText READ EmptyScreenHistoryText CONSTANT)
    Q_PROPERTY(QString EmptyScreenHistoryTitle READ EmptyScreenHistoryTitle CONSTANT)
    Q_PROPERTY(QString ErrorBarcodeUpce READ ErrorBarcodeUpce CONSTANT)
    Q_PROPERTY(QString eventAddedToYourCalendar READ eventAddedToYourCalendar CONSTANT)
    Q_PROPERTY(QString export READ exportLabel CONSTANT)
    Q_PROPERTY(QString exportAll READ exportAll CONSTANT)
    Q_PROPERTY(QString exportCsv READ exportCsv CONSTANT)
    Q_PROPERTY(QString exportFailed READ exportFailed CONSTANT)
    Q_PROPERTY(QString exportFailedCodeUnreadable READ exportFailedCodeUnreadable CONSTANT)
    Q_PROPERTY(QString exportJpeg READ exportJpeg CONSTANT)
    Q_PROPERTY(QString exportTxt READ exportTxt CONSTANT)
    Q_PROPERTY(QString featureNotAvailable READ featureNotAvailable CONSTANT)
    Q_PROPERTY(QString feedbackToastShareDownload READ feedbackToastShareDownload CONSTANT)
    Q_PROPERTY(QString feedbackToastShareSuccess READ feedbackToastShareSuccess CONSTANT)
    Q_PROPERTY(QString finishButton READ finishButton CONSTANT)
    Q_PROPERTY(QString foregroundColor READ foregroundColor CONSTANT)
    Q_PROPERTY(QString formContactCommentPlaceholder READ formContactCommentPlaceholder CONSTANT)
    Q_PROPERTY(QString formContactCommentTitle READ formContactCommentTitle CONSTANT)
    Q_PROPERTY(QString formContactOpt2 READ formContactOpt2 CONSTANT)
    Q_PROPERTY(QString formContactOpt5 READ formContactOpt5 CONSTANT)
    Q_PROPERTY(QString formContactOpt6 READ formContactOpt6 CONSTANT)
    Q_PROPERTY(QString formContactOpt7 READ formContactOpt7 CONSTANT)
    Q_PROPERTY(QString formContactSubtitle READ formContactSubtitle CONSTANT)
    Q_PROPERTY(QString formContactTitle READ formContactTitle CONSTANT)
    Q_PROPERTY(QString history READ history CONSTANT)
    Q_PROPERTY(QString historyActionButtonDelete READ historyActionButtonDelete CONSTANT)
    Q_PROPERTY(QString historyActionButtonLike READ historyActionButtonLike CONSTANT)
    Q_PROPERTY(QString historyActionButtonMore READ historyActionButtonMore CONSTANT)
    Q_PROPERTY(QString historyActionButtonUnlike READ historyActionButtonUnlike CONSTANT)
    Q_PROPERTY(QString historyDeselectBtn READ historyDeselectBtn CONSTANT)
    Q_PROPERTY(QString Historyitem1 READ Historyitem1 CONSTANT)
    Q_PROPERTY(QString Historyitem2 READ Historyitem2 CONSTANT)
    Q_PROPERTY(QString Historyitem3 READ Historyitem3 CONSTANT)
    Q_PROPERTY(QString Historyitem4 READ Historyitem4 CONSTANT)
    Q_PROPERTY(QString historyNoRoom READ historyNoRoom CONSTANT)
    Q_PROPERTY(QString historyScreenBatchScanAdded READ historyScreenBatchScanAdded CONSTANT)
    Q_PROPERTY(QString Historysearch READ Historysearch CONSTANT)
    Q_PROPERTY(QString historySelectBtn READ historySelectBtn CONSTANT)
    Q_PROPERTY(QString historySomeRecordsUnread READ historySomeRecordsUnread CONSTANT)
    Q_PROPERTY(QString infoTooltipBarcodeEan13 READ infoTooltipBarcodeEan13 CONSTANT)
    Q_PROPERTY(QString infoTooltipBarcodeEan8 READ infoTooltipBarcodeEan8 CONSTANT)
    Q_PROPERTY(QString infoTooltipBarcodeUpca READ infoTooltipBarcodeUpca CONSTANT)
    Q_PROPERTY(QString infoTooltipBarcodeUpce READ infoTooltipBarcodeUpce CONSTANT)
    Q_PROPERTY(QString instructionsLotteryText1 READ instructionsLotteryText1 CONSTANT)
    Q_PROPERTY(QString instructionsLotteryText2 READ instructionsLotteryText2 CONSTANT)
    Q_PROPERTY(QString instructionsLotteryText3 READ instructionsLotteryText3 CONSTANT)
    Q_PROPERTY(QString instructionsLotteryTitle READ instructionsLotteryTitle CONSTANT)
    Q_PROPERTY(QString licenses READ licenses CONSTANT)
    Q_PROPERTY(QString lottery READ lottery CONSTANT)
    Q_PROPERTY(QString lotteryButtonCheckNumbers READ lotteryButtonCheckNumbers CONSTANT)
    Q_PROPERTY(QString lotteryButtonEnterManually READ lotteryButtonEnterManually CONSTANT)
    Q_PROPERTY(QString lotteryButtonScanAnother READ lotteryButtonScanAnother CONSTANT)
    Q_PROPERTY(QString lotteryButtonTryAgain READ lotteryButtonTryAgain CONSTANT)
    Q_PROPERTY(QString lotteryCheckSubtitle READ lotteryCheckSubtitle CONSTANT)
    Q_PROPERTY(QString lotteryDisclaimer READ lotteryDisclaimer CONSTANT)
    Q_PROPERTY(QString lotteryErrorEmpty READ lotteryErrorEmpty CONSTANT)
    Q_PROPERTY(QString lotteryErrorMissing READ lotteryErrorMissing CONSTANT)
    Q_PROPERTY(QString lotteryImputDate2 READ lotteryImputDate2 CONSTANT)
    Q_PROPERTY(QString lotteryInputDate READ lotteryInputDate CONSTANT)
    Q_PROPERTY(QString lotteryInputGame READ lotteryInputGame CONSTANT)
    Q_PROPERTY(QString lotteryJackpot READ lotteryJackpot CONSTANT)
    Q_PROPERTY(QString lotteryManuallyButton READ lotteryManuallyButton CONSTANT)
    Q_PROPERTY(QString lotteryMegaDisclaimer READ lotteryMegaDisclaimer CONSTANT)
    Q_PROPERTY(QString lotteryNumberRow READ lotteryNumberRow CONSTANT)
    Q_PROPERTY(QString lotteryPlaceholderGame READ lotteryPlaceholderGame CONSTANT)
    Q_PROPERTY(QString lotteryPlaceholderGame2 READ lotteryPlaceholderGame2 CONSTANT)
    Q_PROPERTY(QString lotteryPowerDisclaimer READ lotteryPowerDisclaimer CONSTANT)
    Q_PROPERTY(QString lotteryPrizeMegaDisclaimer READ lotteryPrizeMegaDisclaimer CONSTANT)
    Q_PROPERTY(QString lotteryPrizePowerDisclaimer READ lotteryPrizePowerDisclaimer CONSTANT)
    Q_PROPERTY(QString lotteryPrizesSection READ lotteryPrizesSection CONSTANT)
    Q_PROPERTY(QString lotterySubtitleDate READ lotterySubtitleDate CONSTANT)
    Q_PROPERTY(QString lotteryTextNotFound READ lotteryTextNotFound CONSTANT)
    Q_PROPERTY(QString lotteryTitleDate READ lotteryTitleDate CONSTANT)
    Q_PROPERTY(QString lotteryTitleManually READ lotteryTitleManually CONSTANT)
    Q_PROPERTY(QString lotteryTitleMatch READ lotteryTitleMatch CONSTANT)
    Q_PROPERTY(QString lotteryTitleMega READ lotteryTitleMega CONSTANT)
    Q_PROPERTY(QString lotteryTitleNoDraw READ lotteryTitleNoDraw CONSTANT)
    Q_PROPERTY(QString lotteryTitleNotAwarded READ lotteryTitleNotAwarded CONSTANT)
    Q_PROPERTY(QString lotteryTitleNotFound READ lotteryTitleNotFound CONSTANT)
    Q_PROPERTY(QString lotteryTitleOdds READ lotteryTitleOdds CONSTANT)
    Q_PROPERTY(QString lotteryTitlePower READ lotteryTitlePower CONSTANT)
    Q_PROPERTY(QString lotteryTitlePrize READ lotteryTitlePrize CONSTANT)
    Q_PROPERTY(QString lotteryTitlePrizes READ lotteryTitlePrizes CONSTANT)
    Q_PROPERTY(QString lotteryWinningSubtitle READ lotteryWinningSubtitle CONSTANT)
    Q_PROPERTY(QString lotteryWinningSubtitle2 READ lotteryWinningSubtitle2 CONSTANT)
    Q_PROPERTY(QString lotteryWinningTitle READ lotteryWinningTitle CONSTANT)
    Q_PROPERTY(QString mainScreenBatchScanNumber READ mainScreenBatchScanNumber CONSTANT)
    Q_PROPERTY(QString mainScreenBatchScanSuccessButton READ mainScreenBatchScanSuccessButton CONSTANT)
    Q_PROPERTY(QString mainScreenImportButton READ mainScreenImportButton CONSTANT)
    Q_PROPERTY(QString mainScreenModalCancelButton READ mainScreenModalCancelButton CONSTANT)
    Q_PROPERTY(QString mainScreenModalLabel READ mainScreenModalLabel CONSTANT)
    Q_PROPERTY(QString mainScreenModalPlaceholder READ mainScreenModalPlaceholder CONSTANT)
    Q_PROPERTY(QString mainScreenModalSearchButton READ mainScreenModalSearchButton CONSTANT)
    Q_PROPERTY(QString mainScreenNoPermissionCta READ mainScreenNoPermissionCta CONSTANT)
    Q_PROPERTY(QString mainScreenNoPermissionText READ mainScreenNoPermissionText CONSTANT)
    Q_PROPERTY(QString myCodesScreenCreateButton READ myCodesScreenCreateButton CONSTANT)
    Q_PROPERTY(QString needHelpContact READ needHelpContact CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer10 READ needHelpScreenAnswer10 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer12_1 READ needHelpScreenAnswer12_1 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer13_1 READ needHelpScreenAnswer13_1 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer1_1 READ needHelpScreenAnswer1_1 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer2 READ needHelpScreenAnswer2 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer3 READ needHelpScreenAnswer3 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer4 READ needHelpScreenAnswer4 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer5 READ needHelpScreenAnswer5 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer6 READ needHelpScreenAnswer6 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer7_1 READ needHelpScreenAnswer7_1 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer8 READ needHelpScreenAnswer8 CONSTANT)
    Q_PROPERTY(QString needHelpScreenAnswer9 READ needHelpScreenAnswer9 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion1 READ needHelpScreenQuestion1 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion10 READ needHelpScreenQuestion10 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion12_1 READ needHelpScreenQuestion12_1 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion13 READ needHelpScreenQuestion13 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion2 READ needHelpScreenQuestion2 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion3 READ needHelpScreenQuestion3 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion4 READ needHelpScreenQuestion4 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion5 READ needHelpScreenQuestion5 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion6 READ needHelpScreenQuestion6 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion7 READ needHelpScreenQuestion7 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion8 READ needHelpScreenQuestion8 CONSTANT)
    Q_PROPERTY(QString needHelpScreenQuestion9 READ needHelpScreenQuestion9 CONSTANT)
    Q_PROPERTY(QString needHelpScreenTitle READ needHelpScreenTitle CONSTANT)
    Q_PROPERTY(QString next READ next CONSTANT)
    Q_PROPERTY(QString noCameraFound READ noCameraFound CONSTANT)
    Q_PROPERTY(QString okButtonModal READ okButtonModal CONSTANT)
    Q_PROPERTY(QString OnboardingContinueButton READ OnboardingContinueButton CONSTANT)
    Q_PROPERTY(QString onboardingPricingSlide1Subtitle READ onboardingPricingSlide1Subtitle CONSTANT)
    Q_PROPERTY(QString onboardingPricingSlide1Title READ onboardingPricingSlide1Title CONSTANT)
    Q_PROPERTY(QString onboardingPricingSlide2Subtitle READ onboardingPricingSlide2Subtitle CONSTANT)
    Q_PROPERTY(QString onboardingPricingSlide2Title READ onboardingPricingSlide2Title CONSTANT)
    Q_PROPERTY(QString onboardingPricingSlide3Subtitle READ onboardingPricingSlide3Subtitle CONSTANT)
    Q_PROPERTY(QString onboardingPricingSlide3Title READ onboardingPricingSlide3Title CONSTANT)
    Q_PROPERTY(QString optInContinueButton READ optInContinueButton CONSTANT)
    Q_PROPERTY(QString passwordWifiErrorModal READ passwordWifiErrorModal CONSTANT)
    Q_PROPERTY(QString pasteWriteCode READ pasteWriteCode CONSTANT)
    Q_PROPERTY(QString privacyPolicyText READ privacyPolicyText CONSTANT)
    Q_PROPERTY(QString promptCalendarAccessDescription READ promptCalendarAccessDescription CONSTANT)
    Q_PROPERTY(QString promptCalendarAccessTitle READ promptCalendarAccessTitle CONSTANT)
    Q_PROPERTY(QString promptContactsAccessDescription READ promptContactsAccessDescription CONSTANT)
    Q_PROPERTY(QString promptContactsAccessTitle READ promptContactsAccessTitle CONSTANT)
    Q_PROPERTY(QString promptNoConnectionButtonCancel READ promptNoConnectionButtonCancel CONSTANT)
    Q_PROPERTY(QString promptNoConnectionButtonTryAgain READ promptNoConnectionButtonTryAgain CONSTANT)
    Q_PROPERTY(QString promptNoConnectionDescription READ promptNoConnectionDescription CONSTANT)
    Q_PROPERTY(QString promptPrivacyLibraryAccessSettingsCancelButton READ promptPrivacyLibraryAccessSettingsCancelButton CONSTANT)
    Q_PROPERTY(QString promptPrivacyLibraryAccessSettingsSettingsButton READ promptPrivacyLibraryAccessSettingsSettingsButton CONSTANT)
    Q_PROPERTY(QString purchasesRestoredSuccessfullyButton READ purchasesRestoredSuccessfullyButton CONSTANT)
    Q_PROPERTY(QString qrCreationAddressLabel READ qrCreationAddressLabel CONSTANT)
    Q_PROPERTY(QString qrCreationAddressPlaceholder READ qrCreationAddressPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationAltitudeLabel READ qrCreationAltitudeLabel CONSTANT)
    Q_PROPERTY(QString qrCreationAltitudePlaceholder READ qrCreationAltitudePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationAnonymousLabel READ qrCreationAnonymousLabel CONSTANT)
    Q_PROPERTY(QString qrCreationArtistLabel READ qrCreationArtistLabel CONSTANT)
    Q_PROPERTY(QString qrCreationArtistPlaceholder READ qrCreationArtistPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationAttendeesLabel READ qrCreationAttendeesLabel CONSTANT)
    Q_PROPERTY(QString qrCreationBccLabel READ qrCreationBccLabel CONSTANT)
    Q_PROPERTY(QString qrCreationBirthdayLabel READ qrCreationBirthdayLabel CONSTANT)
    Q_PROPERTY(QString qrCreationBodyLabel READ qrCreationBodyLabel CONSTANT)
    Q_PROPERTY(QString qrCreationCalendar READ qrCreationCalendar CONSTANT)
    Q_PROPERTY(QString qrCreationCcLabel READ qrCreationCcLabel CONSTANT)
    Q_PROPERTY(QString qrCreationCharacterLimitError READ qrCreationCharacterLimitError CONSTANT)
    Q_PROPERTY(QString qrCreationCityLabel READ qrCreationCityLabel CONSTANT)
    Q_PROPERTY(QString qrCreationCityPlaceholder READ qrCreationCityPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationCountryLabel READ qrCreationCountryLabel CONSTANT)
    Q_PROPERTY(QString qrCreationCountryPlaceholder READ qrCreationCountryPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationDatePlaceholder READ qrCreationDatePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationDescriptionLabel READ qrCreationDescriptionLabel CONSTANT)
    Q_PROPERTY(QString qrCreationDescriptionPlaceholder READ qrCreationDescriptionPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodLabel READ qrCreationEapMethodLabel CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption1 READ qrCreationEapMethodOption1 CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption10 READ qrCreationEapMethodOption10 CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption2 READ qrCreationEapMethodOption2 CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption3 READ qrCreationEapMethodOption3 CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption4 READ qrCreationEapMethodOption4 CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption5 READ qrCreationEapMethodOption5 CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption6 READ qrCreationEapMethodOption6 CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption7 READ qrCreationEapMethodOption7 CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption8 READ qrCreationEapMethodOption8 CONSTANT)
    Q_PROPERTY(QString qrCreationEapMethodOption9 READ qrCreationEapMethodOption9 CONSTANT)
    Q_PROPERTY(QString qrCreationEmail READ qrCreationEmail CONSTANT)
    Q_PROPERTY(QString qrCreationEmailLabel READ qrCreationEmailLabel CONSTANT)
    Q_PROPERTY(QString qrCreationEmailPlaceholder READ qrCreationEmailPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationEncryptionLabel READ qrCreationEncryptionLabel CONSTANT)
    Q_PROPERTY(QString qrCreationEncryptionOption1 READ qrCreationEncryptionOption1 CONSTANT)
    Q_PROPERTY(QString qrCreationEncryptionOption10 READ qrCreationEncryptionOption10 CONSTANT)
    Q_PROPERTY(QString qrCreationEncryptionOption2 READ qrCreationEncryptionOption2 CONSTANT)
    Q_PROPERTY(QString qrCreationEncryptionOption3 READ qrCreationEncryptionOption3 CONSTANT)
    Q_PROPERTY(QString qrCreationEncryptionOption9 READ qrCreationEncryptionOption9 CONSTANT)
    Q_PROPERTY(QString qrCreationEndDateLabel READ qrCreationEndDateLabel CONSTANT)
    Q_PROPERTY(QString qrCreationEnterNotePlaceholder READ qrCreationEnterNotePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationFacebook READ qrCreationFacebook CONSTANT)
    Q_PROPERTY(QString qrCreationFillOneFieldMessage READ qrCreationFillOneFieldMessage CONSTANT)
    Q_PROPERTY(QString qrCreationFirstNameLabel READ qrCreationFirstNameLabel CONSTANT)
    Q_PROPERTY(QString qrCreationFirstNamePlaceholder READ qrCreationFirstNamePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationHiddenLabel READ qrCreationHiddenLabel CONSTANT)
    Q_PROPERTY(QString qrCreationHiddenNo READ qrCreationHiddenNo CONSTANT)
    Q_PROPERTY(QString qrCreationHiddenYes READ qrCreationHiddenYes CONSTANT)
    Q_PROPERTY(QString qrCreationIdentityLabel READ qrCreationIdentityLabel CONSTANT)
    Q_PROPERTY(QString qrCreationInstagram READ qrCreationInstagram CONSTANT)
    Q_PROPERTY(QString qrCreationLastNameLabel READ qrCreationLastNameLabel CONSTANT)
    Q_PROPERTY(QString qrCreationLastNamePlaceholder READ qrCreationLastNamePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationLatitudeLabel READ qrCreationLatitudeLabel CONSTANT)
    Q_PROPERTY(QString qrCreationLatitudePlaceholder READ qrCreationLatitudePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationLinkedinCompanyPage READ qrCreationLinkedinCompanyPage CONSTANT)
    Q_PROPERTY(QString qrCreationLinkedinJobPosting READ qrCreationLinkedinJobPosting CONSTANT)
    Q_PROPERTY(QString qrCreationLinkedinPersonalProfile READ qrCreationLinkedinPersonalProfile CONSTANT)
    Q_PROPERTY(QString qrCreationLinkedinProfile READ qrCreationLinkedinProfile CONSTANT)
    Q_PROPERTY(QString qrCreationLocation READ qrCreationLocation CONSTANT)
    Q_PROPERTY(QString qrCreationLocationLabel READ qrCreationLocationLabel CONSTANT)
    Q_PROPERTY(QString qrCreationLongitudeLabel READ qrCreationLongitudeLabel CONSTANT)
    Q_PROPERTY(QString qrCreationLongitudePlaceholder READ qrCreationLongitudePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationMessageLabel READ qrCreationMessageLabel CONSTANT)
    Q_PROPERTY(QString qrCreationNetworkNameLabel READ qrCreationNetworkNameLabel CONSTANT)
    Q_PROPERTY(QString qrCreationNicknameLabel READ qrCreationNicknameLabel CONSTANT)
    Q_PROPERTY(QString qrCreationNoteLabel READ qrCreationNoteLabel CONSTANT)
    Q_PROPERTY(QString qrCreationOrganizationLabel READ qrCreationOrganizationLabel CONSTANT)
    Q_PROPERTY(QString qrCreationOrganizerLabel READ qrCreationOrganizerLabel CONSTANT)
    Q_PROPERTY(QString qrCreationPasswordLabel READ qrCreationPasswordLabel CONSTANT)
    Q_PROPERTY(QString qrCreationPhase2Label READ qrCreationPhase2Label CONSTANT)
    Q_PROPERTY(QString qrCreationPhase2Option1 READ qrCreationPhase2Option1 CONSTANT)
    Q_PROPERTY(QString qrCreationPhase2Option2 READ qrCreationPhase2Option2 CONSTANT)
    Q_PROPERTY(QString qrCreationPhase2Option3 READ qrCreationPhase2Option3 CONSTANT)
    Q_PROPERTY(QString qrCreationPhase2Option4 READ qrCreationPhase2Option4 CONSTANT)
    Q_PROPERTY(QString qrCreationPhase2Option5 READ qrCreationPhase2Option5 CONSTANT)
    Q_PROPERTY(QString qrCreationPhase2Option6 READ qrCreationPhase2Option6 CONSTANT)
    Q_PROPERTY(QString qrCreationPhase2Option7 READ qrCreationPhase2Option7 CONSTANT)
    Q_PROPERTY(QString qrCreationPhase2Option8 READ qrCreationPhase2Option8 CONSTANT)
    Q_PROPERTY(QString qrCreationPhone READ qrCreationPhone CONSTANT)
    Q_PROPERTY(QString qrCreationPhoneLabel READ qrCreationPhoneLabel CONSTANT)
    Q_PROPERTY(QString qrCreationPhonePlaceholder READ qrCreationPhonePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationProfileIdLabel READ qrCreationProfileIdLabel CONSTANT)
    Q_PROPERTY(QString qrCreationProfileIdPlaceholder READ qrCreationProfileIdPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationPronunciationLabel READ qrCreationPronunciationLabel CONSTANT)
    Q_PROPERTY(QString qrCreationPronunciationPlaceholder READ qrCreationPronunciationPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationRoleLabel READ qrCreationRoleLabel CONSTANT)
    Q_PROPERTY(QString qrCreationRolePlaceholder READ qrCreationRolePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationSms READ qrCreationSms CONSTANT)
    Q_PROPERTY(QString qrCreationSnapchat READ qrCreationSnapchat CONSTANT)
    Q_PROPERTY(QString qrCreationSpotify READ qrCreationSpotify CONSTANT)
    Q_PROPERTY(QString qrCreationStartDateLabel READ qrCreationStartDateLabel CONSTANT)
    Q_PROPERTY(QString qrCreationStateLabel READ qrCreationStateLabel CONSTANT)
    Q_PROPERTY(QString qrCreationStatePlaceholder READ qrCreationStatePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationSubjectLabel READ qrCreationSubjectLabel CONSTANT)
    Q_PROPERTY(QString qrCreationSubjectPlaceholder READ qrCreationSubjectPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationSummaryLabel READ qrCreationSummaryLabel CONSTANT)
    Q_PROPERTY(QString qrCreationSummaryPlaceholder READ qrCreationSummaryPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationText READ qrCreationText CONSTANT)
    Q_PROPERTY(QString qrCreationTextLabel READ qrCreationTextLabel CONSTANT)
    Q_PROPERTY(QString qrCreationTextPlaceholder READ qrCreationTextPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationTiktok READ qrCreationTiktok CONSTANT)
    Q_PROPERTY(QString qrCreationTitleLabel READ qrCreationTitleLabel CONSTANT)
    Q_PROPERTY(QString qrCreationTrackLabel READ qrCreationTrackLabel CONSTANT)
    Q_PROPERTY(QString qrCreationTrackPlaceholder READ qrCreationTrackPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationTwitter READ qrCreationTwitter CONSTANT)
    Q_PROPERTY(QString qrCreationTypeHerePlaceholder READ qrCreationTypeHerePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationUrl READ qrCreationUrl CONSTANT)
    Q_PROPERTY(QString qrCreationUrlLabel READ qrCreationUrlLabel CONSTANT)
    Q_PROPERTY(QString qrCreationUrlPlaceholder READ qrCreationUrlPlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationUsernameLabel READ qrCreationUsernameLabel CONSTANT)
    Q_PROPERTY(QString qrCreationUsernamePlaceholder READ qrCreationUsernamePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreationVcard READ qrCreationVcard CONSTANT)
    Q_PROPERTY(QString qrCreationViber READ qrCreationViber CONSTANT)
    Q_PROPERTY(QString qrCreationWhatsapp READ qrCreationWhatsapp CONSTANT)
    Q_PROPERTY(QString qrCreationWifi READ qrCreationWifi CONSTANT)
    Q_PROPERTY(QString qrCreationWifiPasswordError READ qrCreationWifiPasswordError CONSTANT)
    Q_PROPERTY(QString qrCreationZipCodeLabel READ qrCreationZipCodeLabel CONSTANT)
    Q_PROPERTY(QString qrCreationZipCodePlaceholder READ qrCreationZipCodePlaceholder CONSTANT)
    Q_PROPERTY(QString qrCreatorDateError READ qrCreatorDateError CONSTANT)
    Q_PROPERTY(QString qrCreatorEmptyFieldError READ qrCreatorEmptyFieldError CONSTANT)
    Q_PROPERTY(QString qrCreatorMailError READ qrCreatorMailError CONSTANT)
    Q_PROPERTY(QString qrCreatorPhoneError READ qrCreatorPhoneError CONSTANT)
    Q_PROPERTY(QString qrCreatorUrlError READ qrCreatorUrlError CONSTANT)
    Q_PROPERTY(QString qrResultBlueskyCta READ qrResultBlueskyCta CONSTANT)
    Q_PROPERTY(QString qrResultCalendarCta READ qrResultCalendarCta CONSTANT)
    Q_PROPERTY(QString qrResultEmailCta READ qrResultEmailCta CONSTANT)
    Q_PROPERTY(QString qrResultFacebookCta READ qrResultFacebookCta CONSTANT)
    Q_PROPERTY(QString qrResultInstagramCta READ qrResultInstagramCta CONSTANT)
    Q_PROPERTY(QString qrResultLinkedinCta READ qrResultLinkedinCta CONSTANT)
    Q_PROPERTY(QString qrResultLocationIosCta READ qrResultLocationIosCta CONSTANT)
    Q_PROPERTY(QString qrResultPageUrlUnavailable READ qrResultPageUrlUnavailable CONSTANT)
    Q_PROPERTY(QString qrResultPhoneCta READ qrResultPhoneCta CONSTANT)
    Q_PROPERTY(QString qrResultSmsCta READ qrResultSmsCta CONSTANT)
    Q_PROPERTY(QString qrResultSnapchatCta READ qrResultSnapchatCta CONSTANT)
    Q_PROPERTY(QString qrResultSpotifyCta READ qrResultSpotifyCta CONSTANT)
    Q_PROPERTY(QString qrResultTextCta READ qrResultTextCta CONSTANT)
    Q_PROPERTY(QString qrResultTiktokCta READ qrResultTiktokCta CONSTANT)
    Q_PROPERTY(QString qrResultTwitterCta READ qrResultTwitterCta CONSTANT)
    Q_PROPERTY(QString qrResultUrlCta READ qrResultUrlCta CONSTANT)
    Q_PROPERTY(QString qrResultVcardCta READ qrResultVcardCta CONSTANT)
    Q_PROPERTY(QString qrResultViberCta READ qrResultViberCta CONSTANT)
    Q_PROPERTY(QString qrResultWhatsappCta READ qrResultWhatsappCta CONSTANT)
    Q_PROPERTY(QString qrResultWifiCta READ qrResultWifiCta CONSTANT)
    Q_PROPERTY(QString qrUnsupportedCharactersError READ qrUnsupportedCharactersError CONSTANT)
    Q_PROPERTY(QString qrWifiInsecureNetwork READ qrWifiInsecureNetwork CONSTANT)
    Q_PROPERTY(QString ratingModalCancelButton READ ratingModalCancelButton CONSTANT)
    Q_PROPERTY(QString ratingModalSubtitle READ ratingModalSubtitle CONSTANT)
    Q_PROPERTY(QString ratingModalTitle READ ratingModalTitle CONSTANT)
    Q_PROPERTY(QString ResultMaybeVegan READ ResultMaybeVegan CONSTANT)
    Q_PROPERTY(QString ResultNoVegan READ ResultNoVegan CONSTANT)
    Q_PROPERTY(QString resultPageCloseButton READ resultPageCloseButton CONSTANT)
    Q_PROPERTY(QString resultsPageHeaderUnknown READ resultsPageHeaderUnknown CONSTANT)
    Q_PROPERTY(QString resultsPageShareCsv READ resultsPageShareCsv CONSTANT)
    Q_PROPERTY(QString resultsPageShareJpegImage READ resultsPageShareJpegImage CONSTANT)
    Q_PROPERTY(QString resultsPageShareTxt READ resultsPageShareTxt CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyAnswerNo READ resultsPageSurveyAnswerNo CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyAnswerYes READ resultsPageSurveyAnswerYes CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyComments READ resultsPageSurveyComments CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyCommentsPlaceholder READ resultsPageSurveyCommentsPlaceholder CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyDetailsTitle READ resultsPageSurveyDetailsTitle CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyOption1 READ resultsPageSurveyOption1 CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyOption2 READ resultsPageSurveyOption2 CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyOption3 READ resultsPageSurveyOption3 CONSTANT)
    Q_PROPERTY(QString resultsPageSurveySubmit READ resultsPageSurveySubmit CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyThankYouDescription READ resultsPageSurveyThankYouDescription CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyThankYouHeader READ resultsPageSurveyThankYouHeader CONSTANT)
    Q_PROPERTY(QString resultsPageSurveyTitle READ resultsPageSurveyTitle CONSTANT)
    Q_PROPERTY(QString ResultSubtitleAllergens READ ResultSubtitleAllergens CONSTANT)
    Q_PROPERTY(QString ResultSubtitleVegan READ ResultSubtitleVegan CONSTANT)
    Q_PROPERTY(QString ResultSubtitleVegetarian READ ResultSubtitleVegetarian CONSTANT)
    Q_PROPERTY(QString ResultTitleIngredients READ ResultTitleIngredients CONSTANT)
    Q_PROPERTY(QString ResultTitleNutritionalInformation READ ResultTitleNutritionalInformation CONSTANT)
    Q_PROPERTY(QString ResultTitleProductInformation READ ResultTitleProductInformation CONSTANT)
    Q_PROPERTY(QString ResultTitleScore READ ResultTitleScore CONSTANT)
    Q_PROPERTY(QString ResultTitleValues READ ResultTitleValues CONSTANT)
    Q_PROPERTY(QString ResultYesVegan READ ResultYesVegan CONSTANT)
    Q_PROPERTY(QString save READ save CONSTANT)
    Q_PROPERTY(QString saveFolderRefused READ saveFolderRefused CONSTANT)
    Q_PROPERTY(QString saveNameRefused READ saveNameRefused CONSTANT)
    Q_PROPERTY(QString saveNoRoom READ saveNoRoom CONSTANT)
    Q_PROPERTY(QString scan READ scan CONSTANT)
    Q_PROPERTY(QString scanner READ scanner CONSTANT)
    Q_PROPERTY(QString scanNotSavedInHistory READ scanNotSavedInHistory CONSTANT)
    Q_PROPERTY(QString scanNow READ scanNow CONSTANT)
    Q_PROPERTY(QString ScanScreenButtonManual READ ScanScreenButtonManual CONSTANT)
    Q_PROPERTY(QString ScanScreenDescription READ ScanScreenDescription CONSTANT)
    Q_PROPERTY(QString ScanScreenGuidelines READ ScanScreenGuidelines CONSTANT)
    Q_PROPERTY(QString ScanScreenTabButtonManual READ ScanScreenTabButtonManual CONSTANT)
    Q_PROPERTY(QString ScanScreenTabButtonMulti READ ScanScreenTabButtonMulti CONSTANT)
    Q_PROPERTY(QString ScanScreenTabButtonSingle READ ScanScreenTabButtonSingle CONSTANT)
    Q_PROPERTY(QString searchingForBatch READ searchingForBatch CONSTANT)
    Q_PROPERTY(QString selectAllBtn READ selectAllBtn CONSTANT)
    Q_PROPERTY(QString settings READ settings CONSTANT)
    Q_PROPERTY(QString settingsContactDeveloper READ settingsContactDeveloper CONSTANT)
    Q_PROPERTY(QString settingsCustomizationColorTitle READ settingsCustomizationColorTitle CONSTANT)
    Q_PROPERTY(QString settingsNotifications READ settingsNotifications CONSTANT)
    Q_PROPERTY(QString settingsPolicies READ settingsPolicies CONSTANT)
    Q_PROPERTY(QString settingsPreferences READ settingsPreferences CONSTANT)
    Q_PROPERTY(QString settingsRateApp2 READ settingsRateApp2 CONSTANT)
    Q_PROPERTY(QString settingsRevokeConsent READ settingsRevokeConsent CONSTANT)
    Q_PROPERTY(QString settingsSaveDuplicatedScans READ settingsSaveDuplicatedScans CONSTANT)
    Q_PROPERTY(QString settingsSaveInHistory READ settingsSaveInHistory CONSTANT)
    Q_PROPERTY(QString settingsSetPermissions READ settingsSetPermissions CONSTANT)
    Q_PROPERTY(QString settingsShareApp2 READ settingsShareApp2 CONSTANT)
    Q_PROPERTY(QString settingsSoundEffects READ settingsSoundEffects CONSTANT)
    Q_PROPERTY(QString settingsVibrationEffects READ settingsVibrationEffects CONSTANT)
    Q_PROPERTY(QString SettingThemesModeDark READ SettingThemesModeDark CONSTANT)
    Q_PROPERTY(QString SettingThemesModeLight READ SettingThemesModeLight CONSTANT)
    Q_PROPERTY(QString SettingThemesSystemDefault READ SettingThemesSystemDefault CONSTANT)
    Q_PROPERTY(QString SettingThemesText READ SettingThemesText CONSTANT)
    Q_PROPERTY(QString SettingThemesTitle READ SettingThemesTitle CONSTANT)
    Q_PROPERTY(QString SettingThemesTitleScreen READ SettingThemesTitleScreen CONSTANT)
    Q_PROPERTY(QString shareAmazonResult READ shareAmazonResult CONSTANT)
    Q_PROPERTY(QString shareAppBody READ shareAppBody CONSTANT)
    Q_PROPERTY(QString shareAppSubject READ shareAppSubject CONSTANT)
    Q_PROPERTY(QString skip READ skip CONSTANT)
    Q_PROPERTY(QString somethingWrongHappened READ somethingWrongHappened CONSTANT)
    Q_PROPERTY(QString submit READ submit CONSTANT)
    Q_PROPERTY(QString tellUsYourOpinion READ tellUsYourOpinion CONSTANT)
    Q_PROPERTY(QString termsOfUseText READ termsOfUseText CONSTANT)
    Q_PROPERTY(QString textCopiedToClipboard READ textCopiedToClipboard CONSTANT)
    Q_PROPERTY(QString thanksForYourFeedback READ thanksForYourFeedback CONSTANT)
    Q_PROPERTY(QString titleCheckLottery READ titleCheckLottery CONSTANT)
    Q_PROPERTY(QString toastCodeDeletedBatchScan READ toastCodeDeletedBatchScan CONSTANT)
    Q_PROPERTY(QString ToastInvalidCode READ ToastInvalidCode CONSTANT)
    Q_PROPERTY(QString tryWithDifferentCodeDescription READ tryWithDifferentCodeDescription CONSTANT)
    Q_PROPERTY(QString tryWithDifferentCodeHeader READ tryWithDifferentCodeHeader CONSTANT)
    Q_PROPERTY(QString UpdateModal2Text READ UpdateModal2Text CONSTANT)
    Q_PROPERTY(QString UpdateModalButton1 READ UpdateModalButton1 CONSTANT)
    Q_PROPERTY(QString UpdateModalButton2 READ UpdateModalButton2 CONSTANT)
    Q_PROPERTY(QString UpdateModalText READ UpdateModalText CONSTANT)
    Q_PROPERTY(QString UpdateModalTitle READ UpdateModalTitle CONSTANT)
    Q_PROPERTY(QString yesDelete READ yesDelete CONSTANT)
    Q_PROPERTY(QString youDontHaveAnyScannedCodes READ youDontHaveAnyScannedCodes CONSTANT)

public:
    // Makes the locale's catalog available, makes the locale the default and a new S current.
    static QCoro::Task<std::shared_ptr<S>> load(LocaleId locale);
    // The S of the latest completed load; throws std::logic_error before the first one.
    static std::shared_ptr<S> current();

    // The texts with arguments; numbers are written in plain decimal digits.
    Q_INVOKABLE QString exportMultipleCodes(int count) const;
    // Both parameters are QStrings, so QML calls this with two string arguments in this order. The
    // decimal-digit rule above concerns only exportMultipleCodes and resultMonths, the two methods
    // here that take numbers.
    Q_INVOKABLE QString formContactSubject(const QString& reason, const QString& userId) const;
    // Singular name, one QString argument. Its key is separate from the argumentless
    // qrUnsupportedCharactersError property further down, so the two can hold different texts, and
    // QML reaches this one only by calling it.
    Q_INVOKABLE QString qrUnsupportedCharacterError(const QString& character) const;
    // Takes a qint64 where exportMultipleCodes takes an int, so a month count above 2147483647
    // reaches the method without narrowing. Following the plain-digit rule above, 1234 months
    // appear as 1234, never as 1,234 or with locale digits.
    Q_INVOKABLE QString resultMonths(qint64 months) const;
    // The code arrives as a QString, not a number, so a code such as 00123 keeps its leading zeros
    // on the way in. The argumentless searchingForBatch property further down is a separate key.
    Q_INVOKABLE QString searchingForBarcode(const QString& code) const;

    // Holds links to the terms-of-use and privacy-policy pages of the app's website.
    QString DMATextSmall() const;

    // "delete" and "export" are C++ keywords: their accessors carry a suffix.
    QString alertButtonErrorTicketLottery() const;
    // The accessors follow the property list above in the same order, keys compared without regard
    // to case, with DMATextSmall declared on its own above. Putting a new entry at the same place
    // in both lists keeps them easy to check against each other.
    QString alertLotteryError() const;
    // None of these accessors is a slot or Q_INVOKABLE, so QML reaches them only through the
    // properties declared above, never by calling them as methods.
    QString alertMaximumRequestsText() const;
    QString alertPermitCameraLottery() const;
    QString alertTextPictureUnreadable() const;
    // "Texto" is part of both the key and the QML property name, so QML must use that spelling.
    // Renaming the accessor alone would leave the property's READ naming a function that does not
    // exist, and the moc-generated code would not compile.
    QString alertTextoErrorTicketLottery() const;
    QString alertTitleErrorImageScanner() const;
    // One of three keys sharing the ErrorTicketLottery ending (alertButton, alertTexto,
    // alertTitle). Each is its own entry and its own property, so changing one text leaves the
    // other two as they are.
    QString alertTitleErrorTicketLottery() const;
    QString appNotFoundInYourDevice() const;
    // Despite its name, this returns a QString message and backs a CONSTANT text property like its
    // neighbours; it is not a color value. foregroundColor further down is a separate key.
    QString backgroundColor() const;
    // Starts with a capital B, and so does its QML property; a lowercase spelling names no
    // property of S. It sits among the lowercase barcodeCreation keys because the order ignores
    // case.
    QString BarcodeCreationButton() const;
    // A separate key from qrUnsupportedCharactersError and from the qrUnsupportedCharacterError
    // method, each of which carries its own text.
    QString barcodeCreationCharNotAllowed() const;
    // The four capitalised BarcodeCreationCode accessors (Ean13, Ean8, Upca, Upce) share their
    // suffixes with the lowercase barcodeCreationPlaceholder and infoTooltipBarcode families. The
    // first letter's case differs between these families, so copy each name as written instead of
    // deriving it from another.
    QString BarcodeCreationCodeEan13() const;
    QString BarcodeCreationCodeEan8() const;
    QString BarcodeCreationCodeUpca() const;
    QString BarcodeCreationCodeUpce() const;
    QString barcodeCreationInputTitle() const;
    // barcodeCreationMalformed, barcodeCreationMaxLength and barcodeCreationMinLength take no
    // arguments. Any length figure must therefore already be in the catalog text or be shown
    // beside it by the caller.
    QString barcodeCreationMalformed() const;
    QString barcodeCreationMaxLength() const;
    QString barcodeCreationMinLength() const;
    // Ean13 is listed before Ean8 because names compare character by character: 1 sorts before 8
    // regardless of the numbers' values.
    QString barcodeCreationPlaceholderEan13() const;
    QString barcodeCreationPlaceholderEan8() const;
    QString barcodeCreationPlaceholderUpca() const;
    QString barcodeCreationPlaceholderUpce() const;
    // First of eight barcodeResultPageAmz accessors, running from AmzABarcodeNumber to AmzSeeMore;
    // the "Amz" part belongs to each key as written. shareAmazonResult further down is separate.
    QString barcodeResultPageAmzABarcodeNumber() const;
    QString barcodeResultPageAmzBuyNew() const;
    QString barcodeResultPageAmzCountry() const;
    QString barcodeResultPageAmzDescription() const;
    QString barcodeResultPageAmzMoreSellers() const;
    QString barcodeResultPageAmzPreOwned() const;
    QString barcodeResultPageAmzRecommendedSeller() const;
    QString barcodeResultPageAmzSeeMore() const;
    QString barcodeResultPageCategoryNameTitle() const;
    // LookupFailedBody, NoConnectionBody, NoResultFoundBody and TimedOutBody are four separate
    // body texts. Only NoConnection also has its own Button and Title keys among the
    // barcodeResultPage entries.
    QString barcodeResultPageLookupFailedBody() const;
    QString barcodeResultPageNoConnectionBody() const;
    // Separate from promptNoConnectionButtonTryAgain and the other promptNoConnection texts
    // further down; each reads its own key.
    QString barcodeResultPageNoConnectionButton() const;
    QString barcodeResultPageNoConnectionTitle() const;
    QString barcodeResultPageNoResultFoundBody() const;
    QString barcodeResultPageProductCountryTitle() const;
    QString barcodeResultPageTimedOutBody() const;
    QString barcodeResultPageUserReviews() const;
    QString barcodeTitle() const;
    // batchScanModalAccept and batchScanModalDeny are two keys, and the caller picks one. The
    // modal's title is batchScanModalTitle, while batchScanTitle, two entries below, is a
    // different key without "Modal".
    QString batchScanModalAccept() const;
    QString batchScanModalDeny() const;
    QString batchScanModalTitle() const;
    QString batchScanTitle() const;
    // ButtonsheetHistoryItem1 to ButtonsheetHistoryItem4 plus ButtonsheetHistoryTitle make five
    // keys. They are distinct from Historyitem1 to Historyitem4 further down, which spell "item"
    // with a lowercase i.
    QString ButtonsheetHistoryItem1() const;
    QString ButtonsheetHistoryItem2() const;
    QString ButtonsheetHistoryItem3() const;
    QString ButtonsheetHistoryItem4() const;
    QString ButtonsheetHistoryTitle() const;
    // Distinct from mainScreenModalCancelButton, ratingModalCancelButton,
    // creationQrModalUnsavedChangesCancel and the other cancel texts. Each accessor has its own
    // key, so changing this text leaves those unchanged.
    QString cancelButton() const;
    QString closeButton() const;
    // codeCopiedToClipboard and textCopiedToClipboard further down are two keys; the caller
    // chooses which one fits what was copied.
    QString codeCopiedToClipboard() const;
    QString codeCreationScreenButton() const;
    // Singular. codesDeletedFromHistory, two entries down, differs by one letter and is a separate
    // key. Neither takes a count, so a caller reporting how many were deleted picks between the
    // two itself.
    QString codeDeletedFromHistory() const;
    QString codeNotFound() const;
    QString codesDeletedFromHistory() const;
    QString connectedToTheNetwork() const;
    QString contactAddedToTheAgenda() const;
    QString createCodeBackButton() const;
    // CreateCodeTitle and createCodeTitle, the next accessor, differ only in the case of the first
    // letter. Both are separate keys and separate QML properties, and QML tells them apart, so
    // picking the wrong one shows another text with no error.
    QString CreateCodeTitle() const;
    QString createCodeTitle() const;
    // CreateCodeTitle2 to CreateCodeTitle4 keep the capital C of CreateCodeTitle; the digit is
    // part of each key, not an argument.
    QString CreateCodeTitle2() const;
    QString CreateCodeTitle3() const;
    QString CreateCodeTitle4() const;
    // CreatedCodeActions, CreatedCodeInformation and CreatedCodeTagCreated are capitalised like
    // CreateCodeTitle and read three separate keys.
    QString CreatedCodeActions() const;
    QString CreatedCodeInformation() const;
    QString CreatedCodeTagCreated() const;
    // First of 23 creationQr accessors. Their keys are separate from the qrCreation family below
    // (for example, creationQrUrl and qrCreationUrl) and from the qrResult Cta texts.
    QString creationQrBluesky() const;
    QString creationQrCalendar() const;
    QString creationQrEmail() const;
    QString creationQrFacebook() const;
    QString creationQrInstagram() const;
    QString creationQrLinkedin() const;
    QString creationQrLocation() const;
    QString creationQrMeCard() const;
    // The unsaved-changes modal uses three keys: this one and the Cancel and Leave variants that
    // follow it.
    QString creationQrModalUnsavedChanges() const;
    QString creationQrModalUnsavedChangesCancel() const;
    QString creationQrModalUnsavedChangesLeave() const;
    QString creationQrPhone() const;
    QString creationQrSms() const;
    QString creationQrSnapchat() const;
    QString creationQrSpotify() const;
    QString creationQrText() const;
    QString creationQrTiktok() const;
    QString creationQrTwitter() const;
    QString creationQrUrl() const;
    QString creationQrVcard() const;
    QString creationQrViber() const;
    QString creationQrWhatsapp() const;
    QString creationQrWifi() const;
    // csvContent, csvDate, csvQuantity and csvType are looked up in the current locale like every
    // other text. Anything built from them therefore differs between locales.
    QString csvContent() const;
    QString csvDate() const;
    QString csvQuantity() const;
    QString csvType() const;
    // QML sees this text only under the property name delete. deleteLabel itself is not exposed to
    // QML, because it is neither a property name nor invokable.
    QString deleteLabel() const;
    // deleteCodePermanentlyFromHistory, deleteCodesBatchScan and deleteSelectedCodesHistory are
    // each their own key. So are yesDelete and historyActionButtonDelete further down.
    QString deleteCodePermanentlyFromHistory() const;
    QString deleteCodesBatchScan() const;
    QString deleteSelectedCodesHistory() const;
    // The DMA prefix is capitalised in DMAContinueButton, DMAText, DMATextSmall and DMATitle, but
    // lowercase in dmaLoaderText and dmaLoaderTitle. QML must match each name as written.
    QString DMAContinueButton() const;
    QString dmaLoaderText() const;
    QString dmaLoaderTitle() const;
    QString DMAText() const;
    QString DMATitle() const;
    // Five Title/Text pairs: Created, Favorites, Scan, Search and one with no qualifier. Each
    // Title and each Text is its own key, so showing both means reading two properties.
    QString EmptyScreenHistoryCreatedText() const;
    QString EmptyScreenHistoryCreatedTitle() const;
    QString EmptyScreenHistoryFavoritesText() const;
    QString EmptyScreenHistoryFavoritesTitle() const;
    QString EmptyScreenHistoryScanText() const;
    QString EmptyScreenHistoryScanTitle() const;
    QString EmptyScreenHistorySearchText() const;
    QString EmptyScreenHistorySearchTitle() const;
    QString EmptyScreenHistoryText() const;
    QString EmptyScreenHistoryTitle() const;
    // The only Error-prefixed key in the list, with a capital E. Its Upce suffix matches the other
    // Upce accessors above.
    QString ErrorBarcodeUpce() const;
    QString eventAddedToYourCalendar() const;
    // Like deleteLabel, QML reads this only through the property named export; exportLabel is not
    // itself a QML name.
    QString exportLabel() const;
    // exportAll, exportCsv, exportJpeg and exportTxt are separate from resultsPageShareCsv,
    // resultsPageShareJpegImage and resultsPageShareTxt further down. Rewording one family leaves
    // the other as it is.
    QString exportAll() const;
    QString exportCsv() const;
    // exportFailed and exportFailedCodeUnreadable are two keys; neither takes an argument
    // describing the failure.
    QString exportFailed() const;
    QString exportFailedCodeUnreadable() const;
    QString exportJpeg() const;
    QString exportTxt() const;
    QString featureNotAvailable() const;
    // feedbackToastShareDownload and feedbackToastShareSuccess are two fixed texts; the caller
    // picks one.
    QString feedbackToastShareDownload() const;
    QString feedbackToastShareSuccess() const;
    QString finishButton() const;
    // Paired by name with backgroundColor and, like it, a QString message read from the catalog.
    QString foregroundColor() const;
    QString formContactCommentPlaceholder() const;
    QString formContactCommentTitle() const;
    // The formContactOpt series has exactly four members: Opt2, Opt5, Opt6 and Opt7. The digits
    // belong to the keys, so QML must use those exact names.
    QString formContactOpt2() const;
    QString formContactOpt5() const;
    QString formContactOpt6() const;
    QString formContactOpt7() const;
    QString formContactSubtitle() const;
    QString formContactTitle() const;
    // The bare word is its own key, separate from the history-prefixed texts that follow.
    QString history() const;
    // historyActionButtonLike and historyActionButtonUnlike are two keys. Neither takes the
    // current state as an argument, so the caller chooses which to read.
    QString historyActionButtonDelete() const;
    QString historyActionButtonLike() const;
    QString historyActionButtonMore() const;
    QString historyActionButtonUnlike() const;
    // historyDeselectBtn, historySelectBtn and selectAllBtn are three separate keys, each with the
    // "Btn" ending as written.
    QString historyDeselectBtn() const;
    // Capital H and lowercase i. Historyitem1 to Historyitem4 are four keys, separate from the
    // ButtonsheetHistoryItem ones above.
    QString Historyitem1() const;
    QString Historyitem2() const;
    QString Historyitem3() const;
    QString Historyitem4() const;
    // historyNoRoom and saveNoRoom further down are two keys with their own texts.
    QString historyNoRoom() const;
    QString historyScreenBatchScanAdded() const;
    // Capital H, lowercase s. It sits between historyScreenBatchScanAdded and historySelectBtn
    // because the order ignores case: "historysc" < "historyse" < "historysel".
    QString Historysearch() const;
    QString historySelectBtn() const;
    QString historySomeRecordsUnread() const;
    // Four infoTooltipBarcode keys, Ean13, Ean8, Upca and Upce, in the same suffix order as the
    // barcode creation families above.
    QString infoTooltipBarcodeEan13() const;
    QString infoTooltipBarcodeEan8() const;
    QString infoTooltipBarcodeUpca() const;
    QString infoTooltipBarcodeUpce() const;
    // instructionsLotteryText1 to instructionsLotteryText3 plus instructionsLotteryTitle are four
    // keys; the digits are not arguments.
    QString instructionsLotteryText1() const;
    QString instructionsLotteryText2() const;
    QString instructionsLotteryText3() const;
    QString instructionsLotteryTitle() const;
    QString licenses() const;
    // The bare word is its own key, separate from the lottery-prefixed texts below and from
    // titleCheckLottery, alertLotteryError and the other keys ending in Lottery.
    QString lottery() const;
    QString lotteryButtonCheckNumbers() const;
    QString lotteryButtonEnterManually() const;
    QString lotteryButtonScanAnother() const;
    QString lotteryButtonTryAgain() const;
    QString lotteryCheckSubtitle() const;
    QString lotteryDisclaimer() const;
    QString lotteryErrorEmpty() const;
    QString lotteryErrorMissing() const;
    // Spelled "Imput", unlike lotteryInputDate, the next accessor. The QML property carries the
    // same spelling, so a binding written as lotteryInputDate2 names no property.
    QString lotteryImputDate2() const;
    QString lotteryInputDate() const;
    QString lotteryInputGame() const;
    QString lotteryJackpot() const;
    QString lotteryManuallyButton() const;
    QString lotteryMegaDisclaimer() const;
    QString lotteryNumberRow() const;
    // lotteryPlaceholderGame and lotteryPlaceholderGame2 are two keys, and both differ from
    // lotteryInputGame above.
    QString lotteryPlaceholderGame() const;
    QString lotteryPlaceholderGame2() const;
    // Power and Mega each have a disclaimer, a prize disclaimer and a title:
    // lotteryPowerDisclaimer, lotteryPrizePowerDisclaimer, lotteryTitlePower and the matching Mega
    // keys. lotteryDisclaimer is a fifth, unqualified disclaimer.
    QString lotteryPowerDisclaimer() const;
    QString lotteryPrizeMegaDisclaimer() const;
    QString lotteryPrizePowerDisclaimer() const;
    QString lotteryPrizesSection() const;
    // lotterySubtitleDate and lotteryTitleDate are separate keys; neither takes a date argument.
    QString lotterySubtitleDate() const;
    QString lotteryTextNotFound() const;
    QString lotteryTitleDate() const;
    QString lotteryTitleManually() const;
    QString lotteryTitleMatch() const;
    QString lotteryTitleMega() const;
    QString lotteryTitleNoDraw() const;
    QString lotteryTitleNotAwarded() const;
    QString lotteryTitleNotFound() const;
    QString lotteryTitleOdds() const;
    QString lotteryTitlePower() const;
    // lotteryTitlePrize and lotteryTitlePrizes differ only by the final s, and both are keys, as
    // is lotteryPrizesSection above. Picking the wrong one shows another text with no error.
    QString lotteryTitlePrize() const;
    QString lotteryTitlePrizes() const;
    // lotteryWinningSubtitle and lotteryWinningSubtitle2 are two keys; the 2 is part of the name.
    QString lotteryWinningSubtitle() const;
    QString lotteryWinningSubtitle2() const;
    QString lotteryWinningTitle() const;
    // Despite "Number" in its name, this takes no argument, so it returns the same text whatever
    // count is on screen. exportMultipleCodes is the method that takes a count.
    QString mainScreenBatchScanNumber() const;
    QString mainScreenBatchScanSuccessButton() const;
    QString mainScreenImportButton() const;
    // The mainScreenModal group has four keys: CancelButton, Label, Placeholder and SearchButton.
    QString mainScreenModalCancelButton() const;
    QString mainScreenModalLabel() const;
    QString mainScreenModalPlaceholder() const;
    QString mainScreenModalSearchButton() const;
    // mainScreenNoPermissionCta and mainScreenNoPermissionText are two separate keys; "Cta" is
    // part of the name as written.
    QString mainScreenNoPermissionCta() const;
    QString mainScreenNoPermissionText() const;
    QString myCodesScreenCreateButton() const;
    // needHelpContact and settingsContactDeveloper further down are separate keys.
    QString needHelpContact() const;
    // Twelve needHelpScreenAnswer accessors. The order is by character, so Answer10, Answer12_1
    // and Answer13_1 come before Answer1_1, since 0, 2 and 3 sort before the underscore, and
    // Answer1_1 comes before Answer2.
    QString needHelpScreenAnswer10() const;
    QString needHelpScreenAnswer12_1() const;
    QString needHelpScreenAnswer13_1() const;
    // The _1 suffix belongs to the keys Answer1_1, Answer7_1, Answer12_1 and Answer13_1, but among
    // the questions only Question12_1 has it. Swapping Question for Answer in Question1, Question7
    // or Question13 gives a name not declared here.
    QString needHelpScreenAnswer1_1() const;
    QString needHelpScreenAnswer2() const;
    QString needHelpScreenAnswer3() const;
    QString needHelpScreenAnswer4() const;
    QString needHelpScreenAnswer5() const;
    QString needHelpScreenAnswer6() const;
    QString needHelpScreenAnswer7_1() const;
    QString needHelpScreenAnswer8() const;
    QString needHelpScreenAnswer9() const;
    // Twelve needHelpScreenQuestion accessors: 1 to 10, 12_1 and 13. The character order again
    // puts Question10, Question12_1 and Question13 before Question2.
    QString needHelpScreenQuestion1() const;
    QString needHelpScreenQuestion10() const;
    QString needHelpScreenQuestion12_1() const;
    QString needHelpScreenQuestion13() const;
    QString needHelpScreenQuestion2() const;
    QString needHelpScreenQuestion3() const;
    QString needHelpScreenQuestion4() const;
    QString needHelpScreenQuestion5() const;
    QString needHelpScreenQuestion6() const;
    QString needHelpScreenQuestion7() const;
    QString needHelpScreenQuestion8() const;
    QString needHelpScreenQuestion9() const;
    QString needHelpScreenTitle() const;
    // "next" is not a C++ keyword, so its accessor keeps the key's name; only delete and export
    // needed suffixed accessors.
    QString next() const;
    QString noCameraFound() const;
    // okButtonModal is its own key, separate from the other confirming texts such as yesDelete and
    // finishButton.
    QString okButtonModal() const;
    // Capital O, unlike the onboardingPricing keys after it. DMAContinueButton and
    // optInContinueButton are further continue texts with their own keys.
    QString OnboardingContinueButton() const;
    // Three slides, each with a Title and a Subtitle key. Alphabetical order puts each Subtitle
    // before its Title.
    QString onboardingPricingSlide1Subtitle() const;
    QString onboardingPricingSlide1Title() const;
    QString onboardingPricingSlide2Subtitle() const;
    QString onboardingPricingSlide2Title() const;
    QString onboardingPricingSlide3Subtitle() const;
    QString onboardingPricingSlide3Title() const;
    QString optInContinueButton() const;
    // passwordWifiErrorModal and qrCreationWifiPasswordError further down are separate keys with
    // their own texts.
    QString passwordWifiErrorModal() const;
    QString pasteWriteCode() const;
    // privacyPolicyText and termsOfUseText are plain texts. DMATextSmall is the accessor whose
    // text carries the page links.
    QString privacyPolicyText() const;
    // The calendar and contacts prompts each have a Title key and a Description key, four in all.
    QString promptCalendarAccessDescription() const;
    QString promptCalendarAccessTitle() const;
    QString promptContactsAccessDescription() const;
    QString promptContactsAccessTitle() const;
    // The promptNoConnection group has three keys, ButtonCancel, ButtonTryAgain and Description,
    // and none of them is a title. lotteryButtonTryAgain is separate.
    QString promptNoConnectionButtonCancel() const;
    QString promptNoConnectionButtonTryAgain() const;
    QString promptNoConnectionDescription() const;
    // promptPrivacyLibraryAccessSettings has two button keys, CancelButton and SettingsButton.
    QString promptPrivacyLibraryAccessSettingsCancelButton() const;
    QString promptPrivacyLibraryAccessSettingsSettingsButton() const;
    QString purchasesRestoredSuccessfullyButton() const;
    // Start of the qrCreation form texts. Most fields have a Label key and a Placeholder key, such
    // as Address, Altitude, City and Country. A few, such as Attendees, Bcc, Birthday, Body and
    // Cc, have a Label only.
    QString qrCreationAddressLabel() const;
    QString qrCreationAddressPlaceholder() const;
    QString qrCreationAltitudeLabel() const;
    QString qrCreationAltitudePlaceholder() const;
    QString qrCreationAnonymousLabel() const;
    QString qrCreationArtistLabel() const;
    QString qrCreationArtistPlaceholder() const;
    QString qrCreationAttendeesLabel() const;
    QString qrCreationBccLabel() const;
    QString qrCreationBirthdayLabel() const;
    QString qrCreationBodyLabel() const;
    // qrCreationCalendar, qrCreationEmail, qrCreationFacebook and the other qrCreation names
    // without Label or Placeholder are separate keys from the creationQr ones above, for example
    // qrCreationCalendar and creationQrCalendar.
    QString qrCreationCalendar() const;
    QString qrCreationCcLabel() const;
    // Takes no argument, so the limit itself is not inserted by this accessor.
    QString qrCreationCharacterLimitError() const;
    QString qrCreationCityLabel() const;
    QString qrCreationCityPlaceholder() const;
    QString qrCreationCountryLabel() const;
    QString qrCreationCountryPlaceholder() const;
    // A single date placeholder key; the start and end dates each have their own Label key but no
    // placeholder of their own.
    QString qrCreationDatePlaceholder() const;
    QString qrCreationDescriptionLabel() const;
    QString qrCreationDescriptionPlaceholder() const;
    // EapMethodLabel plus ten options, Option1 to Option10. Option10 sorts straight after Option1,
    // which is why it appears out of numeric order.
    QString qrCreationEapMethodLabel() const;
    QString qrCreationEapMethodOption1() const;
    QString qrCreationEapMethodOption10() const;
    QString qrCreationEapMethodOption2() const;
    QString qrCreationEapMethodOption3() const;
    QString qrCreationEapMethodOption4() const;
    QString qrCreationEapMethodOption5() const;
    QString qrCreationEapMethodOption6() const;
    QString qrCreationEapMethodOption7() const;
    QString qrCreationEapMethodOption8() const;
    QString qrCreationEapMethodOption9() const;
    QString qrCreationEmail() const;
    QString qrCreationEmailLabel() const;
    QString qrCreationEmailPlaceholder() const;
    // EncryptionLabel plus five options: Option1, Option2, Option3, Option9 and Option10, with
    // Option10 again sorted next to Option1.
    QString qrCreationEncryptionLabel() const;
    QString qrCreationEncryptionOption1() const;
    QString qrCreationEncryptionOption10() const;
    QString qrCreationEncryptionOption2() const;
    QString qrCreationEncryptionOption3() const;
    QString qrCreationEncryptionOption9() const;
    QString qrCreationEndDateLabel() const;
    // qrCreationEnterNotePlaceholder pairs by name with qrCreationNoteLabel further down, but its
    // name does not follow the Label/Placeholder pattern.
    QString qrCreationEnterNotePlaceholder() const;
    QString qrCreationFacebook() const;
    // Separate from qrCreatorEmptyFieldError further down; the two keys can hold different texts.
    QString qrCreationFillOneFieldMessage() const;
    QString qrCreationFirstNameLabel() const;
    QString qrCreationFirstNamePlaceholder() const;
    // HiddenLabel with two answer keys, HiddenNo and HiddenYes. resultsPageSurveyAnswerNo and
    // resultsPageSurveyAnswerYes are separate keys.
    QString qrCreationHiddenLabel() const;
    QString qrCreationHiddenNo() const;
    QString qrCreationHiddenYes() const;
    QString qrCreationIdentityLabel() const;
    QString qrCreationInstagram() const;
    QString qrCreationLastNameLabel() const;
    QString qrCreationLastNamePlaceholder() const;
    QString qrCreationLatitudeLabel() const;
    QString qrCreationLatitudePlaceholder() const;
    // Four Linkedin keys: CompanyPage, JobPosting, PersonalProfile and Profile. The last two are
    // distinct entries.
    QString qrCreationLinkedinCompanyPage() const;
    QString qrCreationLinkedinJobPosting() const;
    QString qrCreationLinkedinPersonalProfile() const;
    QString qrCreationLinkedinProfile() const;
    // qrCreationLocation and qrCreationLocationLabel are two keys, and both differ from
    // creationQrLocation above.
    QString qrCreationLocation() const;
    QString qrCreationLocationLabel() const;
    QString qrCreationLongitudeLabel() const;
    QString qrCreationLongitudePlaceholder() const;
    QString qrCreationMessageLabel() const;
    QString qrCreationNetworkNameLabel() const;
    QString qrCreationNicknameLabel() const;
    QString qrCreationNoteLabel() const;
    QString qrCreationOrganizationLabel() const;
    QString qrCreationOrganizerLabel() const;
    QString qrCreationPasswordLabel() const;
    // Phase2Label plus eight options, Option1 to Option8. Here the numbers stay in numeric order
    // because none has two digits.
    QString qrCreationPhase2Label() const;
    QString qrCreationPhase2Option1() const;
    QString qrCreationPhase2Option2() const;
    QString qrCreationPhase2Option3() const;
    QString qrCreationPhase2Option4() const;
    QString qrCreationPhase2Option5() const;
    QString qrCreationPhase2Option6() const;
    QString qrCreationPhase2Option7() const;
    QString qrCreationPhase2Option8() const;
    // qrCreationPhone, qrCreationPhoneLabel and qrCreationPhonePlaceholder are three keys sharing
    // a stem.
    QString qrCreationPhone() const;
    QString qrCreationPhoneLabel() const;
    QString qrCreationPhonePlaceholder() const;
    // ProfileId has a Label and a Placeholder, like the other two-key fields.
    QString qrCreationProfileIdLabel() const;
    QString qrCreationProfileIdPlaceholder() const;
    QString qrCreationPronunciationLabel() const;
    QString qrCreationPronunciationPlaceholder() const;
    QString qrCreationRoleLabel() const;
    QString qrCreationRolePlaceholder() const;
    QString qrCreationSms() const;
    QString qrCreationSnapchat() const;
    QString qrCreationSpotify() const;
    QString qrCreationStartDateLabel() const;
    QString qrCreationStateLabel() const;
    QString qrCreationStatePlaceholder() const;
    QString qrCreationSubjectLabel() const;
    QString qrCreationSubjectPlaceholder() const;
    QString qrCreationSummaryLabel() const;
    QString qrCreationSummaryPlaceholder() const;
    // qrCreationText, qrCreationTextLabel and qrCreationTextPlaceholder are three keys.
    // qrCreationTypeHerePlaceholder, a few entries down, is another.
    QString qrCreationText() const;
    QString qrCreationTextLabel() const;
    QString qrCreationTextPlaceholder() const;
    QString qrCreationTiktok() const;
    QString qrCreationTitleLabel() const;
    QString qrCreationTrackLabel() const;
    QString qrCreationTrackPlaceholder() const;
    QString qrCreationTwitter() const;
    QString qrCreationTypeHerePlaceholder() const;
    // qrCreationUrl, qrCreationUrlLabel and qrCreationUrlPlaceholder are three keys, separate from
    // qrCreatorUrlError and qrResultUrlCta.
    QString qrCreationUrl() const;
    QString qrCreationUrlLabel() const;
    QString qrCreationUrlPlaceholder() const;
    QString qrCreationUsernameLabel() const;
    QString qrCreationUsernamePlaceholder() const;
    QString qrCreationVcard() const;
    QString qrCreationViber() const;
    QString qrCreationWhatsapp() const;
    QString qrCreationWifi() const;
    // Separate from passwordWifiErrorModal above, although both names mention a wifi password.
    QString qrCreationWifiPasswordError() const;
    QString qrCreationZipCodeLabel() const;
    QString qrCreationZipCodePlaceholder() const;
    // "qrCreator", not "qrCreation": five error keys, Date, EmptyField, Mail, Phone and Url. They
    // sort after every qrCreation key because "creato" follows "creati".
    QString qrCreatorDateError() const;
    QString qrCreatorEmptyFieldError() const;
    QString qrCreatorMailError() const;
    QString qrCreatorPhoneError() const;
    QString qrCreatorUrlError() const;
    // Twenty qrResult accessors: nineteen end in Cta, and qrResultPageUrlUnavailable sits among
    // them in alphabetical order.
    QString qrResultBlueskyCta() const;
    QString qrResultCalendarCta() const;
    QString qrResultEmailCta() const;
    QString qrResultFacebookCta() const;
    QString qrResultInstagramCta() const;
    QString qrResultLinkedinCta() const;
    // "Ios" is part of the key as written; QML must use qrResultLocationIosCta exactly.
    QString qrResultLocationIosCta() const;
    QString qrResultPageUrlUnavailable() const;
    QString qrResultPhoneCta() const;
    QString qrResultSmsCta() const;
    QString qrResultSnapchatCta() const;
    QString qrResultSpotifyCta() const;
    QString qrResultTextCta() const;
    QString qrResultTiktokCta() const;
    QString qrResultTwitterCta() const;
    QString qrResultUrlCta() const;
    QString qrResultVcardCta() const;
    QString qrResultViberCta() const;
    QString qrResultWhatsappCta() const;
    QString qrResultWifiCta() const;
    // Plural and argumentless. The qrUnsupportedCharacterError method above takes the character
    // and reads its own key.
    QString qrUnsupportedCharactersError() const;
    // qrWifiInsecureNetwork does not share the qrCreation or qrResult prefix, so it sorts on its
    // own after qrUnsupportedCharactersError.
    QString qrWifiInsecureNetwork() const;
    // The ratingModal group has three keys: CancelButton, Subtitle and Title.
    QString ratingModalCancelButton() const;
    QString ratingModalSubtitle() const;
    QString ratingModalTitle() const;
    // ResultYesVegan, ResultNoVegan and ResultMaybeVegan are three fixed keys with a capital R.
    // None takes the product as an argument, so the caller picks one.
    QString ResultMaybeVegan() const;
    QString ResultNoVegan() const;
    QString resultPageCloseButton() const;
    // The "resultsPage" prefix with an s and resultPageCloseButton without one are different
    // prefixes; each spelling is part of its key.
    QString resultsPageHeaderUnknown() const;
    // Three share texts, Csv, JpegImage and Txt, separate from the exportCsv, exportJpeg and
    // exportTxt keys.
    QString resultsPageShareCsv() const;
    QString resultsPageShareJpegImage() const;
    QString resultsPageShareTxt() const;
    // The resultsPageSurvey group has twelve keys, from AnswerNo to Title, including three
    // numbered options.
    QString resultsPageSurveyAnswerNo() const;
    QString resultsPageSurveyAnswerYes() const;
    QString resultsPageSurveyComments() const;
    QString resultsPageSurveyCommentsPlaceholder() const;
    QString resultsPageSurveyDetailsTitle() const;
    // resultsPageSurveyOption1 to resultsPageSurveyOption3 are three keys; the digits are part of
    // the names.
    QString resultsPageSurveyOption1() const;
    QString resultsPageSurveyOption2() const;
    QString resultsPageSurveyOption3() const;
    // resultsPageSurveySubmit and the bare submit further down are separate keys.
    QString resultsPageSurveySubmit() const;
    QString resultsPageSurveyThankYouDescription() const;
    QString resultsPageSurveyThankYouHeader() const;
    QString resultsPageSurveyTitle() const;
    // Capitalised like ResultYesVegan. These keys follow the resultsPage ones because case is
    // ignored and "results" then compares 'u' after 'p'. ResultTitleScore is a fixed key, while
    // the run-time score keys go through Intl::message.
    QString ResultSubtitleAllergens() const;
    QString ResultSubtitleVegan() const;
    QString ResultSubtitleVegetarian() const;
    QString ResultTitleIngredients() const;
    QString ResultTitleNutritionalInformation() const;
    QString ResultTitleProductInformation() const;
    QString ResultTitleScore() const;
    QString ResultTitleValues() const;
    QString ResultYesVegan() const;
    // The bare save key, separate from the three save-prefixed texts that follow.
    QString save() const;
    // saveFolderRefused, saveNameRefused and saveNoRoom are three keys; none takes the folder or
    // name as an argument.
    QString saveFolderRefused() const;
    QString saveNameRefused() const;
    QString saveNoRoom() const;
    // scan, scanner and scanNow are three separate keys. scanner precedes scanNotSavedInHistory
    // because 'e' sorts before 'o'.
    QString scan() const;
    QString scanner() const;
    // Separate from settingsSaveInHistory further down, although both concern saving to history.
    QString scanNotSavedInHistory() const;
    QString scanNow() const;
    // Six ScanScreen keys with a capital S. ButtonManual and TabButtonManual are separate keys, as
    // are the Multi and Single tab buttons.
    QString ScanScreenButtonManual() const;
    QString ScanScreenDescription() const;
    QString ScanScreenGuidelines() const;
    QString ScanScreenTabButtonManual() const;
    QString ScanScreenTabButtonMulti() const;
    QString ScanScreenTabButtonSingle() const;
    // Argumentless and separate from the searchingForBarcode method above, which takes the code.
    QString searchingForBatch() const;
    QString selectAllBtn() const;
    // The bare settings key, separate from the settings-prefixed texts that follow.
    QString settings() const;
    QString settingsContactDeveloper() const;
    QString settingsCustomizationColorTitle() const;
    QString settingsNotifications() const;
    QString settingsPolicies() const;
    QString settingsPreferences() const;
    // The 2 in settingsRateApp2 and settingsShareApp2 is part of the key, not an argument.
    QString settingsRateApp2() const;
    QString settingsRevokeConsent() const;
    QString settingsSaveDuplicatedScans() const;
    QString settingsSaveInHistory() const;
    QString settingsSetPermissions() const;
    QString settingsShareApp2() const;
    QString settingsSoundEffects() const;
    QString settingsVibrationEffects() const;
    // "SettingThemes", without the s of settings, is a separate capitalised prefix with six keys.
    // It comes after settingsVibrationEffects because "settingt" follows "settings".
    QString SettingThemesModeDark() const;
    QString SettingThemesModeLight() const;
    QString SettingThemesSystemDefault() const;
    QString SettingThemesText() const;
    QString SettingThemesTitle() const;
    QString SettingThemesTitleScreen() const;
    // shareAmazonResult is its own key, unrelated in the catalog to the barcodeResultPageAmz
    // texts.
    QString shareAmazonResult() const;
    // shareAppBody and shareAppSubject are two keys, separate from settingsShareApp2.
    QString shareAppBody() const;
    QString shareAppSubject() const;
    QString skip() const;
    QString somethingWrongHappened() const;
    // The bare submit key, separate from resultsPageSurveySubmit.
    QString submit() const;
    QString tellUsYourOpinion() const;
    QString termsOfUseText() const;
    QString textCopiedToClipboard() const;
    QString thanksForYourFeedback() const;
    // titleCheckLottery and lotteryCheckSubtitle are separate keys with different prefixes.
    QString titleCheckLottery() const;
    // Lowercase t, while ToastInvalidCode, the next accessor, starts with a capital T. Both
    // spellings belong to their keys.
    QString toastCodeDeletedBatchScan() const;
    // Capital T, as in its QML property; a lowercase toastInvalidCode names no property of S.
    QString ToastInvalidCode() const;
    // tryWithDifferentCodeDescription and tryWithDifferentCodeHeader are two keys.
    QString tryWithDifferentCodeDescription() const;
    QString tryWithDifferentCodeHeader() const;
    // UpdateModal2Text and UpdateModalText are two keys. The 2 sits inside the name, and because
    // '2' sorts before 't' the numbered one comes first.
    QString UpdateModal2Text() const;
    // UpdateModalButton1 and UpdateModalButton2 are two keys; the digits are part of the names.
    QString UpdateModalButton1() const;
    QString UpdateModalButton2() const;
    QString UpdateModalText() const;
    QString UpdateModalTitle() const;
    QString yesDelete() const;
    // The last accessor. A new key needs a Q_PROPERTY above and an accessor here at the same
    // alphabetical place. The two names match unless the key is a C++ keyword, as delete and
    // export are.
    QString youDontHaveAnyScannedCodes() const;

private:
    // Private, so only S's own members can create an instance. The QObject gets no parent, so its
    // lifetime rests with the shared_ptr that load hands out, and QObject's deleted copy
    // constructor rules out copies.
    S() = default;

    // QML cannot call this, because it is private and neither Q_INVOKABLE nor a slot. Keys
    // composed at run time therefore go through Intl::message instead. The empty default list
    // serves texts that take no arguments.
    static QString message(const QString& key, const QStringList& arguments = {});
};
