/*
 * Maps each creation kind to the label and glyph of its menu button, taking the labels from the
 * current message catalogue.
 */
#include "ui/creation/code_box_data.h"

#include "resources/l10n/s.h"
#include "ui/codes/tivora_icons.h"

// The four barcode kinds share one glyph, but each has its own label; text itself and any kind
// without a case take the default text label and glyph.
CodeBoxData CodeBoxData::of(CodeObjectDataType type) {
    const auto s = S::current();
    switch (type) {
    case CodeObjectDataType::wifi:
        return {s->creationQrWifi(), TivoraIcons::wifi};
    case CodeObjectDataType::email:
        return {s->creationQrEmail(), TivoraIcons::email};
    case CodeObjectDataType::url:
        return {s->creationQrUrl(), TivoraIcons::url};
    case CodeObjectDataType::phoneNumber:
        return {s->creationQrPhone(), TivoraIcons::phone};
    case CodeObjectDataType::sms:
        return {s->creationQrSms(), TivoraIcons::sms};
    case CodeObjectDataType::vcard:
        return {s->creationQrVcard(), TivoraIcons::vCard};
    // The contact kind is shown with the meCard label and glyph, which differ from the vcard ones.
    case CodeObjectDataType::contact:
        return {s->creationQrMeCard(), TivoraIcons::meCard};
    case CodeObjectDataType::location:
        return {s->creationQrLocation(), TivoraIcons::location};
    case CodeObjectDataType::calendar:
        return {s->creationQrCalendar(), TivoraIcons::calendar};
    case CodeObjectDataType::instagram:
        return {s->creationQrInstagram(), TivoraIcons::instagram};
    case CodeObjectDataType::facebook:
        return {s->creationQrFacebook(), TivoraIcons::facebook};
    case CodeObjectDataType::spotify:
        return {s->creationQrSpotify(), TivoraIcons::spotify};
    case CodeObjectDataType::twitter:
        return {s->creationQrTwitter(), TivoraIcons::twitter};
    case CodeObjectDataType::whatsapp:
        return {s->creationQrWhatsapp(), TivoraIcons::whatsapp};
    case CodeObjectDataType::viber:
        return {s->creationQrViber(), TivoraIcons::viber};
    case CodeObjectDataType::snapchat:
        return {s->creationQrSnapchat(), TivoraIcons::snapchat};
    case CodeObjectDataType::tiktok:
        return {s->creationQrTiktok(), TivoraIcons::tiktok};
    case CodeObjectDataType::bluesky:
        return {s->creationQrBluesky(), TivoraIcons::bluesky};
    case CodeObjectDataType::linkedin:
        return {s->creationQrLinkedin(), TivoraIcons::linkedin};
    case CodeObjectDataType::barcodeEan8:
        return {s->BarcodeCreationCodeEan8(), TivoraIcons::barcode};
    case CodeObjectDataType::barcodeEan13:
        return {s->BarcodeCreationCodeEan13(), TivoraIcons::barcode};
    case CodeObjectDataType::barcodeUpcA:
        return {s->BarcodeCreationCodeUpca(), TivoraIcons::barcode};
    case CodeObjectDataType::barcodeUpcE:
        return {s->BarcodeCreationCodeUpce(), TivoraIcons::barcode};
    // An enumerator added later without a case lands here without warning, so its button shows as
    // text.
    default:
        return {s->creationQrText(), TivoraIcons::text};
    }
}
