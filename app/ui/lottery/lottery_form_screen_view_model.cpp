/*
 * Drives the number-entry form from its params. The first valid params create a form bloc seeded
 * with their ticket, and from then on the game, date, rows and button states are read from the
 * bloc's ticket. The date wheels are bounded from 1 January 1992 up to today as read from the app
 * clock. Edits and the check become bloc events, each guarded so nothing is sent before the bloc
 * exists or when the action is not allowed. Bloc states become the lottery loader, navigation to
 * the result or exception page, or error signals.
 */
#include "ui/lottery/lottery_form_screen_view_model.h"

#include "application/lottery/lottery_form_screen_bloc.h"
#include "core/di/service_locator.h"
#include "core/time/clock.h"
#include "resources/l10n/s.h"
#include "ui/lottery/lottery_exception_screen_params.h"
#include "ui/lottery/lottery_result_screen_params.h"
#include "ui/lottery/lottery_rows_source.h"
#include "ui/lottery/lottery_texts.h"
#include "ui/shell/app_router.h"
#include "ui/widgets/common_loading_overlay.h"

#include <QDate>

#include <algorithm>

namespace {

const QString resultLocation = QStringLiteral("/lottery-camera/lottery-result-screen");
const QString exceptionLocation = QStringLiteral("/lottery-camera/lottery-exception-screen");

// All upper bounds of the date wheels come from this app-clock date.
QDate today() {
    const DateTime now = Clock::current().now();
    return QDate(now.year(), now.month(), now.day());
}

}  // namespace

LotteryFormScreenViewModel::LotteryFormScreenViewModel(QObject* parent) : QObject(parent) {}

LotteryFormScreenViewModel::~LotteryFormScreenViewModel() {
    // The bloc exists only after setParams, so a form that never got params has nothing to close.
    if (bloc_)
        bloc_->close();
}

void LotteryFormScreenViewModel::setParams(const QVariant& params) {
    // Params are taken only once. Once the bloc exists, later params are ignored, as are values of
    // any other type.
    if (bloc_ || !params.canConvert<LotteryFormScreenParams>())
        return;
    params_ = params.value<LotteryFormScreenParams>();
    bloc_ = ServiceLocator::instance().getWithParam<LotteryFormScreenBloc, LotteryTicket>(params_.ticket);
    connect(bloc_.get(), &StateHolder::stateChanged, this, &LotteryFormScreenViewModel::onState);
    Q_EMIT paramsChanged();
    Q_EMIT stateChanged();
}

const LotteryTicket& LotteryFormScreenViewModel::ticket() const {
    // Before params arrive, reads fall back to params_' ticket, which defaults to the empty
    // ticket.
    return bloc_ ? bloc_->ticket() : params_.ticket;
}

QString LotteryFormScreenViewModel::heading() const {
    return params_.isManualEntry ? S::current()->lotteryTitleManually() : S::current()->titleCheckLottery();
}

QVariant LotteryFormScreenViewModel::rowsSource() const {
    // The source carries the initial ticket from params together with the bloc's rows controller.
    // Later row edits go through that controller, not through this property.
    if (!bloc_)
        return {};
    return QVariant::fromValue(LotteryRowsSource{.ticket = params_.ticket,
                                                 .winningRow = std::nullopt,
                                                 .controller = bloc_->rowsController(),
                                                 .editable = true,
                                                 .showLetters = true});
}

QString LotteryFormScreenViewModel::gameText() const {
    return LotteryTicketTypes::displayText(ticket().type());
}

QString LotteryFormScreenViewModel::dateText() const {
    return LotteryTexts::drawDate(ticket().drawDate());
}

int LotteryFormScreenViewModel::rowCount() const {
    return static_cast<int>(ticket().rows().size());
}

bool LotteryFormScreenViewModel::checkEnabled() const {
    return ticket().isValid();
}

QVariantList LotteryFormScreenViewModel::games() const {
    QVariantList list;
    // The order matters because chooseGame maps index 0 to Megamillions and 1 to Powerball.
    for (const LotteryTicketType type : {LotteryTicketType::megamillions, LotteryTicketType::powerball}) {
        list.append(QVariantMap{{QStringLiteral("label"), LotteryTicketTypes::displayText(type)},
                                {QStringLiteral("selected"), type == ticket().type()}});
    }
    return list;
}

QVariantMap LotteryFormScreenViewModel::pickerStart() const {
    const DateTime& drawDate = ticket().drawDate();
    // A draw date in 1990 starts the wheels at firstYear's 1 January, and a future draw date
    // starts them at today.
    const QDate start = std::clamp(QDate(drawDate.year(), drawDate.month(), drawDate.day()), QDate(firstYear(), 1, 1), today());
    return {{QStringLiteral("year"), start.year()}, {QStringLiteral("month"), start.month()}, {QStringLiteral("day"), start.day()}};
}

int LotteryFormScreenViewModel::lastYear() const {
    return today().year();
}

QStringList LotteryFormScreenViewModel::dateWheels() const {
    return LotteryTexts::drawDateWheels();
}

int LotteryFormScreenViewModel::monthsIn(int year) const {
    // Any year from the current one onward stops at the current month number, for example 6 in
    // June, while earlier years have 12.
    return year >= today().year() ? today().month() : 12;
}

int LotteryFormScreenViewModel::daysIn(int year, int month) const {
    // From the current year and month onward, the days stop at today's day number, for example 15
    // on the 15th. The month is clamped to 1–12 before building the QDate.
    if (year >= today().year() && month >= today().month())
        return today().day();
    return QDate(year, std::clamp(month, 1, 12), 1).daysInMonth();
}

void LotteryFormScreenViewModel::chooseGame(int index) {
    // Only the two indices that games lists are accepted, and the update sets nothing but the
    // type.
    if (!bloc_ || index < 0 || index > 1)
        return;
    bloc_->add(LotteryFormUpdateTicket{.type = index == 0 ? LotteryTicketType::megamillions : LotteryTicketType::powerball});
}

void LotteryFormScreenViewModel::chooseDate(int year, int month, int day) {
    if (!bloc_)
        return;
    // The day is first cut to the month's length, so 31 in a leap February becomes 29. The whole
    // date is then clamped between 1 January of firstYear and today.
    const QDate picked = std::clamp(QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth())),
                                    QDate(firstYear(), 1, 1), today());
    bloc_->add(LotteryFormUpdateTicket{.drawDate = DateTime::local(picked.year(), picked.month(), picked.day())});
}

void LotteryFormScreenViewModel::addRow() {
    // The row limits are checked here as well as through the bound button states.
    if (bloc_ && canAddRow())
        bloc_->add(LotteryFormAddRow{});
}

void LotteryFormScreenViewModel::removeRow() {
    if (bloc_ && canRemoveRow())
        bloc_->add(LotteryFormDeleteLastRow{});
}

void LotteryFormScreenViewModel::check() {
    if (bloc_ && checkEnabled())
        bloc_->add(LotteryFormCheckTicket{});
}

void LotteryFormScreenViewModel::close() {
    AppRouter::instance().pop();
}

void LotteryFormScreenViewModel::openPrizesOdds() {
    // The odds page's path is the current location with a segment appended.
    AppRouter::instance().open(AppRouter::instance().location() + QStringLiteral("/lottery-prizes-odds"), true);
}

void LotteryFormScreenViewModel::onState() {
    using Kind = LotteryFormScreenState::Kind;
    const LotteryFormScreenState state = bloc_->state();
    Q_EMIT stateChanged();
    // A loaded state only refreshes bindings. Every other state first force-hides any loader
    // before acting.
    if (state.kind() == Kind::loaded)
        return;
    auto& overlay = CommonLoadingOverlay::instance();
    overlay.hideForced();
    switch (state.kind()) {
    case Kind::loaded:
        break;
    case Kind::loading:
        overlay.showLotteryLoad();
        break;
    case Kind::redirectResult:
        // A redirectResult state must carry a winning row, because it is dereferenced here.
        AppRouter::instance().go(resultLocation, QVariant::fromValue(LotteryResultScreenParams{
                                                     .ticket = state.ticket(), .winningRow = *state.winningRow()}));
        break;
    case Kind::noDrawOnDateError:
        AppRouter::instance().go(exceptionLocation,
                                 QVariant::fromValue(LotteryExceptionScreenParams{
                                     .type = LotteryExceptionType::noDrawOnDate, .ticket = state.ticket()}));
        break;
    case Kind::noDrawYetError:
        AppRouter::instance().go(exceptionLocation,
                                 QVariant::fromValue(LotteryExceptionScreenParams{
                                     .type = LotteryExceptionType::noResultsYet, .ticket = state.ticket()}));
        break;
    case Kind::unknownError:
        // The error kinds leave the page in place and only signal the view to show a dialog.
        Q_EMIT unknownErrorRequested();
        break;
    case Kind::hardQuotaExceededError:
        Q_EMIT quotaExceededRequested();
        break;
    case Kind::noInternetError:
        Q_EMIT noConnectionRequested();
        break;
    }
}
