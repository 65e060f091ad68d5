/*
 * Builds the table that maps a stored type name to the function that rebuilds a record of that
 * type from its common fields, message and field map. A reader looks up the name found in the
 * store and calls the entry. Each call builds a new table. The five barcode type names all map to
 * Barcode::fromFields, so the stored name alone picks no separate barcode class.
 */
#include "infrastructure/storage/stored_code_types.h"

#include "domain/codes/barcode.h"
#include "domain/codes/bluesky_code.h"
#include "domain/codes/calendar_code.h"
#include "domain/codes/code_object_data_type.h"
#include "domain/codes/contact_code.h"
#include "domain/codes/email_code.h"
#include "domain/codes/facebook_code.h"
#include "domain/codes/instagram_code.h"
#include "domain/codes/linkedin_code.h"
#include "domain/codes/location_code.h"
#include "domain/codes/phone_code.h"
#include "domain/codes/sms_code.h"
#include "domain/codes/snapchat_code.h"
#include "domain/codes/spotify_code.h"
#include "domain/codes/text_code.h"
#include "domain/codes/tiktok_code.h"
#include "domain/codes/twitter_code.h"
#include "domain/codes/url_code.h"
#include "domain/codes/vcard_code.h"
#include "domain/codes/viber_code.h"
#include "domain/codes/whatsapp_code.h"
#include "domain/codes/wifi_code.h"

QHash<QString, CodeObjectFromFields> storedCodeTypes() {
    using T = CodeObjectDataType;
    // The keys come from CodeObjectDataTypes::toString, so they match the names written for each
    // type. Renaming a type in that function changes which stored names can be read back.
    const auto name = [](T type) { return CodeObjectDataTypes::toString(type); };
    // For example, a record stored under the name of T::url is rebuilt by UrlCode::fromFields. A
    // name that is not in this table finds no entry here.
    return {{name(T::text), &TextCode::fromFields},
            {name(T::calendar), &CalendarCode::fromFields},
            {name(T::email), &EmailCode::fromFields},
            {name(T::phoneNumber), &PhoneCode::fromFields},
            {name(T::sms), &SmsCode::fromFields},
            {name(T::url), &UrlCode::fromFields},
            {name(T::wifi), &WifiCode::fromFields},
            {name(T::location), &LocationCode::fromFields},
            {name(T::contact), &ContactCode::fromFields},
            {name(T::vcard), &VCardCode::fromFields},
            {name(T::spotify), &SpotifyCode::fromFields},
            {name(T::viber), &ViberCode::fromFields},
            {name(T::whatsapp), &WhatsappCode::fromFields},
            {name(T::facebook), &FacebookCode::fromFields},
            {name(T::instagram), &InstagramCode::fromFields},
            {name(T::twitter), &TwitterCode::fromFields},
            {name(T::bluesky), &BlueskyCode::fromFields},
            {name(T::snapchat), &SnapchatCode::fromFields},
            {name(T::tiktok), &TikTokCode::fromFields},
            {name(T::linkedin), &LinkedinCode::fromFields},
            {name(T::productBarcode), &Barcode::fromFields},
            {name(T::barcodeEan8), &Barcode::fromFields},
            {name(T::barcodeEan13), &Barcode::fromFields},
            {name(T::barcodeUpcA), &Barcode::fromFields},
            {name(T::barcodeUpcE), &Barcode::fromFields}};
}
