#pragma once

#include "domain/lottery/lottery_ticket_scanner_service.h"

#include <functional>
#include <memory>

class ErrorLogService;
class TextRecognizer;

// Reads a ticket by on-device text recognition: rebuilds the printed lines, takes the game and
// the latest date from them, repairs misread digits and reads the rows. Logs any failure and
// answers none, but for a missing text recognition library and a file that holds no picture it
// reads, which it passes on: the user is told of either.
class MlKitLotteryTicketScannerService : public LotteryTicketScannerService {
public:
    using RecognizerFactory = std::function<std::unique_ptr<TextRecognizer>()>;

    MlKitLotteryTicketScannerService(RecognizerFactory makeRecognizer, std::shared_ptr<ErrorLogService> errorLog);

    QCoro::Task<std::optional<LotteryTicket>> scanLotteryTicket(QString imagePath) override;

private:
    RecognizerFactory makeRecognizer_;
    std::shared_ptr<ErrorLogService> errorLog_;
};
