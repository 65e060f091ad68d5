/*
 * Drives the creation screen from end to end on the real container: typing and tapping Create,
 * then checking the stored record, its saved image decoded back, the analytics, the ad requests,
 * the router and the requests to the local backend. FailingCreateRecords replaces the record store
 * to show what a failed write does. Other tests cover input too long for the symbol, every
 * scripted ad outcome with a repeated Create, Return in a single-field form, closing the result,
 * the leave-confirmation dialog, and a creation route without its kind.
 */
#include "code_creation_fixture.h"

#include "application/creation/create_my_codes_companion.h"
#include "domain/backend/function_service.h"
#include "domain/creation/forms/date_picker_mode.h"
#include "domain/creation/forms/form_date_text.h"
#include "domain/rating/rating_moment.h"
#include "domain/scanner/read_code_object_from_image.h"
#include "infrastructure/creation/firebase_send_qr_url_service.h"
#include "resources/l10n/intl.h"
#include "ui/codes/view_code_object.h"
#include "ui/creation/colours/sheet_colour_sheet_opener.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUuid>

namespace {

using test::CodeCreationTest;
using test::ScriptedAds;

// A store of created records whose writes fail, as a full disk would make them.
class FailingCreateRecords : public CreateRecordRepository {
public:
    // Counts attempts before throwing, so the test can tell that a second Create reached the store
    // again.
    QCoro::Task<> save(std::shared_ptr<const CodeObject>) override {
        ++writes;
        throw std::runtime_error("disk full");
        // The co_return is what makes this a coroutine, so the exception is thrown when the task
        // is awaited, not when save() is called.
        co_return;
    }
    QCoro::Task<std::shared_ptr<const CodeObject>> read(Uuid) override { co_return std::shared_ptr<const CodeObject>(); }
    QCoro::Task<QList<std::shared_ptr<const CodeObject>>> readAll() override { co_return {}; }
    QCoro::Task<> deleteById(Uuid) override { co_return; }

    int writes = 0;
};

TEST_F(CodeCreationTest, ATextALinkAndAnEan13AreStoredWithReadableImagesAndOpenTheirResult) {
    // Written to the persistent store, unlike the fixture's in-memory reset, so the screen starts
    // with these colours chosen; "ff3146d6" is read as 0xFF3146D6.
    test::waitFor(storage->write(QrColourPreferences::foregroundKey, Value(QStringLiteral("ff3146d6"))));
    test::waitFor(storage->write(QrColourPreferences::backgroundKey, Value(QStringLiteral("ffa4cfff"))));
    struct Case {
        CodeObjectDataType type;
        QString control, input, payload, eventType;
        // The expected length is that of the stored payload, so EAN-13 counts 13: the 12 digits
        // typed plus the check digit.
        qint64 characters;
        bool qr;
    };
    const Case cases[] = {
        {CodeObjectDataType::text, QStringLiteral("text"), QStringLiteral("Hello world"), QStringLiteral("Hello world"),
         QStringLiteral("text"), 11, true},
        {CodeObjectDataType::url, QStringLiteral("url"), QStringLiteral("https://example.com/a"),
         QStringLiteral("https://example.com/a"), QStringLiteral("url"), 21, true},
        {CodeObjectDataType::barcodeEan13, QStringLiteral("text"), QStringLiteral("400638133393"),
         QStringLiteral("4006381333931"), QStringLiteral("barcodeEan13"), 13, false},
    };
    const auto reader = locator.get<ReadCodeObjectFromImage>();
    for (const Case& c : cases) {
        // The events are cleared on each pass, so exactly one finish event is expected for each
        // kind.
        analytics->events.clear();
        ASSERT_TRUE(openCreation(c.type));
        enter(c.control, c.input);
        settle();
        tapCreate();
        ASSERT_TRUE(resultShown()) << c.input.toStdString();

        const CodeResultParams result = shownResult();
        EXPECT_EQ(result.dataSource, CodeObjectDataSource::created);
        const auto stored = test::waitFor(locator.get<CreateRecordRepository>()->read(result.codeObjectView->id()));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->message(), c.payload);
        const CodeObjectStyle style = stored->codeObjectStyle();
        EXPECT_EQ(style.foregroundColor(), c.qr ? 0xFF3146D6 : CodeObjectStyle::defaultForeground) << c.input.toStdString();
        EXPECT_EQ(style.backgroundColor(), c.qr ? 0xFFA4CFFF : CodeObjectStyle::defaultBackground) << c.input.toStdString();
        // The file written for the record is decoded by the app's own reader, so the image has to
        // carry the full payload.
        const auto read = test::waitFor(reader->execute(imageOf(stored->id())));
        ASSERT_TRUE(read) << c.input.toStdString();
        EXPECT_EQ(read->message(), c.payload);

        const auto finished = events(QStringLiteral("finish_creating_code"));
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished.first().parameters->value("create_codes_type"), Value(c.eventType));
        EXPECT_EQ(finished.first().parameters->value("characters_number_created_code"), Value(c.characters));
        // The last ad request made while creating is tagged "created".
        EXPECT_EQ(ads->sources.last(), QStringLiteral("created"));
        // Popping returns to the creation screen, which the next openCreation replaces.
        AppRouter::instance().pop();
    }
    EXPECT_EQ(created().size(), 3);

    // Only the link went to the backend, once, with a fresh random id.
    ASSERT_TRUE(test::waitUntil([&] { return qrUrlCalls().size() == 1; }));
    settle();
    const auto calls = qrUrlCalls();
    ASSERT_EQ(calls.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(calls.first().body).object();
    // The body may wrap its arguments in "data" or send them bare, so both shapes are accepted.
    const QJsonObject payload = body.contains(QStringLiteral("data")) ? body.value(QStringLiteral("data")).toObject() : body;
    EXPECT_EQ(payload.value(QStringLiteral("url")).toString(), QStringLiteral("https://example.com/a"));
    // QUuid::Random is version 4, so the id sent is newly generated rather than derived from the
    // record.
    EXPECT_EQ(QUuid::fromString(payload.value(QStringLiteral("id")).toString()).version(), QUuid::Random);
}

TEST_F(CodeCreationTest, ABackendFailureOfTheLinkIsOnlyLogged) {
    // Every backend request now answers 500, so the URL upload fails after the record is saved.
    backend.setHandler([](const test::RecordedRequest&) { return test::FakeResponse::json(R"({"error":"down"})", 500); });
    ASSERT_TRUE(openCreation(CodeObjectDataType::url));
    enter(QStringLiteral("url"), QStringLiteral("https://example.com/down"));
    tapCreate();
    ASSERT_TRUE(resultShown());
    // The failure reaches the error log, while the record stays and no toast appears.
    ASSERT_TRUE(test::waitUntil([&] { return !errorLog->errors.isEmpty(); }));
    EXPECT_EQ(created().size(), 1);
    EXPECT_FALSE(ToastPresenter::instance().shown());
}

TEST_F(CodeCreationTest, ChosenColoursApplyToAQrCodeButNeverToABarcode) {
    for (const auto type : {CodeObjectDataType::text, CodeObjectDataType::barcodeEan8}) {
        const bool qr = type == CodeObjectDataType::text;
        ASSERT_TRUE(openCreation(type));
        tap(QStringLiteral("creationColourButton"));
        ASSERT_TRUE(test::waitUntil([&] {
            auto* sheet = harness.find<QObject>(QStringLiteral("colorSelectionSheet"));
            return sheet && sheet->property("opened").toBool();
        }));
        // Analytics are not cleared between passes, so the second count of 2 shows that the
        // barcode screen logs the opening too.
        EXPECT_EQ(events(QStringLiteral("open_change_qr_colour")).size(), qr ? 1 : 2);
        // Only the background changes: both palette colours are reported.
        harness.click(item(QStringLiteral("backgroundColors_3")));
        harness.click(item(QStringLiteral("colorSheetSave")));
        ASSERT_TRUE(test::waitUntil([&] { return harness.find<QObject>(QStringLiteral("colorSelectionSheet")) == nullptr; }));
        enter(QStringLiteral("text"), qr ? QStringLiteral("colours") : QStringLiteral("9638507"));
        tapCreate();
        ASSERT_TRUE(resultShown());
        const auto stored = test::waitFor(locator.get<CreateRecordRepository>()->read(shownResult().codeObjectView->id()));
        // The QR code keeps the default black foreground with the chosen background; the barcode
        // gets a default style whatever was picked.
        EXPECT_EQ(stored->codeObjectStyle(), qr ? CodeObjectStyle(0xFF000000, 0xFFFFC2C2) : CodeObjectStyle());
        AppRouter::instance().pop();
    }
    // After both saves the preference store holds no background colour.
    EXPECT_FALSE(storage->readString(QrColourPreferences::backgroundKey));
}

}  // namespace

namespace {

TEST_F(CodeCreationTest, InputBeyondWhatTheSymbolHoldsStoresNothingAndKeepsTheInput) {
    struct Case {
        CodeObjectDataType type;
        std::vector<std::pair<QString, QString>> input;
    };
    // The dates go through the same formatter and default locale that the form uses, so its date
    // fields accept them.
    const QString startDate = FormDateText::format(DateTime::local(2026, 12, 24, 18, 0), DatePickerMode::dateAndTime,
                                                   Intl::defaultLocale());
    const QString endDate = FormDateText::format(DateTime::local(2026, 12, 24, 20, 0), DatePickerMode::dateAndTime,
                                                 Intl::defaultLocale());
    const Case cases[] = {
        // 2,500 Cyrillic letters are 5,000 bytes.
        {CodeObjectDataType::text, {{QStringLiteral("text"), QString(2500, QChar(0x0416))}}},
        // Each euro sign of the body becomes nine characters of the link.
        {CodeObjectDataType::email,
         {{QStringLiteral("to"), QStringLiteral("a@example.com")},
          {QStringLiteral("subject"), QStringLiteral("Prices")},
          {QStringLiteral("body"), QString(1200, QChar(0x20AC))}}},
        {CodeObjectDataType::calendar,
         {{QStringLiteral("summary"), QString(3000, QLatin1Char('x'))},
          {QStringLiteral("startDate"), startDate},
          {QStringLiteral("endDate"), endDate}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(openCreation(c.type));
        for (const auto& [name, text] : c.input)
            enter(name, text);
        settle();
        // The form itself is valid, so the refusal below comes from the size check on the symbol,
        // not from field validation.
        ASSERT_TRUE(formView()->valid()) << CodeObjectDataTypes::toString(c.type).toStdString();
        tapCreate();
        EXPECT_EQ(ToastPresenter::instance().message(), S::current()->qrCreationCharacterLimitError());
        EXPECT_TRUE(ToastPresenter::instance().error());
        // No ad was requested, so the size check comes before any ad request.
        EXPECT_TRUE(ads->sources.isEmpty());
        EXPECT_TRUE(created().isEmpty());
        // The first field still holds what was typed, so the user can shorten it.
        EXPECT_EQ(control(c.input.front().first).text(), c.input.front().second);
    }
    // "Create" works again once the input fits.
    enter(QStringLiteral("summary"), QStringLiteral("Dinner"));
    tapCreate();
    ASSERT_TRUE(resultShown());
    EXPECT_EQ(created().size(), 1);
}

TEST_F(CodeCreationTest, AFailedSaveIsLoggedAndToldAndCreateWorksAgain) {
    const auto failing = std::make_shared<FailingCreateRecords>();
    // The hook runs before the container's own registrations, which places the sheet-based colour
    // opener there for this build.
    rebuild([&] { locator.registerLazySingleton<ColourSheetOpener>([] { return std::make_shared<SheetColourSheetOpener>(); }); });
    locator.registerLazySingleton<SendQrUrlService>([this] {
        return std::make_shared<FirebaseSendQrUrlService>(locator.get<FunctionService>(), locator.get<ErrorLogService>());
    });
    // Registered after the container is built, so the screen's companion writes to the failing
    // store; the lambda holds its own copy of the pointer.
    locator.registerFactory<CreateMyCodesCompanion>([&, failing] {
        return std::make_shared<CreateMyCodesCompanion>(failing, locator.get<SendQrUrlService>(), analytics);
    });
    ASSERT_TRUE(openCreation(CodeObjectDataType::text));
    enter(QStringLiteral("text"), QStringLiteral("kept"));
    tapCreate();
    ASSERT_TRUE(test::waitUntil([&] { return !errorLog->errors.isEmpty(); }));
    EXPECT_TRUE(errorLog->errors.first().contains(QStringLiteral("disk full")));
    EXPECT_EQ(ToastPresenter::instance().message(), S::current()->somethingWrongHappened());
    EXPECT_NE(AppRouter::instance().location(), QStringLiteral("/code-result"));
    EXPECT_EQ(control(QStringLiteral("text")).text(), QStringLiteral("kept"));
    // The finish event is logged only after a save succeeds.
    EXPECT_TRUE(events(QStringLiteral("finish_creating_code")).isEmpty());

    tapCreate();
    // A second tap reaches the store again, so a failed save does not leave Create blocked.
    EXPECT_TRUE(test::waitUntil([&] { return failing->writes == 2; }));
}

TEST_F(CodeCreationTest, EveryAdOutcomeGivesOneRecordAndOneResultAndASecondTapNothing) {
    const ScriptedAds::Outcome outcomes[] = {ScriptedAds::Outcome::shownThenClosed, ScriptedAds::Outcome::failedToShow,
                                             ScriptedAds::Outcome::none, ScriptedAds::Outcome::error};
    int count = 0;
    for (const auto outcome : outcomes) {
        ads->outcome = outcome;
        ASSERT_TRUE(openCreation(CodeObjectDataType::text));
        enter(QStringLiteral("text"), QStringLiteral("outcome %1").arg(count));
        // A second "Create" while the first is under way does nothing.
        QMetaObject::invokeMethod(model(), "create");
        QMetaObject::invokeMethod(model(), "create");
        ASSERT_TRUE(resultShown()) << count;
        settle();
        // Tapped again after the result is shown; the counts below show that this tap stores and
        // opens nothing more.
        tapCreate();
        settle();
        ++count;
        EXPECT_EQ(created().size(), count) << count;
        EXPECT_EQ(resultPages(), 1) << count;
        EXPECT_EQ(events(QStringLiteral("finish_creating_code")).size(), count);
        AppRouter::instance().pop();
    }
    // One ad request per outcome, including the one that threw.
    EXPECT_EQ(ads->sources.size(), 4);
}

TEST_F(CodeCreationTest, EnterInTheOnlyFieldCreatesTheCode) {
    ASSERT_TRUE(openCreation(CodeObjectDataType::url));
    // A click on the field's inner input gives it keyboard focus, so the typing and Return go to
    // it.
    harness.click(harness.need<QQuickItem>(QStringLiteral("url_url"))->property("input").value<QQuickItem*>());
    harness.typeText(QStringLiteral("https://example.com/b"));
    QTest::keyClick(harness.window(), Qt::Key_Return);
    ASSERT_TRUE(resultShown());
    ASSERT_EQ(created().size(), 1);
    EXPECT_EQ(created().first()->message(), QStringLiteral("https://example.com/b"));
}

TEST_F(CodeCreationTest, ClosingTheResultGoesToTheHistoryOnce) {
    ASSERT_TRUE(openCreation(CodeObjectDataType::barcodeEan13));
    enter(QStringLiteral("text"), QStringLiteral("4006381333931"));
    tapCreate();
    ASSERT_TRUE(resultShown());
    const CodeResultParams result = shownResult();
    // Called twice, yet the checks below expect a single move to the history, a single exit event
    // and a single rating prompt.
    result.closed();
    result.closed();
    ASSERT_TRUE(test::waitUntil([] { return AppRouter::instance().location() == QLatin1String("/history"); }));
    ASSERT_TRUE(test::waitUntil([this] { return !events(QStringLiteral("exit_screen_results")).isEmpty(); }));
    settle();
    EXPECT_EQ(events(QStringLiteral("exit_screen_results")).size(), 1);
    EXPECT_EQ(locator.get<MainScreenCubit>()->state().currentScreen, TabScreen::history);
    const auto rating = events(QStringLiteral("show_rating_modal"));
    ASSERT_EQ(rating.size(), 1);
    // An EAN-13 record counts as a created barcode, so the rating trigger is the
    // after_create_barcode moment.
    EXPECT_EQ(rating.first().parameters->value("rating_modal_trigger"),
              Value(ratingMomentSource(RatingMoment::after_create_barcode)));
}

TEST_F(CodeCreationTest, LeavingAFilledFormAsksFirst) {
    ASSERT_TRUE(openCreation(CodeObjectDataType::text));
    QSignalSpy pops(model(), &CodeCreationScreenModel::popRequested);
    // Only spaces: the form counts as empty and is left at once.
    enter(QStringLiteral("text"), QStringLiteral("   "));
    tap(QStringLiteral("creationBackButton"));
    EXPECT_EQ(pops.size(), 1);
    EXPECT_TRUE(events(QStringLiteral("show_leave_creation_modal")).isEmpty());

    // An untouched Wi-Fi form already holds its encryption.
    ASSERT_TRUE(openCreation(CodeObjectDataType::wifi));
    QSignalSpy wifiPops(model(), &CodeCreationScreenModel::popRequested);
    const auto dialogOpen = [&] {
        auto* dialog = harness.find<QObject>(QStringLiteral("leaveCreationDialog"));
        return dialog && dialog->property("opened").toBool();
    };
    tap(QStringLiteral("creationBackButton"));
    ASSERT_TRUE(test::waitUntil(dialogOpen));
    saveCreationScreenshots(QStringLiteral("leave_dialog"));
    tap(QStringLiteral("leaveCreationCancel"));
    ASSERT_TRUE(test::waitUntil([&] { return !dialogOpen(); }));
    tap(QStringLiteral("creationBackButton"));
    ASSERT_TRUE(test::waitUntil(dialogOpen));
    // The point lies outside the dialog, so the click dismisses it, and the second "Cancel" answer
    // shows it is logged as one.
    QTest::mouseClick(harness.window(), Qt::LeftButton, {}, QPoint(20, 820));
    ASSERT_TRUE(test::waitUntil([&] { return !dialogOpen(); }));
    EXPECT_EQ(wifiPops.size(), 0);
    tap(QStringLiteral("creationBackButton"));
    ASSERT_TRUE(test::waitUntil(dialogOpen));
    tap(QStringLiteral("leaveCreationLeave"));
    // Only the explicit "Yes, leave" emits popRequested; both cancellations left the screen in
    // place.
    EXPECT_EQ(wifiPops.size(), 1);

    EXPECT_EQ(events(QStringLiteral("show_leave_creation_modal")).size(), 3);
    QStringList answers;
    for (const auto& event : events(QStringLiteral("answer_leave_creation_modal")))
        answers << event.parameters->value("answer_modal_leave_creation").toText();
    EXPECT_EQ(answers, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Cancel"), QStringLiteral("Yes, leave")}));
}

TEST_F(CodeCreationTest, TheRouteWithoutItsKindLandsOnTheMenu) {
    // The route carries no kind in its extra, so the router sends it back to the menu.
    AppRouter::instance().go(QStringLiteral("/code-creation-menu/code-creation"));
    EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/code-creation-menu"));
}

}  // namespace
