/*
 * Derives the exception page's texts from its params. The exception type picks the title, text,
 * subtitle and primary button label, and the optional ticket fills the game and date box.
 * setParams ignores values of any other type. The buttons either pop back or send the user to an
 * empty manual-entry form.
 */
#include "ui/lottery/lottery_exception_screen_view_model.h"

#include "resources/l10n/s.h"
#include "ui/lottery/lottery_form_screen_params.h"
#include "ui/lottery/lottery_texts.h"
#include "ui/shell/app_router.h"

void LotteryExceptionScreenViewModel::setParams(const QVariant& params) {
    // A value of another type leaves the current params in place and emits nothing.
    if (!params.canConvert<LotteryExceptionScreenParams>())
        return;
    params_ = params.value<LotteryExceptionScreenParams>();
    Q_EMIT paramsChanged();
}

QString LotteryExceptionScreenViewModel::title() const {
    switch (params_.type) {
    case LotteryExceptionType::ticketNotFound:
        return S::current()->lotteryTitleNotFound();
    case LotteryExceptionType::noDrawOnDate:
        return S::current()->lotteryTitleNoDraw();
    case LotteryExceptionType::noResultsYet:
        return S::current()->lotteryTitleDate();
    }
    // This is reached only for a type value outside the three cases, and gives an empty title.
    return {};
}

QString LotteryExceptionScreenViewModel::text() const {
    return notFound() ? S::current()->lotteryTextNotFound() : QString();
}

QString LotteryExceptionScreenViewModel::subtitle() const {
    return params_.type == LotteryExceptionType::noResultsYet ? S::current()->lotterySubtitleDate() : QString();
}

QString LotteryExceptionScreenViewModel::gameText() const {
    // Without a ticket, the box shows the Megamillions name.
    return LotteryTicketTypes::displayText(params_.ticket ? params_.ticket->type() : LotteryTicketType::megamillions);
}

QString LotteryExceptionScreenViewModel::dateText() const {
    // "--" fills the date when there is no ticket.
    return params_.ticket ? LotteryTexts::drawDate(params_.ticket->drawDate()) : QStringLiteral("--");
}

QString LotteryExceptionScreenViewModel::primaryLabel() const {
    return notFound() ? S::current()->lotteryButtonTryAgain() : S::current()->lotteryButtonScanAnother();
}

void LotteryExceptionScreenViewModel::primary() {
    AppRouter::instance().pop();
}

void LotteryExceptionScreenViewModel::enterManually() {
    // Because isManualEntry is set, the form's heading is the manual-entry title.
    AppRouter::instance().go(QStringLiteral("/lottery-camera/lottery-form-screen"),
                             QVariant::fromValue(LotteryFormScreenParams{.ticket = LotteryTicket::empty(), .isManualEntry = true}));
}
