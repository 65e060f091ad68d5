#include "core/time/date_time.h"
#include "domain/lottery/lottery_ticket.h"
#include "ui/flows/flow_fixture.h"
#include "ui/lottery/lottery_camera_screen_view_model.h"
#include "ui/lottery/lottery_exception_screen_params.h"
#include "ui/lottery/lottery_result_screen_params.h"

#include <QScopeGuard>

namespace {

using LotteryFlowTest = test::FlowTest;

const QString cameraLocation = QStringLiteral("/lottery-camera");

// Camera → form → result → "Scan another ticket" → camera; a picture that is not a ticket → "Enter
// manually" → Close → camera. The screens move on as the camera and the form move them.
TEST_P(LotteryFlowTest, EveryLotteryScreenLeadsBackToTheLotteryCamera) {
    ASSERT_TRUE(start());
    AppRouter::instance().go(cameraLocation);
    ASSERT_TRUE(drawn(QStringLiteral("page:/lottery-camera")));
    auto* camera = shown<LotteryCameraScreenViewModel>(QStringLiteral("lotteryCameraViewModel"));
    ASSERT_TRUE(camera);

    camera->enterManually();
    ASSERT_TRUE(at(QStringLiteral("/lottery-camera/lottery-form-screen")));
    ASSERT_TRUE(drawn(QStringLiteral("lotteryFormClose")));
    const LotteryTicket ticket(LotteryTicketType::powerball, DateTime::local(2026, 1, 14), {LotteryTicketRow({1, 2, 3, 4, 6}, 1)});
    AppRouter::instance().go(QStringLiteral("/lottery-camera/lottery-result-screen"),
                             QVariant::fromValue(LotteryResultScreenParams{.ticket = ticket, .winningRow = LotteryTicketRow({5, 12, 23, 45, 67}, 8)}));
    ASSERT_TRUE(tap(QStringLiteral("lotteryScanAnother")));
    ASSERT_TRUE(at(cameraLocation));
    EXPECT_TRUE(drawn(QStringLiteral("page:/lottery-camera")));

    AppRouter::instance().open(QStringLiteral("/lottery-camera/lottery-exception-screen"),
                               QVariant::fromValue(LotteryExceptionScreenParams{.type = LotteryExceptionType::ticketNotFound}));
    ASSERT_TRUE(tap(QStringLiteral("lotteryEnterManually")));
    ASSERT_TRUE(at(QStringLiteral("/lottery-camera/lottery-form-screen")));
    ASSERT_TRUE(tap(QStringLiteral("lotteryFormClose")));
    ASSERT_TRUE(at(cameraLocation));
    EXPECT_TRUE(drawn(QStringLiteral("page:/lottery-camera")));
    EXPECT_TRUE(drawn(QStringLiteral("bottomBar")));

    AppRouter::instance().open(QStringLiteral("/lottery-camera/lottery-exception-screen"),
                               QVariant::fromValue(LotteryExceptionScreenParams{.type = LotteryExceptionType::ticketNotFound}));
    ASSERT_TRUE(tap(QStringLiteral("lotteryExceptionPrimary")));
    ASSERT_TRUE(at(cameraLocation));
    EXPECT_TRUE(drawn(QStringLiteral("page:/lottery-camera")));

    camera->enterManually();
    ASSERT_TRUE(drawn(QStringLiteral("lotteryFormClose")));
    pressEscape();
    ASSERT_TRUE(at(cameraLocation));
    EXPECT_TRUE(drawn(QStringLiteral("page:/lottery-camera")));
}

// A manual ticket is dated today, the last item of the year wheel: the date pop-up opened for the
// first time in each form stands at today, in the locales that order the wheels differently, and
// "Ok" unturned keeps the date.
TEST_P(LotteryFlowTest, TheFirstDatePopUpOfTheFormStandsAtTheTicketsDay) {
    const auto speakTheSystemLanguageAgain = qScopeGuard([] {
        Localizations::instance().setPreferredLanguages(&Localizations::systemPreferredLanguages);
        test::waitFor(Localizations::instance().loadPreferred());
    });
    ASSERT_TRUE(start());
    AppRouter::instance().go(cameraLocation);
    auto* camera = shown<LotteryCameraScreenViewModel>(QStringLiteral("lotteryCameraViewModel"));
    ASSERT_TRUE(camera);
    for (const char* language : {"en-US", "de-DE", "ja-JP"}) {
        SCOPED_TRACE(language);
        const QStringList languages{QString::fromLatin1(language)};
        Localizations::instance().setPreferredLanguages([languages] { return languages; });
        test::waitFor(Localizations::instance().loadPreferred());
        camera->enterManually();
        ASSERT_TRUE(at(QStringLiteral("/lottery-camera/lottery-form-screen")));
        ASSERT_TRUE(drawn(QStringLiteral("lotteryDateFieldValue")));
        const QString today = item(QStringLiteral("lotteryDateFieldValue"))->property("text").toString();
        const QDate now = QDate::currentDate();
        ASSERT_TRUE(tap(QStringLiteral("lotteryDateField")));
        ASSERT_TRUE(drawn(QStringLiteral("lotteryDateOk")));
        for (const auto& [name, shownValue] : {std::pair{"lotteryWheelDay", now.day()}, std::pair{"lotteryWheelMonth", now.month()},
                                               std::pair{"lotteryWheelYear", now.year()}}) {
            QQuickItem* wheel = item(QString::fromLatin1(name));
            ASSERT_TRUE(wheel) << name;
            auto* middle = wheel->property("currentItem").value<QQuickItem*>();
            EXPECT_EQ(middle ? middle->property("text").toString() : QString(), QString::number(shownValue)) << name;
        }
        ASSERT_TRUE(tap(QStringLiteral("lotteryDateOk")));
        ASSERT_TRUE(drawn(QStringLiteral("lotteryDateFieldValue")));
        EXPECT_EQ(item(QStringLiteral("lotteryDateFieldValue"))->property("text").toString(), today);
        ASSERT_TRUE(tap(QStringLiteral("lotteryFormClose")));
        ASSERT_TRUE(at(cameraLocation));
    }
}

// The numbers as a person with a keyboard and a mouse types them: Tab into a full field and typing
// replaces its digits; a click just beside the drawn "+" adds a row.
TEST_P(LotteryFlowTest, TabSelectsAFullNumberAndTheRowButtonsTakeClicksBesideTheirCircle) {
    ASSERT_TRUE(start());
    AppRouter::instance().go(cameraLocation);
    auto* camera = shown<LotteryCameraScreenViewModel>(QStringLiteral("lotteryCameraViewModel"));
    ASSERT_TRUE(camera);
    camera->enterManually();
    ASSERT_TRUE(at(QStringLiteral("/lottery-camera/lottery-form-screen")));
    ASSERT_TRUE(tap(QStringLiteral("lotteryField_0_0")));
    harness->typeText(QStringLiteral("12"));
    QTest::keyClick(harness->window(), Qt::Key_Backtab, Qt::ShiftModifier);
    harness->typeText(QStringLiteral("3"));
    EXPECT_EQ(item(QStringLiteral("lotteryInput_0_0"))->property("text").toString(), QStringLiteral("3"));

    ASSERT_TRUE(drawn(QStringLiteral("lotteryAddRowButton")));
    QQuickItem* add = item(QStringLiteral("lotteryAddRowButton"));
    QTest::mouseClick(harness->window(), Qt::LeftButton, {}, add->mapToScene(QPointF(add->width() / 2, -3)).toPoint());
    EXPECT_TRUE(drawn(QStringLiteral("lotteryRow_1")));
    EXPECT_EQ(item(QStringLiteral("lotteryRowCount"))->property("text").toString(), QStringLiteral("2"));
}

// The prizes page opened by a click while a number of the form, or a row's "×", holds the keys:
// Tab goes round the prizes page, not the hidden numbers, and the game is chosen from the keys.
TEST_P(LotteryFlowTest, ThePrizesPageOpenedOverTheNumbersTakesTheKeys) {
    ASSERT_TRUE(start());
    const QString form = QStringLiteral("/lottery-camera/lottery-form-screen");
    const struct {
        const char* holder;
        // Tabs from a click on the last number.
        int tabs;
    } holders[] = {{"lotteryInput_0_5", 0}, {"lotteryRemoveRow_0", 1}};
    for (const auto& holder : holders) {
        SCOPED_TRACE(holder.holder);
        AppRouter::instance().go(cameraLocation);
        auto* camera = shown<LotteryCameraScreenViewModel>(QStringLiteral("lotteryCameraViewModel"));
        ASSERT_TRUE(camera);
        camera->enterManually();
        ASSERT_TRUE(at(form));
        ASSERT_TRUE(tap(QStringLiteral("lotteryField_0_5")));
        for (int tab = 0; tab < holder.tabs; ++tab)
            press(Qt::Key_Tab);
        ASSERT_TRUE(keysOn(QString::fromLatin1(holder.holder)));
        ASSERT_TRUE(tap(QStringLiteral("lotteryPrizesOddsAction")));
        ASSERT_TRUE(at(form + QStringLiteral("/lottery-prizes-odds")));
        ASSERT_TRUE(drawn(QStringLiteral("lotteryGameDropdown")));
        for (const char* stop : {"lotteryPrizesBack", "lotteryGameDropdown", "lotteryPrizesBack"}) {
            press(Qt::Key_Tab);
            EXPECT_TRUE(keysOn(QString::fromLatin1(stop))) << "after Tab";
        }
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(keysOn(QStringLiteral("lotteryGameDropdown")));
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        ASSERT_TRUE(keysOn(QStringLiteral("dropdownItem0")));
        press(Qt::Key_Space);
        QQuickItem* dropdown = item(QStringLiteral("lotteryGameDropdown"));
        EXPECT_NE(dropdown->property("selectedValue").toString(), QStringLiteral("megaMillions"));
        EXPECT_TRUE(keysOn(QStringLiteral("lotteryGameDropdown")));
        pressEscape();
        ASSERT_TRUE(at(form));
        pressEscape();
        ASSERT_TRUE(at(cameraLocation));
    }
}

// Enter in the last number with a number missing checks nothing: it shows the error, as a click
// outside would, and puts the keys on the first missing number, where typing fills it.
TEST_P(LotteryFlowTest, EnterInTheLastNumberWithANumberMissingShowsTheErrorAndGoesToTheFirstMissing) {
    ASSERT_TRUE(start());
    AppRouter::instance().go(cameraLocation);
    auto* camera = shown<LotteryCameraScreenViewModel>(QStringLiteral("lotteryCameraViewModel"));
    ASSERT_TRUE(camera);
    const struct {
        // Typed into the fields from the first, one by one; a gap is left empty.
        QStringList typed;
        const char* firstMissing;
    } cases[] = {
        {{}, "lotteryInput_0_0"},
        {{"01", "02", "", "04", "05", "6"}, "lotteryInput_0_2"},
        {{"01", "02", "03", "04", "", "6"}, "lotteryInput_0_4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstMissing);
        camera->enterManually();
        ASSERT_TRUE(at(QStringLiteral("/lottery-camera/lottery-form-screen")));
        for (int field = 0; field < c.typed.size(); ++field) {
            if (c.typed[field].isEmpty())
                continue;
            ASSERT_TRUE(tap(QStringLiteral("lotteryField_0_%1").arg(field)));
            harness->typeText(c.typed[field]);
        }
        ASSERT_TRUE(tap(QStringLiteral("lotteryField_0_5")));
        EXPECT_FALSE(item(QStringLiteral("lotteryRowsError"))->isVisible());
        QTest::keyClick(harness->window(), Qt::Key_Return);
        EXPECT_TRUE(drawn(QStringLiteral("lotteryRowsErrorText")));
        EXPECT_TRUE(test::keysShownOn(harness->window(), item(QString::fromLatin1(c.firstMissing))));
        harness->typeText(QStringLiteral("9"));
        EXPECT_EQ(item(QString::fromLatin1(c.firstMissing))->property("text").toString(), QStringLiteral("9"));
        EXPECT_EQ(AppRouter::instance().location(), QStringLiteral("/lottery-camera/lottery-form-screen"));
        ASSERT_TRUE(tap(QStringLiteral("lotteryFormClose")));
        ASSERT_TRUE(at(cameraLocation));
    }
}

// With no camera the lottery camera's black says so and its shutter takes nothing.
TEST_P(LotteryFlowTest, WithoutACameraTheShutterStaysOnTheCamera) {
    ASSERT_TRUE(start());
    // The pictures that stand in for the camera are gone: the lottery camera opens none.
    ASSERT_TRUE(QFile::remove(cameraPicture()));
    AppRouter::instance().go(cameraLocation);
    ASSERT_TRUE(drawn(QStringLiteral("noCameraFound")));
    EXPECT_EQ(item(QStringLiteral("noCameraFound"))->property("text").toString(), QStringLiteral("No camera found"));
    // Drawn off, beside the buttons that still work.
    ASSERT_TRUE(drawn(QStringLiteral("lotteryManualButton")));
    QQuickItem* shutter = item(QStringLiteral("lotteryShutter"));
    EXPECT_LT(shutter->opacity(), 1.0);
    harness->click(shutter);
    EXPECT_EQ(AppRouter::instance().location(), cameraLocation);
    EXPECT_TRUE(drawn(QStringLiteral("noCameraFound")));
}

TIVORA_FLOWS_IN_BOTH_THEMES(LotteryFlowTest);

}  // namespace
