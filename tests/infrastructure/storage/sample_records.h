/*
 * Builders for sample records and products used by the storage round-trip and crash tests.
 * storedCommon and productCommon fix every date and text field, so two calls with the same id
 * build equal records. Barcodes get their product from foodProduct or productOfEveryVariant.
 * recordOfEveryType gathers one record of each code type, plus a barcode for each product variant
 * and one without a product. sameRecord is the equality to use on records read back from a store,
 * because vCards cannot be compared directly.
 */
#pragma once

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
#include "domain/products/cosmetic_product.h"
#include "domain/products/e_commerce_product.h"
#include "domain/products/food_product.h"
#include "domain/products/uncategorized_product.h"

#include <memory>
#include <vector>

namespace test {

// Records and products of every stored type, for the round trips of the stores.

inline CodeObjectCommon storedCommon(const QString& id, EncodingType encoding = EncodingType::qr,
                                     DateTime lastUpdate = DateTime::local(2025, 6, 2, 12)) {
    // The creation date is fixed and only the last update can vary, so callers that need distinct,
    // ordered records pass their own lastUpdate. The crash test, for example, adds round times
    // 1000 plus n milliseconds.
    return CodeObjectCommon{.id = Uuid(id),
                            .encodingType = encoding,
                            .creationDate = DateTime::local(2025, 6, 1, 12),
                            .lastUpdateDate = lastUpdate};
}

// Every product built from here has the same code, name, category and country, and only the id
// differs. The creation date is local time and the last update is UTC, so a store must keep both
// kinds of time.
inline ProductCommon productCommon(const QString& id) {
    return ProductCommon{.id = Uuid(id),
                         .code = QStringLiteral("3017620422003"),
                         .productName = QStringLiteral("Hazelnut spread"),
                         .categoryId = QStringLiteral("spreads"),
                         .issuingCountry = QStringLiteral("FR"),
                         .creationDate = DateTime::local(2025, 3, 1, 9),
                         .lastUpdateDate = DateTime::utc(2025, 3, 2, 9)};
}

// Sets a nutrient level with a decimal amount for fat and for salt, so the nested nutrient data
// must survive a round trip too.
inline std::shared_ptr<const Product> foodProduct(const QString& id) {
    return std::make_shared<FoodProduct>(
        productCommon(id),
        FoodProductDetails{.ingredientsList = QStringLiteral("sugar, palm oil, hazelnuts"),
                           .nutriScore = QStringLiteral("E"),
                           .novaGroup = 4,
                           .nutrientInformation = NutrientInformation{.fat = NutrientData(NutrientLevel::high, 30.9),
                                                                      .salt = NutrientData(NutrientLevel::low, 0.1)},
                           .veganInfo = QStringLiteral("no")});
}

// Always four products in this order: food, cosmetic, e-commerce and uncategorized, all sharing
// productCommon(id). recordOfEveryType indexes into this list by that position.
inline std::vector<std::shared_ptr<const Product>> productOfEveryVariant(const QString& id) {
    return {foodProduct(id),
            std::make_shared<CosmeticProduct>(
                productCommon(id), CosmeticProductDetails{.ingredientsList = QStringLiteral("aqua, glycerin"),
                                                          .periodAfterOpeningMonths = 12}),
            std::make_shared<ECommerceProduct>(
                productCommon(id),
                ECommerceProductDetails{
                    .imageVariants =
                        std::vector{ImageVariant(QStringLiteral("https://img.example/1.jpg"), QStringLiteral("MAIN")),
                                    ImageVariant(QStringLiteral("https://img.example/2.jpg"))},
                    .rating = 4.5,
                    .mainPrice = 3.99,
                    .mainPriceCurrency = QStringLiteral("EUR"),
                    .moreSellersNew = std::vector{MoreSellersNew(QStringLiteral("Shop A"), 4.1, QStringLiteral("€"))},
                    .description = QStringList{QStringLiteral("Spread."), QStringLiteral("400 g jar.")}}),
            std::make_shared<UncategorizedProduct>(productCommon(id))};
}

// The flag after the digits is true exactly when a product is given, so a barcode with no product
// is never marked as having one. The encoding is always barcode and the shop link is fixed.
inline std::shared_ptr<const Barcode> barcode(const QString& id, std::shared_ptr<const Product> product = nullptr,
                                              BarcodeType type = BarcodeType::ean13,
                                              QString digits = QStringLiteral("3017620422003")) {
    return std::make_shared<Barcode>(storedCommon(id, EncodingType::barcode), type, std::move(digits),
                                     product != nullptr, std::move(product),
                                     QStringLiteral("https://shop.example/3017620422003"));
}

// The message is built from the id, so textCode("a") and textCode("b") differ in content as well
// as in id.
inline std::shared_ptr<const CodeObject> textCode(const QString& id,
                                                  DateTime lastUpdate = DateTime::local(2025, 6, 2, 12)) {
    return std::make_shared<TextCode>(storedCommon(id, EncodingType::qr, lastUpdate), QStringLiteral("text of ") + id);
}

// One record of every stored type, barcodes with each product variant and without one; styles,
// titles, favourites and dates in UTC and local time among them.
inline std::vector<std::shared_ptr<const CodeObject>> recordOfEveryType() {
    // A single record carries a custom title, a style, the favourite flag and a UTC creation date,
    // so the optional common fields are all checked at once.
    auto styled = storedCommon(QStringLiteral("text"));
    styled.customTitle = QStringLiteral("my code");
    styled.codeObjectStyle = CodeObjectStyle(0x80FF0000, 0x400000FF, QStringLiteral("one"), QStringLiteral("two"));
    styled.isFavorite = true;
    // The last millisecond of a leap day in UTC, so any rounding of milliseconds or any shift of
    // time zone on storage changes the date.
    styled.creationDate = DateTime::utc(2024, 2, 29, 23, 59, 59, 999);
    // The values include non-Latin text and an emoji, a space in a URL, ';' in a password and in a
    // name, ':' in a note, a line break in a body, spaces around a handle and a percent-encoded
    // link. A round trip has to keep these characters exactly.
    std::vector<std::shared_ptr<const CodeObject>> records{
        std::make_shared<TextCode>(styled, QStringLiteral("Grüße, Привет, 你好, 😀")),
        std::make_shared<UrlCode>(
            storedCommon(QStringLiteral("url"), EncodingType::aztec),
            UrlCode::Fields{.url = QStringLiteral("https://example.com/a b"), .urlTitle = QStringLiteral("Example")}),
        std::make_shared<PhoneCode>(storedCommon(QStringLiteral("phone"), EncodingType::dataMatrix),
                                    QStringLiteral("+4930123456")),
        std::make_shared<SmsCode>(storedCommon(QStringLiteral("sms")),
                                  SmsCode::Fields{.numbers = {QStringLiteral("+4930123456"), QStringLiteral("112")},
                                                  .body = QStringLiteral("hello")}),
        std::make_shared<EmailCode>(storedCommon(QStringLiteral("email")),
                                    EmailCode::Fields{.tos = QStringList{QStringLiteral("a@example.com")},
                                                      .subject = QStringLiteral("Hi"),
                                                      .body = QStringLiteral("line one\nline two")}),
        std::make_shared<WifiCode>(storedCommon(QStringLiteral("wifi")),
                                   WifiCode::Fields{.ssid = QStringLiteral("home"),
                                                    .networkEncryption = QStringLiteral("WPA"),
                                                    .password = QStringLiteral("secret;pass"),
                                                    .hidden = true}),
        std::make_shared<LocationCode>(storedCommon(QStringLiteral("location")),
                                       LocationCode::Fields{.latitude = 52.52, .longitude = 13.405, .altitude = 34.0}),
        std::make_shared<CalendarCode>(storedCommon(QStringLiteral("calendar")),
                                       CalendarCode::Fields{.summary = QStringLiteral("Launch"),
                                                            .startDate = DateTime::utc(2025, 7, 1, 9),
                                                            .endDate = DateTime::local(2025, 7, 1, 17, 30),
                                                            .location = QStringLiteral("Berlin"),
                                                            .attendees = QStringList{QStringLiteral("b@example.com")}}),
        std::make_shared<ContactCode>(storedCommon(QStringLiteral("contact")),
                                      ContactCode::Fields{.names = QStringList{QStringLiteral("Doe;Jane")},
                                                          .phoneNumbers = QStringList{QStringLiteral("+4930123456")},
                                                          .note = QStringLiteral("met at: the fair"),
                                                          .birthday = DateTime::local(1990, 4, 1)}),
        std::make_shared<VCardCode>(
            storedCommon(QStringLiteral("vcard")),
            VCardCode::Fields{
                .firstName = QStringLiteral("Jane"),
                .lastName = QStringLiteral("Doe"),
                .phoneNumbers = VCardCode::Phones{std::make_shared<VCardPhone>(
                    VCardPhone{.number = QStringLiteral("+4930123456"), .type = QStringLiteral("WORK")})},
                .emails = VCardCode::Emails{std::make_shared<VCardEmail>(VCardEmail{.address = QStringLiteral("j@example.com")})},
                .addresses = VCardCode::Addresses{std::make_shared<VCardAddress>(
                    VCardAddress{.street = QStringLiteral("Main St 1"), .city = QStringLiteral("Berlin")})},
                .org = QStringLiteral("ACME")}),
        std::make_shared<SpotifyCode>(storedCommon(QStringLiteral("spotify")),
                                      SpotifyCode::Fields{.artist = QStringLiteral("Nina Simone"),
                                                          .track = QStringLiteral("Feeling Good")}),
        std::make_shared<ViberCode>(storedCommon(QStringLiteral("viber")), QStringLiteral("+4930123456")),
        std::make_shared<WhatsappCode>(storedCommon(QStringLiteral("whatsapp")), QStringLiteral("+4930123456")),
        std::make_shared<FacebookCode>(storedCommon(QStringLiteral("facebook")), QString::fromUtf8("Café & Co")),
        std::make_shared<InstagramCode>(storedCommon(QStringLiteral("instagram")), QStringLiteral("jo.doe"),
                                        QStringLiteral("https://www.instagram.com/jo%2Edoe")),
        std::make_shared<TwitterCode>(storedCommon(QStringLiteral("twitter")), QStringLiteral(" jack ")),
        std::make_shared<BlueskyCode>(storedCommon(QStringLiteral("bluesky")), QStringLiteral("alice.bsky.social")),
        std::make_shared<SnapchatCode>(storedCommon(QStringLiteral("snapchat")), QStringLiteral("kim42")),
        std::make_shared<TikTokCode>(storedCommon(QStringLiteral("tiktok")), QStringLiteral("user_1"),
                                     QStringLiteral("https://vm.tiktok.com/ZM8abc/")),
        std::make_shared<LinkedinCode>(storedCommon(QStringLiteral("linkedin")),
                                       LinkedinCode::Fields{QStringLiteral("acme"), LinkedinProfileType::company}),
        barcode(QStringLiteral("barcode-without-product"), nullptr, BarcodeType::upce, QStringLiteral("01234565"))};
    // The bound of 4 matches the length of productOfEveryVariant. Barcode n gets product n built
    // with its own id, so "barcode-0" carries the food product and "barcode-3" the uncategorized
    // one.
    for (size_t variant = 0; variant < 4; ++variant) {
        const QString id = QStringLiteral("barcode-%1").arg(variant);
        records.push_back(barcode(id, productOfEveryVariant(id)[variant]));
    }
    // In total there are 25 records: 20 code types, the barcode without a product, and four
    // barcodes with products.
    return records;
}

// Equal records; a vCard's entries compare by identity, so a rebuilt card is compared by its stored
// content, message and common fields instead.
inline bool sameRecord(const CodeObject& left, const CodeObject& right) {
    // Only the left operand decides the path. Any non-vCard on the left is compared with its own
    // operator==, which must then also handle a vCard on the right.
    if (!dynamic_cast<const VCardCode*>(&left))
        return left == right;
    // The typeid check comes first, so records of different types fail before any fields are
    // serialized. The entries are compared through their serialized map instead of by pointer, and
    // every common field is compared one by one.
    return typeid(left) == typeid(right) && left.serializeFields() == right.serializeFields() &&
           left.message() == right.message() && left.id() == right.id() &&
           left.customTitle() == right.customTitle() && left.codeObjectStyle() == right.codeObjectStyle() &&
           left.creationDate() == right.creationDate() && left.lastUpdateDate() == right.lastUpdateDate() &&
           left.isFavorite() == right.isFavorite() && left.encodingType() == right.encodingType();
}

}  // namespace test
