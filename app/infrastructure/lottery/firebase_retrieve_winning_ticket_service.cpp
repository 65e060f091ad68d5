/*
 * Looks up a lottery ticket's winning row through a backend function and turns the answer into a
 * LotteryTicketRow. execute checks connectivity first and then runs lookUp. Any failure from the
 * call or the parsing is logged once and then mapped: backend function exceptions by their code,
 * everything else to LotteryTicketUnknownError. Parsing checks each layer of the answer and throws
 * MalformedWinningRowAnswer on a wrong kind or an out-of-range number.
 */
#include "infrastructure/lottery/firebase_retrieve_winning_ticket_service.h"

#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"
#include "domain/backend/firebase_functions_exception.h"
#include "domain/backend/function_service.h"
#include "domain/connectivity/connectivity_checker_service.h"
#include "domain/lottery/lottery_ticket.h"
#include "domain/lottery/lottery_ticket_api_connection_error.h"
#include "domain/lottery/lottery_ticket_invalid_arguments_error.h"
#include "domain/lottery/lottery_ticket_quota_exceeded_error.h"
#include "domain/lottery/lottery_ticket_unauthenticated_error.h"
#include "domain/lottery/lottery_ticket_unknown_error.h"
#include "domain/lottery/malformed_winning_row_answer.h"
#include "domain/lottery/no_internet_connection_error.h"
#include "domain/preferences/anonymous_installation_id.h"

namespace {

// Throws with `what` and the kind actually found when the value is not a map.
const ValueMap& mapOf(const Value& value, const char* what) {
    if (!value.isMap())
        throw MalformedWinningRowAnswer(QStringLiteral("%1 is %2").arg(QLatin1String(what), Value::kindName(value.kind())));
    return value.toMap();
}

// A row has five numbers; fewer mean the draw is not known (yet).
constexpr qsizetype maxWinningNumbers = 5;
// What a ticket's field can hold: at most two digits.
constexpr qint64 largestNumber = 99;

// Accepts only integers from 0 to 99. For example, 100 or -1 throws with the range in the message,
// and a string throws naming its kind.
int wholeNumber(const Value& value, const char* what) {
    if (!value.isInt())
        throw MalformedWinningRowAnswer(QStringLiteral("%1 is %2").arg(QLatin1String(what), Value::kindName(value.kind())));
    const qint64 number = value.toInt();
    if (number < 0 || number > largestNumber)
        throw MalformedWinningRowAnswer(
            QStringLiteral("%1 is %2, out of 0 to %3").arg(QLatin1String(what)).arg(number).arg(largestNumber));
    return static_cast<int>(number);
}

// The answer must be a map whose "winningRow" is a map. A null "numbers" gives an empty list and a
// null "complementary" gives none, so an unknown draw is not an error. More than five numbers, or
// any number outside 0 to 99, throws.
LotteryTicketRow winningRowOf(const Value& answer) {
    const ValueMap& row = mapOf(mapOf(answer, "the answer").value(QStringLiteral("winningRow")), "winningRow");
    QList<std::optional<int>> numbers;
    const Value listed = row.value(QStringLiteral("numbers"));
    if (!listed.isNull()) {
        if (!listed.isList())
            throw MalformedWinningRowAnswer(QStringLiteral("winningRow.numbers is ") + Value::kindName(listed.kind()));
        if (listed.toList().size() > maxWinningNumbers)
            throw MalformedWinningRowAnswer(
                QStringLiteral("winningRow.numbers holds %1 numbers").arg(listed.toList().size()));
        for (const Value& number : listed.toList())
            numbers.append(wholeNumber(number, "a winning number"));
    }
    const Value special = row.value(QStringLiteral("complementary"));
    std::optional<int> complementary;
    if (!special.isNull())
        complementary = wholeNumber(special, "winningRow.complementary");
    return {std::move(numbers), complementary};
}

}  // namespace

FirebaseRetrieveWinningTicketService::FirebaseRetrieveWinningTicketService(
    std::shared_ptr<FunctionService> functions, std::shared_ptr<AnonymousInstallationId> anonymousId,
    std::shared_ptr<ErrorLogService> errorLog, std::shared_ptr<ConnectivityCheckerService> connectivity)
    : functions_(std::move(functions)), anonymousId_(std::move(anonymousId)), errorLog_(std::move(errorLog)),
      connectivity_(std::move(connectivity)) {}

QCoro::Task<LotteryTicketRow> FirebaseRetrieveWinningTicketService::execute(LotteryTicket ticket) {
    // The local copies keep the connectivity checker and the error log alive for the whole
    // coroutine.
    const auto connectivity = connectivity_;
    const auto errorLog = errorLog_;
    const bool connected = co_await connectivity->hasConnection();
    // This is thrown before the try, so a missing connection is neither logged nor mapped.
    if (!connected)
        throw NoInternetConnectionError();

    // Keeping the exception outside its handler lets it be logged once and then rethrown into a
    // second try for mapping.
    std::exception_ptr failure;
    try {
        co_return co_await lookUp(ticket);
    } catch (...) {
        failure = std::current_exception();
    }
    // Every lookup failure reaches this point, whether it came from the transport or from parsing
    // the answer.
    auto logged = errorLog->logError(failure, StackTrace::current());
    try {
        std::rethrow_exception(failure);
    } catch (const FirebaseFunctionsException& transportFailure) {
        // rethrowMapped always throws one of the lottery errors, so control never continues past
        // it.
        rethrowMapped(transportFailure);
    } catch (...) {
        // Any exception that is not a FirebaseFunctionsException ends up here.
        throw LotteryTicketUnknownError();
    }
}

// Sends the anonymous installation id, the ticket's provider text and its draw date with
// milliseconds, then parses the returned value into a row.
QCoro::Task<LotteryTicketRow> FirebaseRetrieveWinningTicketService::lookUp(const LotteryTicket& ticket) {
    const ValueMap payload{
        {QStringLiteral("rcUserId"), anonymousId_->value()},
        {QStringLiteral("lotteryTicketProvider"), LotteryTicketTypes::providerText(ticket.type())},
        {QStringLiteral("drawingDate"), ticket.drawDate().format(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.SSS"))},
    };
    const auto functions = functions_;
    const Value answer = co_await functions->callFunction(RemoteFunction::lotteryTicketLookUpV2, payload);
    co_return winningRowOf(answer);
}

// Codes are compared exactly, case included. "permission-denied" is reported as an API connection
// error, not as unauthenticated, and any code not listed becomes LotteryTicketUnknownError.
void FirebaseRetrieveWinningTicketService::rethrowMapped(const FirebaseFunctionsException& failure) {
    const QString& code = failure.code();
    if (code == QLatin1String("invalid-argument"))
        throw LotteryTicketInvalidArgumentsError();
    if (code == QLatin1String("resource-exhausted"))
        throw LotteryTicketQuotaExceededError();
    if (code == QLatin1String("unauthenticated"))
        throw LotteryTicketUnauthenticatedError();
    if (code == QLatin1String("permission-denied"))
        throw LotteryTicketApiConnectionError();
    // A lost network is recognised by either of two numeric codes, by the exception's own network
    // failure code, or by the message text alone, whatever the code is.
    if (code == QLatin1String("-1005") || code == QLatin1String("-1009") ||
        code == FirebaseFunctionsException::networkFailureCode() ||
        failure.message() == QLatin1String("The network connection was lost"))
        throw NoInternetConnectionError();
    throw LotteryTicketUnknownError();
}
