#pragma once

#include "application/lottery/lottery_form_screen_event.h"
#include "application/lottery/lottery_form_screen_state.h"
#include "application/lottery/lottery_rows_controller.h"
#include "application/state/bloc.h"

#include <exception>
#include <memory>

class AdLoadService;
class AnalyticsService;
class ErrorLogService;
class RetrieveWinningTicketService;

// The number-entry form's rules: edits of the ticket, rows added and removed through the row
// editor, and the check that ends in the result, the exception screen or an error.
class LotteryFormScreenBloc : public Bloc<LotteryFormScreenEvent, LotteryFormScreenState>,
                              public std::enable_shared_from_this<LotteryFormScreenBloc> {
    Q_OBJECT
public:
    // Takes its collaborators from the container.
    explicit LotteryFormScreenBloc(LotteryTicket ticket);
    ~LotteryFormScreenBloc() override;

    const LotteryTicket& ticket() const { return ticket_; }
    // Shared with the row editor, which may outlive the state holder by a moment.
    const std::shared_ptr<LotteryRowsController>& rowsController() const { return rowsController_; }

protected:
    QCoro::Task<> onEvent(LotteryFormScreenEvent event) override;

private:
    QCoro::Task<> on(LotteryFormUpdateTicket event);
    QCoro::Task<> on(LotteryFormAddRow);
    QCoro::Task<> on(LotteryFormDeleteLastRow);
    QCoro::Task<> on(LotteryFormCheckTicket);

    QCoro::Task<> showInterstitial();
    void decide(const LotteryTicketRow& winningRow);
    void logResult(const QString& result);
    void logError(std::exception_ptr error);

    std::shared_ptr<RetrieveWinningTicketService> retrieveWinningTicket_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<AdLoadService> ads_;
    LotteryTicket ticket_;
    std::shared_ptr<LotteryRowsController> rowsController_ = std::make_shared<LotteryRowsController>();
};
