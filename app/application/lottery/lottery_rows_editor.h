#pragma once

#include "domain/lottery/lottery_ticket_type.h"

#include <QList>

#include <optional>

// The row editor on screen, as the form's state holder reaches it through LotteryRowsController.
class LotteryRowsEditor {
public:
    virtual ~LotteryRowsEditor() = default;

    // Six entries: five numbers, then the special ball.
    virtual void addRow(QList<std::optional<int>> values) = 0;
    virtual void removeLastRow() = 0;
    virtual void updateLotteryType(LotteryTicketType type) = 0;
};
