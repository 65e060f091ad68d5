/*
 * Answers the result screen's properties from one stored LotteryResultScreenParams. setParams()
 * replaces it and emits paramsChanged, and each getter recomputes from it when read. winner()
 * chooses between the title and picture pairs. The two row sources give the row editor the ticket
 * checked against the winning row, and the winning row alone as a one-row ticket. Both actions go
 * through the app router.
 */
#include "ui/lottery/lottery_result_screen_view_model.h"

#include "resources/l10n/s.h"
#include "ui/lottery/lottery_rows_source.h"
#include "ui/lottery/lottery_texts.h"
#include "ui/shell/app_router.h"
#include "ui/utilities/brightness_aware_asset_image.h"

void LotteryResultScreenViewModel::setParams(const QVariant& params) {
    // A variant of another type keeps the current params and sends no signal.
    if (!params.canConvert<LotteryResultScreenParams>())
        return;
    params_ = params.value<LotteryResultScreenParams>();
    Q_EMIT paramsChanged();
}

bool LotteryResultScreenViewModel::winner() const {
    return params_.ticket.isWinningTicket(params_.winningRow);
}

QString LotteryResultScreenViewModel::title() const {
    return winner() ? S::current()->lotteryWinningTitle() : S::current()->lotteryTitleNotAwarded();
}

QString LotteryResultScreenViewModel::image() const {
    const QString path = winner() ? BrightnessAwareAssetImage::withDarkMode(QStringLiteral("ticketAwarded.png"),
                                                                            QStringLiteral("ticketAwardedDark.png"))
                                  : BrightnessAwareAssetImage::withDarkMode(QStringLiteral("ticketNotAwarded.png"),
                                                                            QStringLiteral("ticketNotAwardedDark.png"));
    // The light or dark file name chosen above is joined to the resource folder.
    return QStringLiteral("qrc:/assets/images/") + path;
}

QString LotteryResultScreenViewModel::gameText() const {
    return LotteryTicketTypes::displayText(params_.ticket.type());
}

QString LotteryResultScreenViewModel::dateText() const {
    return LotteryTexts::drawDate(params_.ticket.drawDate());
}

// Not editable and with no controller, so the editor reports nothing back and only highlights
// fields against the winning row.
QVariant LotteryResultScreenViewModel::ticketRows() const {
    return QVariant::fromValue(
        LotteryRowsSource{.ticket = params_.ticket, .winningRow = params_.winningRow, .showLetters = true});
}

QVariant LotteryResultScreenViewModel::winningRows() const {
    // The drawn numbers reuse the ticket with its rows swapped for the winning row, so type and
    // date stay the ticket's. Because the row is checked against itself, every filled field is
    // highlighted.
    const LotteryTicket drawn = params_.ticket.copyWith({.rows = QList<LotteryTicketRow>{params_.winningRow}});
    return QVariant::fromValue(LotteryRowsSource{.ticket = drawn, .winningRow = params_.winningRow, .showLetters = false});
}

void LotteryResultScreenViewModel::scanAnother() {
    // Pops this screen from the router.
    AppRouter::instance().pop();
}

void LotteryResultScreenViewModel::openPrizesOdds() {
    // Opens the prizes page as a child of the current location, e.g. "/x" becomes
    // "/x/lottery-prizes-odds".
    AppRouter::instance().open(AppRouter::instance().location() + QStringLiteral("/lottery-prizes-odds"), true);
}
