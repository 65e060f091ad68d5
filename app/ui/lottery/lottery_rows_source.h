#pragma once

#include "domain/lottery/lottery_ticket.h"

#include <QMetaType>

#include <memory>
#include <optional>

class LotteryRowsController;

// What a row editor starts from: the ticket's rows, the winning row to highlight against (result
// screen), the form's controller (form only), and whether it edits and shows row letters.
struct LotteryRowsSource {
    LotteryTicket ticket = LotteryTicket::empty();
    std::optional<LotteryTicketRow> winningRow = std::nullopt;
    std::shared_ptr<LotteryRowsController> controller = nullptr;
    bool editable = false;
    bool showLetters = true;
};

Q_DECLARE_METATYPE(LotteryRowsSource)
