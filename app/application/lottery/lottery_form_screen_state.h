#pragma once

#include "domain/lottery/lottery_ticket.h"

#include <QString>

#include <optional>

// One state of the number-entry form; every state carries the current ticket. Each emitted state
// is new, so that the screen sees every one of them, even one like the state before.
class LotteryFormScreenState {
public:
    enum class Kind {
        loaded,
        loading,
        redirectResult,
        unknownError,
        noInternetError,
        hardQuotaExceededError,
        noDrawOnDateError,
        noDrawYetError,
    };

    static LotteryFormScreenState loaded(LotteryTicket ticket) { return {Kind::loaded, std::move(ticket)}; }
    static LotteryFormScreenState loading(LotteryTicket ticket) { return {Kind::loading, std::move(ticket)}; }
    static LotteryFormScreenState redirectResult(LotteryTicket ticket, LotteryTicketRow winningRow);
    static LotteryFormScreenState error(Kind kind, LotteryTicket ticket) { return {kind, std::move(ticket)}; }

    Kind kind() const { return kind_; }
    const LotteryTicket& ticket() const { return ticket_; }
    // Only with redirectResult.
    const std::optional<LotteryTicketRow>& winningRow() const { return winningRow_; }

    QString toString() const;
    bool operator==(const LotteryFormScreenState& other) const { return serial_ == other.serial_; }

private:
    LotteryFormScreenState(Kind kind, LotteryTicket ticket);

    Kind kind_;
    LotteryTicket ticket_;
    std::optional<LotteryTicketRow> winningRow_;
    quint64 serial_;
};
