/*
 * Fixes what the id_ID catalog must hold, the largest set here. Besides the templates and common
 * labels, it lists many labels the catalog stores in shortened spellings. The lottery disclaimers
 * are fixed by their start. The first help answer counts 6 items and is also in markupDiffers, as
 * in da_DK. Sixteen keys keep their en_US text. Everything is gathered in kRules, which
 * kAllCatalogRules takes by address.
 */
#pragma once

#include "ui/l10n/catalog_rules.h"

namespace id_id {

// The shortened spellings, such as Tdk or Pngatrn, are the expected values as they stand. Several
// keys share one text: Tdk for three no-answers, Tlpon for three phone labels, T/A for three
// option lists, Tgl for two date labels and Pngatrn for both settings keys. Each key still needs
// its own entry. barcodeCreationMaxLength ends with a blank, while qrCreationCharacterLimitError,
// with the same words, does not. qrCreationRolePlaceholder starts with mis. and a blank, the
// hintPrefix set in kRules.
inline constexpr ExactText kExactTexts[] = {
    {"DMATextSmall",
     u"Dengan mengetuk 'Lanjutkan', Anda menyetujui <a href=\"{0}\">Ketentuan Penggunaan</a> kami dan menegaskan "
     u"telah meninjau <a href=\"{1}\">Kebijakan Privasi</a> kami."},
    {"exportMultipleCodes", u"Kode ({0})"},
    {"formContactSubject", u"Dukungan untuk Tivora (iOS) - {0} - ID Pengguna: {1}"},
    {"qrUnsupportedCharacterError", u"Karakter \u201C{0}\u201D tidak didukung"},
    {"resultMonths", u"{0} Bulan"},
    {"searchingForBarcode", u"Mencari kode <b>{0}</b> dalam basis data +310 juta produk"},
    {"DMAContinueButton", u"Lanjutkan"},
    {"csvDate", u"Tgl"},
    {"csvQuantity", u"Jumlah"},
    {"csvContent", u"Isi"},
    {"csvType", u"Tipe"},
    {"batchScanTitle", u"Pndian Batch"},
    {"shareAppSubject", u"Tivora sudah dibagikan dengan Anda! "},
    {"shareAppBody", u"Buat dan pindai kode QR apa pun"},
    {"shareAmazonResult", u"Tengok di Amazon"},
    {"formContactOpt2", u"Selesaikan masalah teknis"},
    {"formContactOpt5", u"Iklankan"},
    {"formContactOpt6", u"Lainya"},
    {"formContactOpt7", u"Pertanyaan teknis"},
    {"DMATitle", u"Selamat datang di <b>Tivora</b>"},
    {"dmaLoaderTitle", u"Harap <b>tunggu...</b>"},
    {"instructionsLotteryTitle", u"Ambil <b>foto yang jelas</b> dari tiket Anda"},
    {"alertLotteryError", u"Terjadi kesalahan\nHarap coba lagi nanti"},
    {"lotteryJackpot", u"Jackpot*"},
    {"lotteryDisclaimer",
     u"Selalu periksa dengan peritel lotre lokal Anda untuk mengonfirmasi kemenangan Anda. Tivora tidak "
     u"bertanggung jawab atas hasil atau klaim kemenangan yang tidak akurat."},
    {"needHelpScreenAnswer13_1",
     u"<p>Apabila masih menghadapi masalah dengan Tivora, hubungi kami menggunakan fitur \u201CUmpan Balik & "
     u"Dukungan\u201D di Pengaturan.</p>"},
    {"promptCalendarAccessTitle", u"\u201CTivora\u201D Memerlukan Izin untuk Mengakses Kalender."},
    {"promptContactsAccessTitle", u"\u201CTivora\u201D Ingin Mengakses Kontak Anda."},
    {"barcodeCreationMaxLength", u"Batas karakter terlampaui "},
    {"qrCreationCharacterLimitError", u"Batas karakter terlampaui"},
    {"qrCreationRolePlaceholder", u"mis. Pemilik"},
    // Labels the catalog writes with shortened words, shown as stored.
    {"appNotFoundInYourDevice", u"Apl tidak ditemukan di perangkat"},
    {"backgroundColor", u"Warna latar blkang"},
    {"barcodeResultPageAmzABarcodeNumber", u"Nomor kode btng"},
    {"barcodeResultPageAmzBuyNew", u"Beli bru"},
    {"barcodeResultPageAmzSeeMore", u"Lngkapnya"},
    {"barcodeResultPageNoConnectionTitle", u"Tdk ada koneksi"},
    {"barcodeResultPageUserReviews", u"Ulasan pngguna"},
    {"barcodeTitle", u"Kode btg"},
    {"batchScanModalDeny", u"Tdk"},
    {"qrCreationHiddenNo", u"Tdk"},
    {"resultsPageSurveyAnswerNo", u"Tdk"},
    {"codeNotFound", u"Kode tdk ketemu"},
    {"creationQrPhone", u"Tlpon"},
    {"qrCreationPhone", u"Tlpon"},
    {"qrResultPhoneCta", u"Tlpon"},
    {"lotteryImputDate2", u"Tgl"},
    {"historyDeselectBtn", u"Btl plihn"},
    {"historyScreenBatchScanAdded", u"Pindaian Batch ditmbh ke Riwayat"},
    {"mainScreenBatchScanSuccessButton", u"Slsi"},
    {"mainScreenNoPermissionCta", u"Izinkn"},
    {"needHelpScreenQuestion1", u"Bgmn cara memindai kode QR/kode batang?"},
    {"needHelpScreenQuestion2", u"Bgmn cara memindai saat tidak ada cukup cahaya?"},
    {"needHelpScreenQuestion4", u"Bgmn cara memindai kode QR/kode batang dari aplikasi Foto?"},
    {"needHelpScreenQuestion5", u"Bgmn cara masukkan kode secara manual?"},
    {"needHelpScreenQuestion6", u"Bgmn cara membuat QR baru?"},
    {"needHelpScreenQuestion7", u"Bgmn cara krja Pindaian batch?"},
    {"needHelpScreenQuestion8", u"Bgmn cara hapus riwayat Pemindaian?"},
    {"needHelpScreenQuestion9", u"Bgmn cara menonaktifkan efek suara?"},
    {"needHelpScreenQuestion10", u"Bgmn cara lihat pemindaian?"},
    {"needHelpScreenTitle", u"Pnduan Bantu"},
    {"next", u"Lnjt"},
    {"privacyPolicyText", u"Kbijakan Privasi"},
    {"promptPrivacyLibraryAccessSettingsSettingsButton", u"Pngatrn"},
    {"settings", u"Pngatrn"},
    {"qrCreationAltitudeLabel", u"Ktinggian"},
    {"qrCreationBirthdayLabel", u"Ulng Thn"},
    {"qrCreationEapMethodOption1", u"T/A"},
    {"qrCreationEncryptionOption1", u"T/A"},
    {"qrCreationPhase2Option8", u"T/A"},
    {"qrCreationEndDateLabel", u"Tgl Akhir"},
    {"qrCreationEnterNotePlaceholder", u"Msukn cttan di sni"},
    {"qrCreationHiddenLabel", u"Dsmbnyi"},
    {"qrCreationLastNameLabel", u"Nama Blkng"},
    {"qrCreationLatitudeLabel", u"Grs Lntng"},
    {"qrCreationLongitudeLabel", u"Grs Bujur"},
    {"qrCreationNicknameLabel", u"Nm pnggln"},
    {"qrCreationNoteLabel", u"Cttn"},
    {"qrCreationOrganizerLabel", u"Pnyelnggra"},
    {"qrCreationPasswordLabel", u"Kt Sandi"},
    {"qrCreationRoleLabel", u"Pran"},
    {"qrCreationStartDateLabel", u"Tgl Mulai"},
    {"qrCreationStateLabel", u"Ngr Bg"},
    {"qrCreationSummaryLabel", u"Rngkasan"},
    {"qrCreationTextPlaceholder", u"Ktik di sn"},
    {"qrCreationUsernameLabel", u"Nm pnggna"},
    {"qrResultPageUrlUnavailable", u"Tdk dapat luncurkan kode"},
    {"qrResultVcardCta", u"Tmbah ke Agenda"},
    {"ratingModalCancelButton", u"Tdk, trm ksh"},
    {"resultsPageShareCsv", u"Bgikan sbg CSV"},
    {"resultsPageShareTxt", u"Bgikan sbg TXT"},
    {"save", u"Smpn"},
    {"scanNow", u"Scan skrg"},
    {"selectAllBtn", u"Smua"},
    {"settingsRateApp2", u"Nilai apl ini"},
    {"settingsRevokeConsent", u"Cabut prsetujuan"},
    {"settingsShareApp2", u"Bagikan apl ini"},
    {"skip", u"Lwti"},
    {"termsOfUseText", u"Syrat pnggunan"},
};

// Only the text up to the asterisk is fixed. Power writes 24,87 with a comma, a period and then
// \n. Mega stops at 24 with no period and breaks with U+2028, so each keeps its own separator.
inline constexpr ExactText kBeginnings[] = {
    {"lotteryPrizePowerDisclaimer",
     u"Peluang keseluruhan untuk memenangkan hadiah adalah sekitar 1 banding 24,87.\n*"},
    {"lotteryPrizeMegaDisclaimer", u"Peluang keseluruhan untuk memenangkan hadiah adalah sekitar 1 banding 24\u2028*"},
};

// The English item on damaged or misprinted codes has no counterpart here.
inline constexpr HelpList kHelpLists[] = {{"needHelpScreenAnswer1_1", 6}, {"needHelpScreenAnswer8", 2}};

// Keys whose id_ID text is the same as en_US, in byte order, sixteen in all.
inline constexpr const char* kEnglishKeys[] = {
    "ResultSubtitleVegan", "ResultSubtitleVegetarian", "ScanScreenTabButtonManual", "creationQrEmail",
    "creationQrSms", "creationQrWhatsapp", "creationQrWifi", "lotteryInputGame", "lotteryTitleMatch", "okButtonModal",
    "qrCreationBccLabel", "qrCreationCcLabel", "qrCreationEmail", "qrCreationEmailLabel", "qrCreationSms", "scan",
};

// needHelpScreenAnswer1_1 is listed here and counted as 6 items in kHelpLists, the same pairing as
// da_DK.
inline constexpr const char* kMarkupDiffers[] = {"needHelpScreenAnswer1_1"};

// Designated initializers must keep the member order of CatalogRules. In arguments,
// exportMultipleCodes with 1000 gives Kode (1000), and resultMonths with 1 gives 1 Bulan.
// qrUnsupportedCharacterError with & gives the & between U+201C and U+201D. formContactSubject
// takes the English Other and id-7, or Technical issue and an empty id, which ends the text at
// Pengguna: and a blank. DMATextSmall gets the terms-of-use address for {0} and the privacy-policy
// address for {1}.
inline constexpr CatalogRules kRules{
    .localeName = "id_ID",
    .exactTexts = kExactTexts,
    .beginnings = kBeginnings,
    .helpLists = kHelpLists,
    .arguments =
        {
            .codes1000 = u"Kode (1000)",
            .months1 = u"1 Bulan",
            .subjectOther = u"Dukungan untuk Tivora (iOS) - Other - ID Pengguna: id-7",
            .subjectNoId = u"Dukungan untuk Tivora (iOS) - Technical issue - ID Pengguna: ",
            .ampersand = u"Karakter \u201C&\u201D tidak didukung",
            .searchingNothing = u"Mencari kode <b></b> dalam basis data +310 juta produk",
            .searchingMarkup = u"Mencari kode <b><i>1</i></b> dalam basis data +310 juta produk",
            .consent = u"Dengan mengetuk 'Lanjutkan', Anda menyetujui "
                       u"<a href=\"https://tivora.example/terms-of-use\">Ketentuan Penggunaan</a> kami dan menegaskan "
                       u"telah meninjau <a href=\"https://tivora.example/privacy-policy\">Kebijakan Privasi</a> kami.",
        },
    .englishKeys = kEnglishKeys,
    .hintPrefix = u"mis. ",
    .markupDiffers = kMarkupDiffers,
    .lineBreaksDiffer = {},
    .endsDiffer = {},
    // Quoted words stand in U+201C and U+201D; no plain quote and no apostrophe.
    .forbiddenCharacters = u"\"'\u2018\u2019\u201A\u201E\u00AB\u00BB",
    .forbiddenCharactersAllowedIn = {},
};

}  // namespace id_id
