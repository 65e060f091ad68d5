/*
 * Tests the lottery form screen's state holder. It checks a ticket against the scripted
 * winning-numbers lookup, holds a loading step before the interstitial request, reports a
 * check_ticket_numbers analytics event and forwards row edits to an attached editor. Each case
 * opens a holder from the service locator with its ticket as parameter and records emitted states
 * through stateChanged. add() settles and advances the fake clock in 100 ms steps until the holder
 * is idle, and kinds() drains the recorded states between checks. The container's lookup, ad
 * loader, analytics and error log are read back to see what the holder asked for and reported.
 */
#include "application/lottery/lottery_container.h"
#include "application/lottery/lottery_form_screen_bloc.h"
#include "application/lottery/lottery_rows_editor.h"
#include "domain/lottery/lottery_ticket_quota_exceeded_error.h"
#include "domain/lottery/lottery_ticket_unknown_error.h"
#include "domain/lottery/no_internet_connection_error.h"
#include "support/settle.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Kind = LotteryFormScreenState::Kind;
using Numbers = QList<std::optional<int>>;

// The default ticket row below shares 5 and 12 and the special ball 8 with this row, which is the
// winning case in the table test.
const LotteryTicketRow winning({5, 12, 23, 45, 67}, 8);

// Builds a ticket of one game type for the given draw day. Its default single row matches the
// winning row on two numbers and the special ball.
LotteryTicket ticketOn(const DateTime& day, QList<LotteryTicketRow> rows = {LotteryTicketRow({5, 12, 1, 2, 3}, 8)}) {
    return LotteryTicket(LotteryTicketType::megamillions, day, std::move(rows));
}

// An editor on screen, as far as the state holder sees it.
class RecordingEditor : public LotteryRowsEditor {
public:
    // Each override only records its call, so a test can see exactly which edits reached the
    // editor.
    void addRow(QList<std::optional<int>> values) override { added.append(values); }
    void removeLastRow() override { ++removed; }
    void updateLotteryType(LotteryTicketType type) override { types.append(type); }

    QList<QList<std::optional<int>>> added;
    int removed = 0;
    QList<LotteryTicketType> types;
};

class LotteryFormScreenBlocTest : public ::testing::Test {
protected:
    void open(LotteryTicket ticket) {
        // Unlike add(), opening does not pump the event loop; states only start to appear once an
        // event is added.
        bloc = ServiceLocator::instance().getWithParam<LotteryFormScreenBloc, LotteryTicket>(std::move(ticket));
        QObject::connect(bloc.get(), &StateHolder::stateChanged, [this] { states.append(bloc->state()); });
    }
    void TearDown() override {
        if (bloc)
            bloc->close();
        test::settle();
    }

    void add(LotteryFormScreenEvent event) {
        bloc->add(std::move(event));
        test::settle();
        // The clock is advanced only while a delay is pending. A 1 s lookup therefore finishes
        // after ten polls.
        ASSERT_TRUE(test::waitUntil([&] {
            if (container.clock->pendingDelays() > 0)
                container.clock->advance(100ms);
            return bloc->isIdle();
        }));
        test::settle();
    }

    QList<Kind> kinds() {
        QList<Kind> emitted;
        for (const auto& state : states)
            emitted.append(state.kind());
        states.clear();
        return emitted;
    }

    std::optional<ValueMap> checkEvent() const {
        // Returns the parameters of the first check event, or no value if the holder reported
        // none.
        for (const auto& event : container.analytics->events) {
            if (event.name == QLatin1String("check_ticket_numbers"))
                return event.parameters;
        }
        return std::nullopt;
    }

    test::LotteryContainer container;
    std::shared_ptr<LotteryFormScreenBloc> bloc;
    QList<LotteryFormScreenState> states;
    const DateTime today = DateTime::local(2026, 1, 15);
};

TEST_F(LotteryFormScreenBlocTest, AQuickAnswerKeepsTheLoaderThreeSecondsBeforeTheAdStep) {
    container.lookup->answer = winning;
    container.lookup->answerAfter = 1s;
    open(ticketOn(today));
    // The press time is taken before the check so the ad request time can be measured against it.
    const DateTime pressed = container.clock->now();
    add(LotteryFormCheckTicket{});

    EXPECT_EQ(kinds(), (QList<Kind>{Kind::loading, Kind::redirectResult}));
    ASSERT_EQ(container.ads->loads.size(), 1);
    const auto& load = container.ads->loads.first();
    EXPECT_EQ(load.type, AdType::interstitial);
    EXPECT_EQ(load.source, InterstitialAdSource::checked_lottery);
    // The lookup answers after 1 s, yet the interstitial is asked for no sooner than 3000 ms after
    // the press. This shows the loader is held for the full time, not only for as long as the
    // lookup runs.
    EXPECT_GE(load.at.millisecondsSinceEpoch() - pressed.millisecondsSinceEpoch(), 3000);
    EXPECT_EQ(bloc->state().winningRow(), winning);
    EXPECT_EQ(container.lookup->asked, QList<LotteryTicket>{ticketOn(today)});
}

TEST_F(LotteryFormScreenBlocTest, TheDecisionAndItsEvent) {
    struct Case {
        const char* name;
        LotteryTicket ticket;
        LotteryTicketRow answer;
        Kind kind;
        const char* result;
    };
    // A same-day ticket with an empty answer means the numbers are not out yet. A ticket two days
    // ahead is treated the same way. A ticket from a minute before the previous midnight with an
    // empty answer ends as no draw on that date.
    const QList<Case> cases{
        {"two numbers and the special ball", ticketOn(today), winning, Kind::redirectResult, "Winner"},
        {"nothing matches", ticketOn(today, {LotteryTicketRow({1, 2, 3, 4, 6}, 9), LotteryTicketRow({7, 9, 10, 11, 13}, 1)}),
         winning, Kind::redirectResult, "Not awarded"},
        {"no numbers yet today", ticketOn(today), {}, Kind::noDrawYetError, "No result yet"},
        {"a draw still to come", ticketOn(DateTime::local(2026, 1, 17)), {}, Kind::noDrawYetError, "No result yet"},
        {"no draw yesterday", ticketOn(DateTime::local(2026, 1, 14, 23, 59)), {}, Kind::noDrawOnDateError, "No draw"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Clearing per case lets checkEvent find this case's event rather than an earlier one.
        // Each holder is closed at the end of its round.
        container.analytics->events.clear();
        container.lookup->answer = each.answer;
        open(each.ticket);
        add(LotteryFormCheckTicket{});
        EXPECT_EQ(kinds(), (QList<Kind>{Kind::loading, each.kind}));
        EXPECT_EQ(bloc->state().ticket(), each.ticket);
        // The event carries the game's display name, the row count as qint64 and the result text.
        EXPECT_EQ(checkEvent(), (ValueMap{{"lottery_game", "Mega Millions"},
                                          {"number_of_rows", static_cast<qint64>(each.ticket.rows().size())},
                                          {"lottery_result", QString::fromLatin1(each.result)}}));
        bloc->close();
    }
}

TEST_F(LotteryFormScreenBlocTest, LookupFailuresEndInTheirErrorsAndAFailingAdStillShowsTheResult) {
    open(ticketOn(today));
    container.lookup->failure = std::make_exception_ptr(LotteryTicketQuotaExceededError());
    add(LotteryFormCheckTicket{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::loading, Kind::hardQuotaExceededError}));

    // The lookup logged the failure behind its error already: one failure, one line.
    container.lookup->failure = std::make_exception_ptr(LotteryTicketUnknownError());
    add(LotteryFormCheckTicket{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::loading, Kind::unknownError}));
    // The unknown error was logged by the lookup itself, so the holder adds no line. No failed
    // check reaches the ad step either.
    EXPECT_TRUE(container.errorLog->errors.isEmpty());
    EXPECT_TRUE(container.ads->loads.isEmpty());

    // Offline, then the retry of the no-connection dialog repeats the whole check.
    container.lookup->failure = std::make_exception_ptr(NoInternetConnectionError());
    add(LotteryFormCheckTicket{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::loading, Kind::noInternetError}));
    EXPECT_TRUE(container.errorLog->errors.isEmpty());
    container.lookup->failure = nullptr;
    container.lookup->answer = winning;
    container.ads->fails = true;
    // Each check calls the lookup again, so this fourth check brings the asked count to four. The
    // failing ad is the only logged error, and the result is still shown.
    add(LotteryFormCheckTicket{});
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::loading, Kind::redirectResult}));
    EXPECT_EQ(container.lookup->asked.size(), 4);
    ASSERT_EQ(container.errorLog->errors.size(), 1);
    EXPECT_TRUE(container.errorLog->errors.last().contains(QStringLiteral("the ad network failed")));
    ASSERT_TRUE(checkEvent());
    EXPECT_EQ(checkEvent()->value(QStringLiteral("lottery_result")), Value(QStringLiteral("Winner")));
}

TEST_F(LotteryFormScreenBlocTest, AFormClosedDuringTheCheckFinishesItQuietly) {
    container.lookup->answer = winning;
    container.lookup->answerAfter = 1s;
    open(ticketOn(today));
    // The event is added directly, without add(), so the test stays inside the 1 s lookup while
    // the form is closed.
    bloc->add(LotteryFormCheckTicket{});
    test::settle();
    EXPECT_EQ(kinds(), QList<Kind>{Kind::loading});
    bloc->close();
    // The weak pointer shows the running check keeps the holder alive after the test drops its
    // last reference. The wait then advances time until the holder is finally released.
    const std::weak_ptr<LotteryFormScreenBloc> held = bloc;
    bloc.reset();
    EXPECT_FALSE(held.expired());
    ASSERT_TRUE(test::waitUntil([&] {
        if (container.clock->pendingDelays() > 0)
            container.clock->advance(100ms);
        return held.expired();
    }));
    // After the close no state is emitted, yet the check still finishes and reports its event.
    EXPECT_TRUE(states.isEmpty());
    ASSERT_TRUE(checkEvent());
    EXPECT_EQ(checkEvent()->value(QStringLiteral("lottery_result")), Value(QStringLiteral("Winner")));
}

TEST_F(LotteryFormScreenBlocTest, EditsReachTheTicketAndTheRowEditor) {
    open(ticketOn(today));
    RecordingEditor editor;
    bloc->rowsController()->attach(&editor);
    // Changing type and draw date emits loaded and passes the new type on to the editor.
    add(LotteryFormUpdateTicket{.type = LotteryTicketType::powerball, .drawDate = DateTime::local(2025, 12, 24)});
    EXPECT_EQ(kinds(), QList<Kind>{Kind::loaded});
    EXPECT_EQ(bloc->ticket().type(), LotteryTicketType::powerball);
    EXPECT_EQ(bloc->ticket().drawDate(), DateTime::local(2025, 12, 24));
    EXPECT_EQ(editor.types, QList<LotteryTicketType>{LotteryTicketType::powerball});

    add(LotteryFormAddRow{});
    add(LotteryFormDeleteLastRow{});
    // Adding a row hands the editor six empty entries. Adding and deleting rows emit no state.
    EXPECT_EQ(editor.added, QList<Numbers>{Numbers(6)});
    EXPECT_EQ(editor.removed, 1);
    EXPECT_TRUE(kinds().isEmpty());

    // The editor's rows come back as the ticket's rows, the sixth entry as the special ball.
    bloc->rowsController()->report({Numbers{1, 2, std::nullopt, 4, 5, 6}, Numbers(6)});
    test::settle();
    EXPECT_EQ(kinds(), QList<Kind>{Kind::loaded});
    EXPECT_EQ(bloc->ticket().rows(), (QList<LotteryTicketRow>{LotteryTicketRow({1, 2, std::nullopt, 4, 5}, 6),
                                                              LotteryTicketRow(Numbers(5), std::nullopt)}));
    bloc->rowsController()->detach(&editor);
    // Once detached, the editor receives no further rows.
    add(LotteryFormAddRow{});
    EXPECT_EQ(editor.added.size(), 1);
}

}  // namespace
