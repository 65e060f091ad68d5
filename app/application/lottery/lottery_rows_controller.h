#pragma once

#include "domain/lottery/lottery_ticket_row.h"
#include "domain/lottery/lottery_ticket_type.h"

#include <QList>

#include <functional>
#include <optional>

class LotteryRowsEditor;

// The link between the form's state holder and the row editor on screen: orders go to the editor
// while one is attached and are dropped otherwise; the editor's rows come back through `report`.
class LotteryRowsController {
public:
    using RowValues = QList<std::optional<int>>;

    void attach(LotteryRowsEditor* editor) { editor_ = editor; }
    // Only the attached editor detaches itself.
    void detach(LotteryRowsEditor* editor);

    void addRow(RowValues values);
    void removeLastRow();
    void updateLotteryType(LotteryTicketType type);

    void setOnRows(std::function<void(QList<LotteryTicketRow>)> onRows) { onRows_ = std::move(onRows); }
    // The editor's rows, six entries each: the first five are the numbers, the sixth the special ball.
    void report(const QList<RowValues>& rows) const;

    static LotteryTicketRow ticketRow(const RowValues& values);

private:
    LotteryRowsEditor* editor_ = nullptr;
    std::function<void(QList<LotteryTicketRow>)> onRows_;
};
