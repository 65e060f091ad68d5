// Building the view records of the history's list: 10,000 stored records of mixed types.
#include "core/di/service_locator.h"
#include "domain/codes/barcode.h"
#include "domain/codes/calendar_code.h"
#include "domain/codes/contact_code.h"
#include "domain/codes/email_code.h"
#include "domain/codes/linkedin_code.h"
#include "domain/codes/location_code.h"
#include "domain/codes/phone_code.h"
#include "domain/codes/sms_code.h"
#include "domain/codes/text_code.h"
#include "domain/codes/twitter_code.h"
#include "domain/codes/url_code.h"
#include "domain/codes/vcard_code.h"
#include "domain/codes/wifi_code.h"
#include "domain/products/food_product.h"
#include "resources/l10n/s.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/codes/view_factories_registrations.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Number of records built, and the count the items-processed figure is multiplied by.
constexpr int recordCount = 10000;

// Picks the record type by i % 13: 0 to 11 each give one type, and 12 gives a barcode. Every fifth
// record has a custom title and every seventh is a favorite. For example, i = 35 gives 35 % 13 =
// 9, a vCard that has both a title and the favorite mark.
std::shared_ptr<const CodeObject> storedRecord(int i) {
    const CodeObjectCommon common{.id = Uuid::generate(),
                                  .encodingType = EncodingType::qr,
                                  .customTitle = i % 5 ? std::optional<QString>() : QStringLiteral("title %1").arg(i),
                                  .isFavorite = i % 7 == 0};
    const QString number = QString::number(i);
    switch (i % 13) {
    case 0:
        return std::make_shared<TextCode>(common, QStringLiteral("note ") + number);
    case 1:
        return std::make_shared<UrlCode>(common, UrlCode::Fields{QStringLiteral("https://example.com/") + number});
    case 2:
        return std::make_shared<WifiCode>(common, WifiCode::Fields{.ssid = QStringLiteral("net") + number,
                                                                   .networkEncryption = QStringLiteral("WPA"),
                                                                   .password = QStringLiteral("secret123")});
    case 3:
        return std::make_shared<PhoneCode>(common, QStringLiteral("+34600") + number);
    case 4:
        return std::make_shared<SmsCode>(common, SmsCode::Fields{{QStringLiteral("+34600") + number}, std::nullopt,
                                                                 QStringLiteral("hello")});
    case 5:
        return std::make_shared<EmailCode>(common, EmailCode::Fields{.tos = QStringList{QStringLiteral("a@b.c")},
                                                                     .subject = QStringLiteral("Hi")});
    case 6:
        return std::make_shared<LocationCode>(common, LocationCode::Fields{40.4, -3.7, 650.0});
    case 7:
        return std::make_shared<CalendarCode>(common, CalendarCode::Fields{.summary = QStringLiteral("Meeting"),
                                                                           .startDate = DateTime::utc(2026, 1, 15, 14),
                                                                           .endDate = DateTime::utc(2026, 1, 15, 15)});
    case 8:
        return std::make_shared<ContactCode>(
            common, ContactCode::Fields{.names = QStringList{QStringLiteral("Ann")},
                                        .phoneNumbers = QStringList{QStringLiteral("+1555")},
                                        .addresses = QStringList{QStringLiteral("Main 1"), QStringLiteral("Side 2")},
                                        .birthday = DateTime::local(1990, 5, 7)});
    case 9:
        return std::make_shared<VCardCode>(
            common, VCardCode::Fields{.firstName = QStringLiteral("John"),
                                      .lastName = QStringLiteral("Doe"),
                                      .addresses = VCardCode::Addresses{std::make_shared<VCardAddress>(
                                          VCardAddress{.street = QStringLiteral("Main 1"), .city = QStringLiteral("X")})}});
    case 10:
        return std::make_shared<TwitterCode>(common, QStringLiteral("user") + number);
    case 11:
        return std::make_shared<LinkedinCode>(common, LinkedinCode::Fields{QStringLiteral("user") + number});
    default: {
        // The barcode keeps the record's id but drops the custom title and favorite mark.
        const CodeObjectCommon barcodeCommon{.id = common.id, .encodingType = EncodingType::barcode};
        // Only odd i carries a food product. i = 12 has none and i = 25 has one. The flag passed
        // below is true exactly when a product is present.
        auto product = i % 2 ? std::make_shared<FoodProduct>(ProductCommon{.id = common.id, .code = number,
                                                                          .productName = QStringLiteral("Milk")})
                             : nullptr;
        return std::make_shared<Barcode>(barcodeCommon, BarcodeType::ean13, QStringLiteral("4006381333931"),
                                         product != nullptr, product);
    }
    }
}

// The records are built once, outside the timed loop. Each iteration builds a view for every
// record.
void BM_BuildViewRecordsOfTheHistory(benchmark::State& state) {
    std::vector<std::shared_ptr<const CodeObject>> records;
    records.reserve(recordCount);
    for (int i = 0; i < recordCount; ++i)
        records.push_back(storedRecord(i));
    const auto factory = ServiceLocator::instance().get<ViewCodeObjectFactory>();
    for (auto _ : state) {
        std::vector<std::shared_ptr<const ViewCodeObject>> views;
        views.reserve(recordCount);
        for (const auto& record : records)
            views.push_back(factory->execute(record, CodeObjectDataSource::scanned));
        // Keeps the views alive so building them is not optimized away.
        benchmark::DoNotOptimize(views);
    }
    // Reports records per second, counting 10,000 records per iteration.
    state.SetItemsProcessed(state.iterations() * recordCount);
}
BENCHMARK(BM_BuildViewRecordsOfTheHistory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Loads the English strings before anything asks for them.
    test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
    ServiceLocator& locator = ServiceLocator::instance();
    // Every request for S returns the currently loaded strings. The view factories are registered
    // after this.
    locator.registerFactory<S>([] { return S::current(); });
    registerViewFactories(locator);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
