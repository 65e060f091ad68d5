/*
 * Tests ViewProductBarcodeScreenCubit against real record stores in a temporary folder and the
 * real product lookup against a local HTTP server. It also uses the real export service over a
 * recording share sheet, and a survey companion on the fake clock. The constructor points
 * configuration at the server and makes every request return the current `answer`. It also loads
 * English strings and re-registers view factories and localisation in the shared service locator,
 * which the destructor resets. Each test sets `answer` before a lookup, then checks the cubit
 * state, the stored record, the share requests and the error log.
 */
#include "application/result/result_survey_companion.h"
#include "application/result/view_product_barcode_screen_cubit.h"
#include "core/di/service_locator.h"
#include "core/storage/core_local_storage.h"
#include "domain/codes/barcode.h"
#include "domain/codes/text_code.h"
#include "domain/products/food_product.h"
#include "domain/result/send_result_survey_service.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_firebase_auth.h"
#include "fakes/fixed_connectivity_checker.h"
#include "fakes/recording_analytics.h"
#include "fakes/recording_error_log.h"
#include "fakes/recording_share_sheet.h"
#include "infrastructure/backend/firebase_functions_service.h"
#include "infrastructure/export/device_io_export_service.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "infrastructure/products/firebase_retrieve_product_from_barcode.h"
#include "infrastructure/sharing/device_share_app_service.h"
#include "infrastructure/storage/in_memory_barcode_product_repository.h"
#include "infrastructure/storage/in_memory_scan_record_repository.h"
#include "infrastructure/storage/record_store.h"
#include "resources/l10n/l10n_registrations.h"
#include "resources/l10n/s.h"
#include "support/fake_http_server.h"
#include "support/scoped_configuration.h"
#include "support/settle.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/codes/view_factories_registrations.h"
#include "ui/products/view_barcode_e_commerce_product.h"
#include "ui/products/view_barcode_food_product.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Keeps only the message text; the comment is ignored.
class RecordingSurveySender : public SendResultSurveyService {
public:
    QCoro::Task<> execute(QString message, std::optional<QString>) override {
        sent << message;
        co_return;
    }
    QStringList sent;
};

// Backend bodies for one EAN. The food, cosmetic and uncategorised bodies are the ones the survey
// test expects to schedule the card; the marketplace and bare-barcode bodies do not.
const QByteArray foodAnswer = R"({"result":{"type":"classic","ean":"4006381333931","fromApi":"OpenFood","name":"Muesli",
    "openFoodFactsInformation":{"nutriScore":"b","novaGroup":3,"nutrientInformation":{"fat":["low",1.5]}}}})";
const QByteArray cosmeticAnswer = R"({"result":{"type":"classic","ean":"4006381333931","fromApi":"OpenBeauty",
    "openBeautyFactsInformation":{"paoInMonths":12}}})";
const QByteArray uncategorizedAnswer = R"({"result":{"type":"classic","ean":"4006381333931","fromApi":"EAN",
    "eanSearchInformation":{},"name":"Pen"}})";
const QByteArray marketplaceAnswer = R"({"result":{"type":"amazon","ean":"4006381333931","name":"Mug",
    "amazonUrl":"www.amazon.com/dp/B0001?tag=x"}})";
// The default answer, a lookup that finds no product.
const QByteArray noProductAnswer = R"({"result":{"type":"onlyBarcode"}})";

// The product state holder over the real record stores in a temporary folder, the real product
// lookup against a local backend, the real export service over a recording share sheet, and the
// fake clock.
class ViewProductBarcodeScreenCubitTest : public ::testing::Test {
protected:
    // The handler reads `answer` when each request arrives, so a test can change the answer after
    // construction. The locator is reset before registering, so registrations left from an earlier
    // test are dropped.
    ViewProductBarcodeScreenCubitTest() {
        configuration.set(QStringLiteral("functions_base_url"), backend.url(QStringLiteral("/project/")).toString());
        backend.setHandler([this](const test::RecordedRequest&) { return answer; });
        test::waitFor(core.init());
        test::waitFor(S::load(LocaleId{QStringLiteral("en"), {}, QStringLiteral("US")}));
        auto& locator = ServiceLocator::instance();
        locator.reset();
        registerViewFactories(locator);
        registerL10n(locator);
    }
    // Clears the shared locator, so this fixture's registrations do not reach later tests.
    ~ViewProductBarcodeScreenCubitTest() override { ServiceLocator::instance().reset(); }

    // Each cubit gets a new survey companion over the shared preferences, so survey_card_shown
    // written by one cubit is seen by the next.
    std::shared_ptr<ViewProductBarcodeScreenCubit> makeCubit() {
        auto survey = std::make_shared<ResultSurveyCompanion>(sender, connectivity, storage, analytics);
        return std::make_shared<ViewProductBarcodeScreenCubit>(ViewProductBarcodeScreenCubit::Collaborators{
            exportService, store.scans, memory, retrieve, std::make_shared<ViewCodeObjectFactory>(), errorLog,
            std::move(survey)});
    }

    // A scanned barcode without product, kept in the store of the source.
    std::shared_ptr<const Barcode> keep(CodeObjectDataSource source, bool retrieved = false) {
        // Fixed creation and update times, so a later change to lastUpdateDate can be compared
        // against the fake clock. The product is not yet retrieved unless a test asks for it.
        const auto barcode = std::make_shared<const Barcode>(
            CodeObjectCommon{.id = Uuid::generate(), .encodingType = EncodingType::barcode,
                             .creationDate = DateTime::local(2026, 1, 1, 9, 0),
                             .lastUpdateDate = DateTime::local(2026, 1, 1, 9, 0)},
            BarcodeType::ean13, QStringLiteral("4006381333931"), retrieved);
        test::waitFor(storeOf(source)->save(barcode));
        return barcode;
    }
    // Only the memory source uses the in-memory repository; every other source, created included,
    // uses the scan store.
    std::shared_ptr<ScanRecordRepository> storeOf(CodeObjectDataSource source) const {
        return source == CodeObjectDataSource::memory ? memory : store.scans;
    }
    std::shared_ptr<const ViewBarcode> viewOf(const std::shared_ptr<const CodeObject>& code,
                                             CodeObjectDataSource source) const {
        // Gives an empty pointer when the factory builds a view that is not a ViewBarcode.
        return std::dynamic_pointer_cast<const ViewBarcode>(ViewCodeObjectFactory().execute(code, source));
    }
    // The view record of the answer, looked up once for a throw-away barcode.
    std::shared_ptr<const ViewBarcode> viewOfAnswer(const QByteArray& body) {
        // Every call saves a new memory record and sends one request to the server. Tests that
        // count requests do not use it.
        answer = test::FakeResponse::json(body);
        const auto barcode = keep(CodeObjectDataSource::memory);
        return viewOf(test::waitFor(retrieve->execute(barcode)), CodeObjectDataSource::memory);
    }

    void elapse(std::chrono::milliseconds duration) { test::advance(*clock, duration); }

    // Declared first, so the fake clock is built before, and destroyed after, every member that
    // may arm timers on it.
    test::ScopedFakeClock clock;
    test::TempFolder folder;
    test::ScopedConfiguration configuration;
    test::FakeHttpServer backend;
    test::FakeResponse answer = test::FakeResponse::json(noProductAnswer);
    test::FakeFirebaseAuth auth;
    CoreLocalStorage core{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(core);
    test::RecordStore store{folder.path()};
    // Shares the file I/O and renderer of the record store, and keeps its products in its own
    // in-memory product repository.
    std::shared_ptr<ScanRecordRepository> memory = std::make_shared<InMemoryScanRecordRepository>(
        store.io, store.renderer, std::make_shared<InMemoryBarcodeProductRepository>(store.io));
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<test::RecordingErrorLog> errorLog = std::make_shared<test::RecordingErrorLog>();
    std::shared_ptr<test::FixedConnectivityChecker> connectivity = std::make_shared<test::FixedConnectivityChecker>(true);
    std::shared_ptr<RecordingSurveySender> sender = std::make_shared<RecordingSurveySender>();
    std::shared_ptr<test::RecordingShareSheet> sheet = std::make_shared<test::RecordingShareSheet>();
    std::shared_ptr<ExportService> exportService = std::make_shared<DeviceIOExportService>(
        std::make_shared<DeviceShareAppService>(sheet), store.io, store.renderer, errorLog);
    std::shared_ptr<RetrieveProductFromBarcode> retrieve = std::make_shared<FirebaseRetrieveProductFromBarcode>(
        std::make_shared<FirebaseFunctionsService>(auth, std::chrono::seconds(5)), QStringLiteral("installation-1"),
        storage, analytics, store.io->cachedPath());
};

// Runs each product kind twice, once with survey_card_shown false and once true. The card must
// appear after cardDelay only when the kind is surveyed and the key was false, so five kinds give
// ten lookups.
TEST_F(ViewProductBarcodeScreenCubitTest, TheSurveyCardIsScheduledForFoodCosmeticAndUncategorisedProductsOnly) {
    const struct {
        const char* name;
        QByteArray answer;
        bool surveyed;
    } cases[] = {
        {"food", foodAnswer, true},
        {"cosmetic", cosmeticAnswer, true},
        {"uncategorised", uncategorizedAnswer, true},
        {"marketplace", marketplaceAnswer, false},
        {"no product", noProductAnswer, false},
    };
    for (const auto& c : cases) {
        for (bool shownBefore : {false, true}) {
            // Rewritten each round, because a card shown in the previous round writes the key.
            test::waitFor(storage->write(ResultSurveyCompanion::shownKey, shownBefore));
            const auto view = viewOfAnswer(c.answer);
            const auto cubit = makeCubit();
            cubit->initialize(view);
            ASSERT_NE(cubit->state().view, nullptr);
            // initialize() shows the given view at once, and the card waits for the delay.
            EXPECT_TRUE(cubit->state().view->equals(*view));
            EXPECT_FALSE(cubit->state().showSurveyCard);
            elapse(ResultSurveyCompanion::cardDelay);
            EXPECT_EQ(cubit->state().showSurveyCard, c.surveyed && !shownBefore) << c.name << shownBefore;
            // Closing cancels the cubit's timers, so the next round's elapse cannot fire a timer
            // left from this one.
            cubit->close();
        }
    }
}

// Both a scanned and a memory record are checked. The clock moves an hour first, so a matching
// lastUpdateDate proves the stored record was updated. The retry must store a food product in the
// record's own store. It must show a food view that keeps the id and data source.
TEST_F(ViewProductBarcodeScreenCubitTest, ARetryStoresTheFoundProductInTheRecordsOwnStoreAndShowsIt) {
    for (const auto source : {CodeObjectDataSource::scanned, CodeObjectDataSource::memory}) {
        const auto barcode = keep(source);
        const auto cubit = makeCubit();
        cubit->initialize(viewOf(barcode, source));
        answer = test::FakeResponse::json(foodAnswer);
        clock->advance(1h);

        test::waitFor(cubit->refreshProduct(source));

        const auto shown = std::dynamic_pointer_cast<const ViewBarcodeFoodProduct>(cubit->state().view);
        // On failure, describe() prints the state to show what the cubit holds instead.
        ASSERT_NE(shown, nullptr) << cubit->state().describe().toStdString();
        EXPECT_EQ(shown->id(), barcode->id());
        EXPECT_TRUE(shown->isProductRetrieved());
        EXPECT_EQ(shown->details().nutriScore, QStringLiteral("b"));
        EXPECT_EQ(shown->dataSource(), source);
        const auto stored = std::dynamic_pointer_cast<const Barcode>(test::waitFor(storeOf(source)->read(barcode->id())));
        ASSERT_NE(stored, nullptr);
        EXPECT_TRUE(stored->isProductRetrieved());
        ASSERT_NE(stored->product(), nullptr);
        EXPECT_NE(dynamic_cast<const FoodProduct*>(stored->product().get()), nullptr);
        EXPECT_EQ(stored->lastUpdateDate(), clock->now());
        cubit->close();
    }
    EXPECT_TRUE(errorLog->errors.isEmpty());
}

// A lookup that finds no product still marks the view as retrieved. The view stays a plain
// ViewBarcode with no product subtype.
TEST_F(ViewProductBarcodeScreenCubitTest, ALookupThatFindsNothingMarksTheRecordAsAnswered) {
    const auto barcode = keep(CodeObjectDataSource::scanned);
    const auto cubit = makeCubit();
    cubit->initialize(viewOf(barcode, CodeObjectDataSource::scanned));
    test::waitFor(cubit->refreshProduct(CodeObjectDataSource::scanned));
    EXPECT_TRUE(cubit->state().view->isProductRetrieved());
    EXPECT_EQ(typeid(*cubit->state().view), typeid(ViewBarcode));
}

// A 500 reply makes the retry throw to the caller. The shown view still equals the one before the
// retry. The stored record is still not retrieved.
TEST_F(ViewProductBarcodeScreenCubitTest, AFailedLookupReachesTheCallerAndChangesNothing) {
    const auto barcode = keep(CodeObjectDataSource::scanned);
    const auto cubit = makeCubit();
    const auto before = viewOf(barcode, CodeObjectDataSource::scanned);
    cubit->initialize(before);
    answer = test::FakeResponse::json(R"({"error":{"status":"INTERNAL","message":"down"}})", 500);

    EXPECT_ANY_THROW(test::waitFor(cubit->refreshProduct(CodeObjectDataSource::scanned)));
    EXPECT_TRUE(cubit->state().view->equals(*before));
    const auto stored = std::dynamic_pointer_cast<const Barcode>(test::waitFor(store.scans->read(barcode->id())));
    EXPECT_FALSE(stored->isProductRetrieved());
}

// A TextCode saved under the barcode's id makes the retry log the "is not Barcode" message. No
// request reaches the server and the view is left as it was. Deleting the record afterwards logs
// the same message a second time, still without a request.
TEST_F(ViewProductBarcodeScreenCubitTest, ARecordThatIsNoLongerABarcodeOrNoLongerStoredIsLoggedAndLeftAlone) {
    const auto barcode = keep(CodeObjectDataSource::memory);
    const auto cubit = makeCubit();
    cubit->initialize(viewOf(barcode, CodeObjectDataSource::memory));
    test::waitFor(memory->save(std::make_shared<const TextCode>(
        CodeObjectCommon{.id = barcode->id(), .encodingType = EncodingType::qr}, QStringLiteral("hello"))));

    test::waitFor(cubit->refreshProduct(CodeObjectDataSource::memory));

    ASSERT_EQ(errorLog->errors.size(), 1);
    EXPECT_TRUE(errorLog->errors.first().contains(
        QStringLiteral("ResultScreenCubit.refreshProduct: CodeObject retrieved by barcode_contents is not Barcode")));
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_FALSE(cubit->state().view->isProductRetrieved());

    // A record deleted meanwhile is logged the same way instead of failing unseen.
    test::waitFor(memory->deleteById(barcode->id()));
    test::waitFor(cubit->refreshProduct(CodeObjectDataSource::memory));
    ASSERT_EQ(errorLog->errors.size(), 2);
    EXPECT_TRUE(errorLog->errors.last().contains(
        QStringLiteral("ResultScreenCubit.refreshProduct: CodeObject retrieved by barcode_contents is not Barcode")));
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(ViewProductBarcodeScreenCubitTest, TheProductLinkIsSharedWithTheTextAndWithoutLinkNothingIs) {
    QQuickItem anchor;
    const auto cubit = makeCubit();
    cubit->initialize(viewOfAnswer(marketplaceAnswer));
    test::waitFor(cubit->shareUrl(&anchor, QStringLiteral("Check this out on Amazon")));
    ASSERT_EQ(sheet->requests.size(), 1);
    EXPECT_EQ(sheet->requests.first().subject, QStringLiteral("Check this out on Amazon"));
    EXPECT_EQ(sheet->requests.first().text,
              QStringLiteral("Check this out on Amazon\nhttps://www.amazon.com/dp/B0001?tag=x"));

    cubit->initialize(viewOfAnswer(foodAnswer));
    test::waitFor(cubit->shareUrl(&anchor, QStringLiteral("Check this out on Amazon")));
    EXPECT_EQ(sheet->requests.size(), 1);
}

// The lookup answers after a 200 ms delay, and the cubit is closed while it is still running.
// Neither the finished retry nor an elapsed survey delay may emit stateChanged, and the view stays
// a plain ViewBarcode.
TEST_F(ViewProductBarcodeScreenCubitTest, WorkThatEndsAfterCloseEmitsNothing) {
    const auto barcode = keep(CodeObjectDataSource::scanned);
    const auto cubit = makeCubit();
    cubit->initialize(viewOf(barcode, CodeObjectDataSource::scanned));
    answer = test::FakeResponse::json(foodAnswer);
    answer.delay = 200ms;
    QSignalSpy emitted(cubit.get(), &StateHolder::stateChanged);

    // Started but not awaited, so close() runs while the lookup is still under way.
    auto retry = cubit->refreshProduct(CodeObjectDataSource::scanned);
    cubit->close();
    test::waitFor(std::move(retry));
    elapse(ResultSurveyCompanion::cardDelay);

    EXPECT_EQ(emitted.size(), 0);
    EXPECT_EQ(typeid(*cubit->state().view), typeid(ViewBarcode));
}

// The food view schedules the card. Closing at 2 s cancels it, so after the full delay there is no
// card and the shown key was never written.
TEST_F(ViewProductBarcodeScreenCubitTest, ClosingCancelsTheSurveyTimer) {
    const auto cubit = makeCubit();
    cubit->initialize(viewOfAnswer(foodAnswer));
    elapse(2s);
    cubit->close();
    elapse(ResultSurveyCompanion::cardDelay);
    EXPECT_FALSE(cubit->state().showSurveyCard);
    EXPECT_FALSE(storage->read(ResultSurveyCompanion::shownKey).has_value());
}

}  // namespace
