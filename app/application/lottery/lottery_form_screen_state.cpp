/*
 * Builds and prints the form's states. Every constructed state takes the next number from one
 * process-wide counter, and equality compares only that number, so two states with the same kind
 * and ticket still count as different. The named factories in the header all go through the
 * private constructor, and redirectResult adds the winning row after construction.
 */
#include "application/lottery/lottery_form_screen_state.h"

namespace {

quint64 nextSerial() {
    // Starts at 0, so the first state built gets serial 1; the counter is shared by every state in
    // the process.
    static quint64 serial = 0;
    return ++serial;
}

const char* nameOf(LotteryFormScreenState::Kind kind) {
    using Kind = LotteryFormScreenState::Kind;
    switch (kind) {
    case Kind::loaded:
        return "LotteryFormScreenLoaded";
    case Kind::loading:
        return "LotteryFormScreenLoading";
    case Kind::redirectResult:
        return "LotteryFormRedirectResult";
    case Kind::unknownError:
        return "LotteryFormUnknownError";
    case Kind::noInternetError:
        return "LotteryFormNoInternetError";
    case Kind::hardQuotaExceededError:
        return "LotteryFormHardQuotaExceededError";
    case Kind::noDrawOnDateError:
        return "LotteryFormNoDrawOnDateError";
    case Kind::noDrawYetError:
        return "LotteryFormNoDrawYetError";
    }
    // Reached only for a value outside the listed kinds, which then prints with an empty name.
    return "";
}

}  // namespace

LotteryFormScreenState::LotteryFormScreenState(Kind kind, LotteryTicket ticket)
    : kind_(kind), ticket_(std::move(ticket)), serial_(nextSerial()) {}

LotteryFormScreenState LotteryFormScreenState::redirectResult(LotteryTicket ticket, LotteryTicketRow winningRow) {
    LotteryFormScreenState state(Kind::redirectResult, std::move(ticket));
    state.winningRow_ = std::move(winningRow);
    return state;
}

QString LotteryFormScreenState::toString() const {
    QString text = QString::fromLatin1(nameOf(kind_)) + QStringLiteral("(") + ticket_.toString();
    if (winningRow_)
        text += QStringLiteral(", ") + winningRow_->toString();
    return text + QStringLiteral(")");
}
