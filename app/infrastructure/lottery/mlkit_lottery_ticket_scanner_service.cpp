/*
 * Turns a picture into a ticket. A fresh recognizer reads text blocks, which are rebuilt into
 * visual lines and read into a ticket from an empty start. Only a ticket passing isOcrMinimumValid
 * is returned; any other outcome answers none.
 */
#include "infrastructure/lottery/mlkit_lottery_ticket_scanner_service.h"

#include "core/errors/stack_trace.h"
#include "core/plugins/feature_library.h"
#include "domain/analytics/error_log_service.h"
#include "domain/lottery/unreadable_ticket_picture.h"
#include "domain/lottery/text_recognizer.h"
#include "infrastructure/lottery/ticket_text_reader.h"
#include "infrastructure/lottery/ticket_visual_lines.h"

MlKitLotteryTicketScannerService::MlKitLotteryTicketScannerService(RecognizerFactory makeRecognizer,
                                                                   std::shared_ptr<ErrorLogService> errorLog)
    : makeRecognizer_(std::move(makeRecognizer)), errorLog_(std::move(errorLog)) {}

QCoro::Task<std::optional<LotteryTicket>> MlKitLotteryTicketScannerService::scanLotteryTicket(QString imagePath) {
    const auto errorLog = errorLog_;
    std::optional<LotteryTicket> result;
    std::unique_ptr<TextRecognizer> recognizer;
    try {
        // The recognizer is created inside the try, so a failing factory is also logged, unless it
        // throws one of the two exceptions passed on.
        recognizer = makeRecognizer_();
        const LotteryTicket start = LotteryTicket::empty();
        const QList<RecognizedTextBlock> blocks = co_await recognizer->processImage(imagePath);
        const LotteryTicket ticket = readTicketText(ticketVisualLines(blocks), start);
        if (ticket.isOcrMinimumValid())
            result = ticket;
    } catch (const FeatureUnavailable&) {
        throw;
    } catch (const UnreadableTicketPicture&) {
        throw;
    } catch (...) {
        auto logged = errorLog->logError(std::current_exception(), StackTrace::current());
    }
    // Releasing the recognizer here ends it before the result is returned, also after a logged
    // failure.
    recognizer.reset();
    co_return result;
}
