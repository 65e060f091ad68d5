/*
 * Runs the lottery number form: ticket edits, row additions and removals, and the check against
 * the backend. Row changes go to the shared rows controller, whose callback comes back as an
 * update event carrying the rows, so the ticket and the emitted loaded state follow the editor. A
 * check emits loading, awaits the winning row, shows an interstitial ad, then chooses between the
 * result screen and the no-draw errors. Lookup failures map to their own error kinds. Analytics
 * and error logging run detached, so no handler waits for them.
 */
#include "application/lottery/lottery_form_screen_bloc.h"

#include "core/async/ensure_min_delay.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "core/time/clock.h"
#include "domain/ads/ad_load_service.h"
#include "domain/ads/full_screen_ad.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/lottery/lottery_ticket_lookup_error.h"
#include "domain/lottery/lottery_ticket_quota_exceeded_error.h"
#include "domain/lottery/no_internet_connection_error.h"
#include "domain/lottery/retrieve_winning_ticket_service.h"

#include <tuple>

namespace {

// Keeps only year, month and day, so tuple comparison orders calendar days and ignores the time.
std::tuple<int, int, int> dayOf(const DateTime& value) {
    return {value.year(), value.month(), value.day()};
}

}  // namespace

LotteryFormScreenBloc::LotteryFormScreenBloc(LotteryTicket ticket)
    : Bloc(LotteryFormScreenState::loaded(ticket)),
      retrieveWinningTicket_(ServiceLocator::instance().get<RetrieveWinningTicketService>()),
      analytics_(ServiceLocator::instance().get<AnalyticsService>()),
      errorLog_(ServiceLocator::instance().get<ErrorLogService>()),
      ads_(ServiceLocator::instance().get<AdLoadService>()),
      ticket_(std::move(ticket)) {
    // Rows the controller reports come back through the event queue as an update of the rows
    // alone.
    rowsController_->setOnRows([this](QList<LotteryTicketRow> rows) { add(LotteryFormUpdateTicket{.rows = rows}); });
}

LotteryFormScreenBloc::~LotteryFormScreenBloc() {
    // The controller may outlive this bloc, so its callback into this object is cleared first.
    rowsController_->setOnRows(nullptr);
}

// The screen may let go of the state holder while an event is handled: it lives until the handler ends.
QCoro::Task<> LotteryFormScreenBloc::onEvent(LotteryFormScreenEvent event) {
    const auto keepAlive = shared_from_this();
    co_await std::visit([this](auto& each) { return on(std::move(each)); }, event);
}

QCoro::Task<> LotteryFormScreenBloc::on(LotteryFormUpdateTicket event) {
    ticket_ = ticket_.copyWith({.type = event.type, .drawDate = event.drawDate, .rows = event.rows});
    // A new type is passed on to the rows controller as well as stored in the ticket.
    if (event.type)
        rowsController_->updateLotteryType(*event.type);
    emit(LotteryFormScreenState::loaded(ticket_));
    co_return;
}

QCoro::Task<> LotteryFormScreenBloc::on(LotteryFormAddRow) {
    rowsController_->addRow(LotteryRowsController::RowValues(6));
    co_return;
}

QCoro::Task<> LotteryFormScreenBloc::on(LotteryFormDeleteLastRow) {
    rowsController_->removeLastRow();
    co_return;
}

QCoro::Task<> LotteryFormScreenBloc::on(LotteryFormCheckTicket) {
    emit(LotteryFormScreenState::loading(ticket_));
    using Kind = LotteryFormScreenState::Kind;
    try {
        // The lookup's errors, whether thrown at once or while awaited, land in the catches below.
        auto lookup = retrieveWinningTicket_->execute(ticket_);
        const LotteryTicketRow winningRow = co_await ensureMinDelay(std::move(lookup));
        // The ad runs after the answer is in and before it is shown; showInterstitial catches its
        // own failures, so none of them reach the catches here.
        co_await showInterstitial();
        decide(winningRow);
    } catch (const LotteryTicketQuotaExceededError&) {
        // Quota and connection errors get their own error kinds and are not logged here.
        emit(LotteryFormScreenState::error(Kind::hardQuotaExceededError, ticket_));
    } catch (const NoInternetConnectionError&) {
        emit(LotteryFormScreenState::error(Kind::noInternetError, ticket_));
    } catch (const LotteryTicketLookupError&) {
        // Logged by the lookup with its cause: once is enough for one failure.
        emit(LotteryFormScreenState::error(Kind::unknownError, ticket_));
    } catch (...) {
        // Only failures of no known kind are logged, then shown as an unknown error.
        logError(std::current_exception());
        emit(LotteryFormScreenState::error(Kind::unknownError, ticket_));
    }
}

// An ad that fails must not cost the user the answer the backend already gave.
QCoro::Task<> LotteryFormScreenBloc::showInterstitial() {
    try {
        const AdLoadRequest request{.source = InterstitialAdSource::checked_lottery};
        const std::shared_ptr<Ad> loaded = co_await ads_->loadAd(AdType::interstitial, request);
        const auto ad = std::dynamic_pointer_cast<FullScreenAd>(loaded);
        if (ad)
            co_await ad->show();
    } catch (...) {
        logError(std::current_exception());
    }
}

void LotteryFormScreenBloc::decide(const LotteryTicketRow& winningRow) {
    using Kind = LotteryFormScreenState::Kind;
    // A valid winning row leads to the result screen whether or not the ticket won; only the
    // analytics label differs.
    if (winningRow.isValid()) {
        logResult(ticket_.isWinningTicket(winningRow) ? QStringLiteral("Winner") : QStringLiteral("Not awarded"));
        emit(LotteryFormScreenState::redirectResult(ticket_, winningRow));
        return;
    }
    // A draw of today or of a day to come has no numbers yet; only a past day without any means no draw.
    if (dayOf(ticket_.drawDate()) >= dayOf(Clock::current().now())) {
        logResult(QStringLiteral("No result yet"));
        emit(LotteryFormScreenState::error(Kind::noDrawYetError, ticket_));
        return;
    }
    logResult(QStringLiteral("No draw"));
    emit(LotteryFormScreenState::error(Kind::noDrawOnDateError, ticket_));
}

void LotteryFormScreenBloc::logResult(const QString& result) {
    // Records the game, the row count and the outcome label without waiting for the call.
    startDetached(analytics_->logEvent(QStringLiteral("check_ticket_numbers"),
                                       ValueMap{{QStringLiteral("lottery_game"), LotteryTicketTypes::analyticsName(ticket_.type())},
                                                {QStringLiteral("number_of_rows"), static_cast<qint64>(ticket_.rows().size())},
                                                {QStringLiteral("lottery_result"), result}}));
}

void LotteryFormScreenBloc::logError(std::exception_ptr error) {
    startDetached(errorLog_->logError(error, StackTrace::current()));
}
