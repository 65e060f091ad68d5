/*
 * Forwards row orders to the attached editor and drops them when none is attached; the editor's
 * raw rows come back as ticket rows through the onRows_ callback.
 */
#include "application/lottery/lottery_rows_controller.h"

#include "application/lottery/lottery_rows_editor.h"

void LotteryRowsController::detach(LotteryRowsEditor* editor) {
    if (editor_ == editor)
        editor_ = nullptr;
}

void LotteryRowsController::addRow(RowValues values) {
    if (editor_)
        editor_->addRow(std::move(values));
}

void LotteryRowsController::removeLastRow() {
    if (editor_)
        editor_->removeLastRow();
}

void LotteryRowsController::updateLotteryType(LotteryTicketType type) {
    if (editor_)
        editor_->updateLotteryType(type);
}

void LotteryRowsController::report(const QList<RowValues>& rows) const {
    if (!onRows_)
        return;
    QList<LotteryTicketRow> ticketRows;
    for (const RowValues& values : rows)
        ticketRows.append(ticketRow(values));
    onRows_(ticketRows);
}

LotteryTicketRow LotteryRowsController::ticketRow(const RowValues& values) {
    // Trims or pads to five numbers: a row of three values keeps those three, adds two empty
    // slots, and has no special ball, since value(5) gives an empty optional when index 5 is
    // absent.
    RowValues numbers = values.mid(0, 5);
    while (numbers.size() < 5)
        numbers.append(std::nullopt);
    return LotteryTicketRow(numbers, values.value(5));
}
