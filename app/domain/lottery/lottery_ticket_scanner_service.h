#pragma once

#include "domain/lottery/lottery_ticket.h"

#include <QCoro/QCoroTask>

#include <optional>

// Reads a ticket from a photo.
class LotteryTicketScannerService {
public:
    virtual ~LotteryTicketScannerService() = default;

    // The ticket, or none when no usable ticket was found or anything failed. Throws only
    // FeatureUnavailable, when text recognition's library cannot be opened, and
    // UnreadableTicketPicture, when the file holds no picture the app reads.
    virtual QCoro::Task<std::optional<LotteryTicket>> scanLotteryTicket(QString imagePath) = 0;
};
