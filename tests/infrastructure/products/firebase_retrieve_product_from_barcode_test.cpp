#include "core/storage/core_local_storage.h"
#include "core/storage/json_values.h"
#include "domain/backend/functions_not_configured_exception.h"
#include "domain/products/cosmetic_product.h"
#include "domain/products/e_commerce_product.h"
#include "domain/products/food_product.h"
#include "domain/products/invalid_format_api_product_response_error.h"
#include "domain/products/malformed_product_answer.h"
#include "domain/products/nutrient_amount_exception.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_responses.h"
#include "fakes/recording_analytics.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/products/firebase_retrieve_product_from_barcode.h"
#include "infrastructure/storage/record_image_paths.h"
#include "support/captured_log.h"
#include "support/fake_http_server.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <QFile>
#include <QJsonDocument>
#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace std::chrono_literals;

// Long enough for a picture server on this machine to answer while the machine is busy.
const std::chrono::milliseconds pictureTimeout = test::budget(2s);

// Answers every call with the JSON it is given, or fails with `failure`, and keeps the payloads.
class CannedFunctions : public FunctionService {
public:
    QCoro::Task<Value> callFunction(RemoteFunction function, ValueMap payload) override {
        functions.append(function);
        payloads.append(std::move(payload));
        if (failure)
            std::rethrow_exception(failure);
        co_return answer;
    }
    bool isConfigured() override { return true; }

    Value answer;
    std::exception_ptr failure;
    QList<RemoteFunction> functions;
    QList<ValueMap> payloads;
};

Value json(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    return valueFromJson(document.object());
}

class FirebaseRetrieveProductFromBarcodeTest : public ::testing::Test {
protected:
    FirebaseRetrieveProductFromBarcodeTest() { test::waitFor(core.init()); }

    static std::shared_ptr<const Barcode> barcode(BarcodeType type = BarcodeType::ean13,
                                                  std::optional<QString> marketPlaceUrl = std::nullopt) {
        return std::make_shared<Barcode>(
            CodeObjectCommon{.id = Uuid(QStringLiteral("7f0d5c8e-1a2b-11ef-8000-0242ac120002")),
                             .encodingType = EncodingType::barcode},
            type, QStringLiteral("4006381333931"), false, nullptr, std::move(marketPlaceUrl));
    }

    std::shared_ptr<const Barcode> lookUp(const QByteArray& answer, std::shared_ptr<const Barcode> record = barcode()) {
        functions->answer = json(answer);
        return test::waitFor(service.execute(std::move(record)));
    }

    template <class Error>
    QString failureOf(const QByteArray& answer) {
        try {
            lookUp(answer);
        } catch (const Error& error) {
            return QString::fromUtf8(error.what());
        }
        ADD_FAILURE() << "no such failure for " << answer.toStdString();
        return {};
    }

    QString picturePath() const { return RecordImagePaths::productImage(folder.path(), barcode()->id()); }

    QList<std::pair<QString, std::optional<ValueMap>>> events() const {
        QList<std::pair<QString, std::optional<ValueMap>>> events;
        for (const auto& event : analytics->events)
            events.append({event.name, event.parameters});
        return events;
    }

    test::ScopedFakeClock clock;
    test::TempFolder folder;
    CoreLocalStorage core{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(core);
    std::shared_ptr<CannedFunctions> functions = std::make_shared<CannedFunctions>();
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    FirebaseRetrieveProductFromBarcode service{functions, QStringLiteral("installation-1"), storage, analytics,
                                               folder.path(), {.timeout = pictureTimeout, .maxBytes = 64}};
};

TEST_F(FirebaseRetrieveProductFromBarcodeTest, SendsTheLookupPayloadInItsOrder) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const QList<std::pair<BarcodeType, QString>> types{{BarcodeType::ean8, "ean="}, {BarcodeType::ean13, "ean="},
                                                       {BarcodeType::upca, "upc="}, {BarcodeType::upce, "upc="},
                                                       {BarcodeType::unknown, "generic"}};
    for (const auto& [type, sent] : types) {
        lookUp(R"({"type":"onlyBarcode"})", barcode(type));
        EXPECT_EQ(functions->payloads.last().value(QStringLiteral("type")), Value(sent));
    }
    const ValueMap& payload = functions->payloads.last();
    EXPECT_EQ(functions->functions.last(), RemoteFunction::barcodeLookupV3);
    EXPECT_EQ(payload.keys(), QStringList({"barcode", "type", "appVersion", "rcUserId", "language"}));
    EXPECT_EQ(payload.value(QStringLiteral("barcode")), Value("4006381333931"));
    EXPECT_EQ(payload.value(QStringLiteral("rcUserId")), Value("installation-1"));
    EXPECT_EQ(payload.value(QStringLiteral("language")), Value("en_US"));

    test::waitFor(storage->write(QStringLiteral("force_country_barcode_retrieval"), QStringLiteral("FR")));
    lookUp(R"({"type":"onlyBarcode"})");
    EXPECT_EQ(functions->payloads.last().keys().last(), QStringLiteral("forceCountry"));
    EXPECT_EQ(functions->payloads.last().value(QStringLiteral("forceCountry")), Value("FR"));
    QLocale::setDefault(previous);
}

TEST_F(FirebaseRetrieveProductFromBarcodeTest, EachAnswerFormGivesItsProductVariantAndEvents) {
    struct Case {
        QByteArray answer;
        std::optional<ProductType> type;
        QString category;
        QString apiCategory;
        QString country;
    };
    const QList<Case> cases{
        {R"({"type":"classic","ean":"1","fromApi":"EAN","eanSearchInformation":{"quota":"9"},"name":"Pen",
             "categoryName":"Office","issuingCountry":"Germany"})",
         ProductType::uncategorized_product, "Uncategorized", "Office", "Germany"},
        {R"({"type":"classic","ean":"1","fromApi":"OpenFood","openFoodFactsInformation":{"nutrientInformation":{}}})",
         ProductType::food_product, "Food", "null", "null"},
        {R"({"type":"classic","ean":"1","fromApi":"OpenBeauty","openBeautyFactsInformation":{"paoInMonths":12}})",
         ProductType::cosmetic_product, "Cosmetic", "null", "null"},
        {R"({"type":"amazon","ean":"1","name":"Mug","country":"US","mainPrice":12})", ProductType::ecommerce_product,
         "ECommerce", "null", "US"},
        {R"({"type":"onlyBarcode"})", std::nullopt, "Empty", "null", "null"},
    };
    for (const Case& c : cases) {
        analytics->events.clear();
        const auto found = lookUp(c.answer);
        EXPECT_TRUE(found->isProductRetrieved());
        ASSERT_EQ(found->product() ? std::optional(found->product()->productType()) : std::nullopt, c.type)
            << c.answer.toStdString();
        if (found->product()) {
            EXPECT_EQ(found->product()->id(), barcode()->id());
            EXPECT_EQ(found->product()->code(), QStringLiteral("4006381333931"));
        }
        const ValueMap parameters{{QStringLiteral("barcode_api_category"), c.apiCategory},
                                  {QStringLiteral("barcode_category"), c.category},
                                  {QStringLiteral("result_barcode_amazon"), c.country}};
        EXPECT_EQ(analytics->events.last().name, QStringLiteral("got_barcode_api_response"));
        EXPECT_EQ(analytics->events.last().parameters, parameters) << c.answer.toStdString();
        EXPECT_EQ(analytics->events.first().name == QStringLiteral("show_no_info_screen"), !c.type);
    }
}

TEST_F(FirebaseRetrieveProductFromBarcodeTest, FoodValuesAreKeptOnlyWithinTheirScales) {
    const auto found = lookUp(R"({"type":"classic","ean":"1","fromApi":"OpenFood","openFoodFactsInformation":{
        "nutriScore":"b","ecoScore":"F","novaGroup":5,"ingredientList":"water",
        "nutrientInformation":{"fat":["moderate",3],"salt":["Low",1.5],"sugars":["high",0.25]}}})");
    const auto& food = dynamic_cast<const FoodProduct&>(*found->product());
    EXPECT_EQ(food.nutriScore(), QStringLiteral("b"));
    EXPECT_EQ(food.ecoScore(), std::nullopt);
    EXPECT_EQ(food.novaGroup(), std::nullopt);
    EXPECT_EQ(food.ingredientsList(), QStringLiteral("water"));
    EXPECT_EQ(food.nutrientInformation().fat, NutrientData(NutrientLevel::medium, 3.0));
    EXPECT_EQ(food.nutrientInformation().salt, NutrientData(NutrientLevel::unknown, 1.5));
    EXPECT_EQ(food.nutrientInformation().sugars, NutrientData(NutrientLevel::high, 0.25));
    EXPECT_EQ(food.nutrientInformation().saturatedFat, std::nullopt);

    const auto grouped = lookUp(
        R"({"type":"classic","ean":"1","fromApi":"OpenFood","openFoodFactsInformation":{"novaGroup":4.0,"nutrientInformation":{}}})");
    EXPECT_EQ(dynamic_cast<const FoodProduct&>(*grouped->product()).novaGroup(), 4);
}

// A whole number drops its fraction and is held within the whole numbers, however large it is sent.
TEST_F(FirebaseRetrieveProductFromBarcodeTest, WholeNumbersOfAnySizeAreHeldWithinRange) {
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    const struct {
        const char* sent;
        qint64 months;
    } cases[] = {
        {"1e308", highest},
        {"-1e308", lowest},
        {"9223372036854775807", highest},
        {"-9223372036854775808", lowest},
        {"9223372036854775808", highest},
        {"-9.3e18", lowest},
        {"12.9", 12},
    };
    for (const auto& c : cases) {
        const QByteArray sent(c.sent);
        const auto cosmetic = lookUp(
            R"({"type":"classic","ean":"1","fromApi":"OpenBeauty","openBeautyFactsInformation":{"paoInMonths":)" + sent + "}}");
        EXPECT_EQ(dynamic_cast<const CosmeticProduct&>(*cosmetic->product()).periodAfterOpeningMonths(), c.months)
            << c.sent;
        // No NOVA group is so large: absent, and the lookup goes on.
        const auto food = lookUp(R"({"type":"classic","ean":"1","fromApi":"OpenFood","openFoodFactsInformation":{"novaGroup":)" +
                                 sent + R"(,"nutrientInformation":{}}})");
        EXPECT_EQ(dynamic_cast<const FoodProduct&>(*food->product()).novaGroup(), std::nullopt) << c.sent;
    }
}

// Without a backend nothing is looked up: the caller keeps the barcode as it was, not looked up,
// so that a backend configured later is asked; the transport has said why, no event is logged.
TEST_F(FirebaseRetrieveProductFromBarcodeTest, WithoutABackendTheBarcodeIsNotLookedUp) {
    functions->failure = std::make_exception_ptr(FunctionsNotConfiguredException(QStringLiteral("no address")));
    EXPECT_THROW(test::waitFor(service.execute(barcode())), FunctionsNotConfiguredException);
    EXPECT_TRUE(analytics->events.isEmpty());
}

TEST_F(FirebaseRetrieveProductFromBarcodeTest, CosmeticsWithoutIngredientsGetAnEmptyText) {
    const auto found = lookUp(R"({"type":"classic","ean":"1","fromApi":"OpenBeauty","openBeautyFactsInformation":{}})");
    EXPECT_EQ(dynamic_cast<const CosmeticProduct&>(*found->product()).ingredientsList(), QString());
}

TEST_F(FirebaseRetrieveProductFromBarcodeTest, MarketplaceProductsKeepCompleteSellersAndAllFields) {
    const auto found = lookUp(R"({"type":"amazon","ean":"1","name":"Mug","brand":"Acme","rating":4.5,
        "mainPrice":12,"mainPriceOriginal":15.5,"mainPriceDiscount":3.5,"mainPriceSymbol":"$","secondaryPrice":9,
        "secondarySymbol":"$","images":[{"url":"https://img.example/1.jpg","variant":"MAIN"}],
        "moreSellersNew":[{"name":"A","price":11,"symbol":"$"},{"name":"B","price":10},{"name":"C","price":9.5,"symbol":"€"}],
        "description":["Big","Blue"]})");
    const auto& product = dynamic_cast<const ECommerceProduct&>(*found->product());
    EXPECT_EQ(product.productName(), QStringLiteral("Mug"));
    EXPECT_EQ(product.brand(), QStringLiteral("Acme"));
    EXPECT_EQ(product.mainPrice(), 12.0);
    EXPECT_EQ(product.mainPriceCurrency(), QStringLiteral("$"));
    EXPECT_EQ(product.secondaryPrice(), 9.0);
    EXPECT_EQ(product.rating(), 4.5);
    EXPECT_EQ(product.imageVariants(),
              std::vector<ImageVariant>{ImageVariant(QStringLiteral("https://img.example/1.jpg"), QStringLiteral("MAIN"))});
    EXPECT_EQ(product.moreSellersNew(), (std::vector<MoreSellersNew>{{"A", 11.0, "$"}, {"C", 9.5, "€"}}));
    EXPECT_EQ(product.description(), QStringList({"Big", "Blue"}));
    EXPECT_EQ(product.categoryName(), std::nullopt);
}

TEST_F(FirebaseRetrieveProductFromBarcodeTest, TheMarketplaceLinkPrefersAmazonAndANullKeepsTheOldLink) {
    const auto onlyLink = lookUp(R"({"type":"onlyBarcode","marketPlaceUrl":"https://shop.example/1"})");
    EXPECT_EQ(onlyLink->marketPlaceUrl(), QStringLiteral("https://shop.example/1"));
    EXPECT_EQ(onlyLink->product(), nullptr);

    const auto both = lookUp(R"({"type":"onlyBarcode","amazonUrl":"https://a.example/1","marketPlaceUrl":"https://m.example/1"})");
    EXPECT_EQ(both->marketPlaceUrl(), QStringLiteral("https://a.example/1"));

    const auto kept = lookUp(R"({"type":"onlyBarcode","amazonUrl":null,"marketPlaceUrl":"https://m.example/1"})",
                             barcode(BarcodeType::ean13, QStringLiteral("https://old.example")));
    EXPECT_EQ(kept->marketPlaceUrl(), QStringLiteral("https://old.example"));
}

TEST_F(FirebaseRetrieveProductFromBarcodeTest, AnswersWithoutAFormGiveNoProductAndNoFailure) {
    for (const Value& answer : {Value(ValueList{1}), Value(ValueMap{{QStringLiteral("name"), "x"}}), Value()}) {
        analytics->events.clear();
        functions->answer = answer;
        const auto found = test::waitFor(service.execute(barcode()));
        EXPECT_TRUE(found->isProductRetrieved());
        EXPECT_EQ(found->product(), nullptr);
        EXPECT_EQ(analytics->events.first().name, QStringLiteral("show_no_info_screen"));
    }
}

TEST_F(FirebaseRetrieveProductFromBarcodeTest, UnknownFormsFailWithTheTypedError) {
    const QList<QByteArray> answers{
        R"({"type":"other"})",
        R"({"type":7})",
        R"({"type":"classic","ean":"1"})",
        R"({"type":"classic","ean":"1","fromApi":"EAN"})",
        R"({"type":"classic","ean":"1","fromApi":"OpenFood","eanSearchInformation":{}})",
        R"({"type":"classic","ean":"1","fromApi":"OpenBeauty"})",
    };
    for (const QByteArray& answer : answers) {
        EXPECT_EQ(failureOf<InvalidFormatApiProductResponseError>(answer),
                  QStringLiteral("InvalidFormatApiProductResponseError: 4006381333931"));
    }
}

TEST_F(FirebaseRetrieveProductFromBarcodeTest, MalformedAnswersFailWithAReadingError) {
    const QList<QByteArray> answers{
        R"({"type":"classic","ean":"1","fromApi":"Other","eanSearchInformation":{}})",
        R"({"type":"classic","ean":"1","fromApi":null})",
        R"({"type":"classic","fromApi":"EAN","eanSearchInformation":{}})",
        R"({"type":"classic","ean":"1","fromApi":"EAN","eanSearchInformation":{},"name":3})",
        R"({"type":"classic","ean":"1","fromApi":"OpenFood","openFoodFactsInformation":{}})",
        R"({"type":"classic","ean":"1","fromApi":"EAN","eanSearchInformation":{},"image":"not base64!"})",
        R"({"type":"amazon","ean":"1"})",
        R"({"type":"amazon","ean":"1","name":"Mug","mainPrice":"12"})",
        R"({"type":"amazon","ean":"1","name":"Mug","images":[{"variant":"MAIN"}]})",
        R"({"type":"onlyBarcode","amazonUrl":5})",
    };
    for (const QByteArray& answer : answers)
        failureOf<MalformedProductAnswer>(answer);
    failureOf<NutrientAmountException>(
        R"({"type":"classic","ean":"1","fromApi":"OpenFood","openFoodFactsInformation":{"nutrientInformation":{"fat":["low",null]}}})");
    failureOf<NutrientAmountException>(
        R"({"type":"classic","ean":"1","fromApi":"OpenFood","openFoodFactsInformation":{"nutrientInformation":{"fat":["low"]}}})");
}

// A picture is kept as sent, under the barcode's identifier; an empty one, or bytes of no kind a
// picture is read as, are not kept, and why is logged once.
TEST_F(FirebaseRetrieveProductFromBarcodeTest, ABase64PictureIsWrittenUnderTheBarcodeIdentifier) {
    const struct {
        const char* image;
        QByteArray kept;
    } cases[] = {
        {"R0lGODlh", "GIF89a"},
        {"", {}},
        {"bm90IGEgcGljdHVyZQ==", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.image);
        QFile::remove(picturePath());
        test::CapturedLog log;
        lookUp(R"({"type":"classic","ean":"1","fromApi":"EAN","eanSearchInformation":{},"image":")" +
               QByteArray(each.image) + R"("})");
        QFile file(picturePath());
        EXPECT_EQ(file.exists(), !each.kept.isEmpty());
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), each.kept);
        EXPECT_EQ(log.messages().filter(QStringLiteral("the product picture was not kept")).size(),
                  each.kept.isEmpty() ? 1 : 0)
            << log.messages().join('\n').toStdString();
    }
    EXPECT_TRUE(picturePath().endsWith(QStringLiteral("/barcode_products/7f0d5c8e-1a2b-11ef-8000-0242ac120002.png")));
}

TEST_F(FirebaseRetrieveProductFromBarcodeTest, TheMarketplacePictureIsStoredOnlyWhenItIsAnImage) {
    const QByteArray jpeg = QByteArrayLiteral("\xFF\xD8\xFF\xE0 jpeg bytes");
    const struct {
        const char* name;
        test::FakeResponse response;
        bool stored;
        // Whether a picture that was not kept is logged: only those that could not be fetched.
        bool logged;
    } cases[] = {
        {"a picture", test::typedResponse("image/jpeg", jpeg), true, false},
        // Read as its kind: whether it can be shown is for the places that show it.
        {"a cut picture", test::typedResponse("image/jpeg", jpeg.left(4)), true, false},
        {"a page", test::typedResponse("text/html", "<html></html>"), false, false},
        {"not found", test::typedResponse("image/jpeg", jpeg, 404), false, false},
        {"empty", test::typedResponse("image/jpeg", {}), false, true},
        {"no picture", test::typedResponse("image/jpeg", "jpeg bytes"), false, true},
        {"too large", test::typedResponse("image/jpeg", jpeg + QByteArray(65, 'x')), false, true},
        {"late", test::delayed(test::typedResponse("image/jpeg", jpeg), pictureTimeout * 3), false, true},
        {"dropped", test::dropped(test::typedResponse("image/jpeg", jpeg), 3), false, true},
    };
    test::FakeHttpServer pictures;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        QFile::remove(picturePath());
        pictures.setHandler([response = each.response](const test::RecordedRequest&) { return response; });
        const QByteArray answer = R"({"type":"amazon","ean":"1","name":"Mug","primaryImage":")" +
                                  pictures.url(QStringLiteral("/mug.jpg")).toEncoded() + R"("})";
        test::CapturedLog log;
        const auto found = lookUp(answer);
        EXPECT_NE(found->product(), nullptr);
        EXPECT_EQ(QFile::exists(picturePath()), each.stored);
        EXPECT_EQ(log.messages().filter(QStringLiteral("the product picture was not kept")).size(), each.logged ? 1 : 0)
            << log.messages().join('\n').toStdString();
    }
}

}  // namespace
