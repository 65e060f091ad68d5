/*
 * Maps each creatable code kind to a newly made form view. Every view gets the same shared storage
 * service, and only the Wi-Fi view also gets the analytics service. The caller owns the returned
 * view. A kind without a case falls to the default and ends in a runtime_error naming the kind.
 */
#include "ui/creation/forms/code_object_form_view_factory.h"

#include "ui/creation/forms/barcode_ean13_form_view.h"
#include "ui/creation/forms/barcode_ean8_form_view.h"
#include "ui/creation/forms/barcode_upca_form_view.h"
#include "ui/creation/forms/barcode_upce_form_view.h"
#include "ui/creation/forms/qr_bluesky_form_view.h"
#include "ui/creation/forms/qr_calendar_form_view.h"
#include "ui/creation/forms/qr_contact_form_view.h"
#include "ui/creation/forms/qr_email_form_view.h"
#include "ui/creation/forms/qr_facebook_form_view.h"
#include "ui/creation/forms/qr_instagram_form_view.h"
#include "ui/creation/forms/qr_linkedin_form_view.h"
#include "ui/creation/forms/qr_location_form_view.h"
#include "ui/creation/forms/qr_phone_form_view.h"
#include "ui/creation/forms/qr_sms_form_view.h"
#include "ui/creation/forms/qr_snapchat_form_view.h"
#include "ui/creation/forms/qr_spotify_form_view.h"
#include "ui/creation/forms/qr_text_form_view.h"
#include "ui/creation/forms/qr_tiktok_form_view.h"
#include "ui/creation/forms/qr_twitter_form_view.h"
#include "ui/creation/forms/qr_url_form_view.h"
#include "ui/creation/forms/qr_vcard_form_view.h"
#include "ui/creation/forms/qr_viber_form_view.h"
#include "ui/creation/forms/qr_whatsapp_form_view.h"
#include "ui/creation/forms/qr_wifi_form_view.h"

#include <stdexcept>

// Both services are held for the factory's lifetime and shared with each view it makes.
CodeObjectFormViewFactory::CodeObjectFormViewFactory(std::shared_ptr<LocalStorageService> storage,
                                                     std::shared_ptr<AnalyticsService> analytics)
    : storage_(std::move(storage)), analytics_(std::move(analytics)) {}

// Each call makes a new object, so two calls for the same kind give two distinct views.
std::unique_ptr<CodeObjectFormView> CodeObjectFormViewFactory::fromCodeObjectDataType(CodeObjectDataType type) const {
    switch (type) {
    case CodeObjectDataType::text:
        return std::make_unique<QrTextFormView>(storage_);
    case CodeObjectDataType::calendar:
        return std::make_unique<QrCalendarFormView>(storage_);
    case CodeObjectDataType::email:
        return std::make_unique<QrEmailFormView>(storage_);
    case CodeObjectDataType::facebook:
        return std::make_unique<QrFacebookFormView>(storage_);
    case CodeObjectDataType::instagram:
        return std::make_unique<QrInstagramFormView>(storage_);
    case CodeObjectDataType::phoneNumber:
        return std::make_unique<QrPhoneFormView>(storage_);
    case CodeObjectDataType::sms:
        return std::make_unique<QrSmsFormView>(storage_);
    case CodeObjectDataType::spotify:
        return std::make_unique<QrSpotifyFormView>(storage_);
    case CodeObjectDataType::twitter:
        return std::make_unique<QrTwitterFormView>(storage_);
    case CodeObjectDataType::url:
        return std::make_unique<QrUrlFormView>(storage_);
    case CodeObjectDataType::vcard:
        return std::make_unique<QrVCardFormView>(storage_);
    case CodeObjectDataType::viber:
        return std::make_unique<QrViberFormView>(storage_);
    case CodeObjectDataType::whatsapp:
        return std::make_unique<QrWhatsappFormView>(storage_);
    case CodeObjectDataType::wifi:
        // Wi-Fi is the single case that takes the analytics service as well.
        return std::make_unique<QrWifiFormView>(storage_, analytics_);
    case CodeObjectDataType::location:
        return std::make_unique<QrLocationFormView>(storage_);
    case CodeObjectDataType::contact:
        return std::make_unique<QrContactFormView>(storage_);
    case CodeObjectDataType::snapchat:
        return std::make_unique<QrSnapchatFormView>(storage_);
    case CodeObjectDataType::tiktok:
        return std::make_unique<QrTikTokFormView>(storage_);
    case CodeObjectDataType::bluesky:
        return std::make_unique<QrBlueskyFormView>(storage_);
    // LinkedIn's builder picks its identifier control from the chosen profile type.
    case CodeObjectDataType::linkedin:
        return std::make_unique<QrLinkedinFormView>(storage_);
    case CodeObjectDataType::barcodeEan8:
        // Barcode views get storage too, though newBarcodeCommon reads no colours from it.
        return std::make_unique<BarcodeEan8FormView>(storage_);
    case CodeObjectDataType::barcodeEan13:
        return std::make_unique<BarcodeEan13FormView>(storage_);
    case CodeObjectDataType::barcodeUpcA:
        return std::make_unique<BarcodeUpcAFormView>(storage_);
    case CodeObjectDataType::barcodeUpcE:
        return std::make_unique<BarcodeUpcEFormView>(storage_);
    // Any kind not listed, such as productBarcode, breaks out of the switch to the throw below.
    default:
        break;
    }
    // The message uses CodeObjectDataTypes::toString, so it names the kind as that function spells
    // it.
    throw std::runtime_error(("Unknown code object type: " + CodeObjectDataTypes::toString(type)).toStdString());
}
