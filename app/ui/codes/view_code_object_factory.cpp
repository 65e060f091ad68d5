/*
 * Chooses how to build the view record for a domain code from the code's exact dynamic type. A
 * static table maps each record type to the static builder of its view class. execute scans that
 * table and falls back to a plain text view when no entry matches. A barcode that carries a
 * product goes through the build context's product factory instead of the plain barcode view.
 */
#include "ui/codes/view_code_object_factory.h"

#include "domain/codes/barcode.h"
#include "domain/codes/bluesky_code.h"
#include "domain/codes/calendar_code.h"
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
#include "ui/codes/view_bluesky_code.h"
#include "ui/codes/view_build_context.h"
#include "ui/codes/view_calendar_code.h"
#include "ui/codes/view_contact_code.h"
#include "ui/codes/view_email_code.h"
#include "ui/codes/view_facebook_code.h"
#include "ui/codes/view_instagram_code.h"
#include "ui/codes/view_linkedin_code.h"
#include "ui/codes/view_location_code.h"
#include "ui/codes/view_phone_code.h"
#include "ui/codes/view_sms_code.h"
#include "ui/codes/view_snapchat_code.h"
#include "ui/codes/view_spotify_code.h"
#include "ui/codes/view_text_code.h"
#include "ui/codes/view_tiktok_code.h"
#include "ui/codes/view_twitter_code.h"
#include "ui/codes/view_url_code.h"
#include "ui/codes/view_vcard_code.h"
#include "ui/codes/view_viber_code.h"
#include "ui/codes/view_whatsapp_code.h"
#include "ui/codes/view_wifi_code.h"
#include "ui/products/view_barcode.h"
#include "ui/products/view_barcode_product.h"
#include "ui/products/view_product_factory.h"

#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

using Code = std::shared_ptr<const CodeObject>;
using View = std::shared_ptr<const ViewCodeObject>;
using Builder = std::function<View(const Code&, CodeObjectDataSource)>;

// Wraps a typed builder so the table can hold every builder as one function type. The downcast
// needs no check because execute calls the wrapper only for a code whose dynamic type is exactly
// Record.
template <class Record, class ViewRecord>
std::pair<std::type_index, Builder> entry(std::shared_ptr<const ViewRecord> (*build)(
    const std::shared_ptr<const Record>&, CodeObjectDataSource)) {
    return {typeid(Record), [build](const Code& code, CodeObjectDataSource dataSource) -> View {
                return build(std::static_pointer_cast<const Record>(code), dataSource);
            }};
}

// With a product, the view comes from the product factory of the applied build context, else the
// container's; without one, it is a plain barcode view.
View barcodeView(const std::shared_ptr<const Barcode>& barcode, CodeObjectDataSource dataSource) {
    if (barcode->product())
        return ViewBuildContext::products()->execute(barcode, dataSource);
    return ViewBarcode::fromBarcode(barcode, dataSource);
}

// The record types with their own view record, in the order they are compared.
const std::vector<std::pair<std::type_index, Builder>>& builders() {
    // Built once, on the first call; a local static is initialized only once, even across threads.
    static const std::vector<std::pair<std::type_index, Builder>> list{
        entry(&ViewContactCode::fromContactCode),
        entry(&ViewCalendarCode::fromCalendarCode),
        entry(&ViewEmailCode::fromEmailCode),
        entry(&ViewFacebookCode::fromFacebookCode),
        entry(&ViewInstagramCode::fromInstagramCode),
        entry(&ViewLocationCode::fromLocationCode),
        entry(&ViewPhoneCode::fromPhoneCode),
        entry(&ViewSmsCode::fromSmsCode),
        entry(&ViewSpotifyCode::fromSpotifyCode),
        entry(&ViewTwitterCode::fromTwitterCode),
        entry(&ViewUrlCode::fromUrlCode),
        entry(&ViewVCardCode::fromVCardCode),
        entry(&ViewViberCode::fromViberCode),
        entry(&ViewWhatsappCode::fromWhatsappCode),
        entry(&ViewWifiCode::fromWifiCode),
        entry(&ViewTextCode::fromTextCode),
        entry(&ViewSnapchatCode::fromSnapchatCode),
        entry(&ViewTikTokCode::fromTikTokCode),
        entry(&ViewBlueskyCode::fromBlueskyCode),
        entry(&ViewLinkedinCode::fromLinkedinCode),
        entry<Barcode, ViewCodeObject>(&barcodeView),
    };
    return list;
}

}  // namespace

std::shared_ptr<const ViewCodeObject> ViewCodeObjectFactory::execute(const std::shared_ptr<const CodeObject>& code,
                                                                     CodeObjectDataSource dataSource) const {
    // code must not be null: typeid applied to a dereferenced null polymorphic pointer throws
    // std::bad_typeid.
    const std::type_index type(typeid(*code));
    // A linear scan of the 21 entries, matched on exact type, so the first equal entry wins.
    for (const auto& [recordType, build] : builders())
        if (recordType == type)
            return build(code, dataSource);
    // Any unlisted type, including a subclass of a listed type, is shown as text.
    return ViewTextCode::fromCodeObject(code, dataSource);
}
