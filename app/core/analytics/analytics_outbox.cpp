/*
 * Queues JSON events for one analytics service and sends them over HTTP in batches. add caps the
 * queue and arms a timer. When the delay ends, flushAfter calls sendPending unless a newer
 * schedule replaced it. sendPending sends batches from the front until the queue is empty or a
 * batch must wait. sendBatch turns each HTTP answer into an outcome, which decides whether the
 * batch is removed and when the next try comes. The sending_ flag and the sendFinished signal stop
 * flush from running a second send loop beside one already running.
 */
#include "core/analytics/analytics_outbox.h"

#include "core/di/from_container.h"
#include "core/network/http_client.h"
#include "core/network/http_error.h"
#include "core/network/unusable_answer.h"
#include "core/time/clock.h"
#include "domain/analytics/error_log_service.h"

#include <QCoro/QCoroSignal>

AnalyticsOutbox::AnalyticsOutbox(QString serviceName, qsizetype batchSize, RequestBuilder buildRequest,
                                 std::shared_ptr<ErrorLogService> errorLog)
    : serviceName_(std::move(serviceName)),
      batchSize_(batchSize),
      buildRequest_(std::move(buildRequest)),
      errorLog_(std::move(errorLog)),
      client_(std::make_unique<HttpClient>()) {}

AnalyticsOutbox::~AnalyticsOutbox() = default;

void AnalyticsOutbox::add(QJsonObject event) {
    // At maxEvents the oldest entry goes before the new one is added, so the queue never holds
    // more than 1000.
    if (pending_.size() >= maxEvents)
        pending_.removeFirst();
    // Ids only grow, which lets remove tell which entries a batch covered.
    pending_.append(Entry{nextId_++, std::move(event)});
    // A timer that is already armed is kept, so a steady stream of adds cannot keep pushing the
    // send back.
    if (!scheduled_)
        schedule(flushInterval);
}

QCoro::Task<> AnalyticsOutbox::flush() {
    // The shared pointer keeps the outbox alive across the awaits, so the outbox must be owned by
    // a shared_ptr.
    const std::shared_ptr<AnalyticsOutbox> self = shared_from_this();
    // Waits until any running send loop ends, then sends what is left itself, so two loops never
    // take batches at the same time.
    while (self->sending_)
        co_await qCoro(self.get(), &AnalyticsOutbox::sendFinished);
    co_await sendPending(self);
}

void AnalyticsOutbox::schedule(std::chrono::milliseconds delay) {
    // Bumping the generation turns any earlier wait still pending into a no-op.
    scheduled_ = true;
    auto waiting = flushAfter(weak_from_this(), delay, ++scheduleGeneration_);
}

QCoro::Task<> AnalyticsOutbox::flushAfter(std::weak_ptr<AnalyticsOutbox> outbox, std::chrono::milliseconds delay,
                                          quint64 generation) {
    co_await Clock::current().delay(delay);
    const std::shared_ptr<AnalyticsOutbox> self = outbox.lock();
    // A later schedule replaced this one, or the outbox is gone.
    if (!self || self->scheduleGeneration_ != generation)
        co_return;
    // While a loop is sending, nothing more is done here: that loop runs until the queue is empty
    // or schedules its own next try.
    self->scheduled_ = false;
    if (!self->sending_)
        co_await sendPending(self);
}

QCoro::Task<> AnalyticsOutbox::sendPending(std::shared_ptr<AnalyticsOutbox> self) {
    self->sending_ = true;
    while (!self->pending_.isEmpty()) {
        // The batch copies the first batchSize_ entries; events added while it is out queue behind
        // it.
        const QList<Entry> batch = self->pending_.mid(0, self->batchSize_);
        const Outcome outcome = co_await self->sendBatch(batch);
        // A dropped batch is removed just like a sent one, so it is never sent again; either
        // outcome resets the backoff.
        if (outcome == Outcome::sent || outcome == Outcome::dropped) {
            self->backoff_ = std::chrono::milliseconds(0);
            self->remove(batch);
            continue;
        }
        if (outcome == Outcome::retryLater) {
            // The pause doubles from 2 s (2, 4, 8, 16 s and so on) up to 300 s, and goes back to
            // zero once a batch is sent or dropped.
            self->backoff_ = self->backoff_.count() == 0 ? firstBackoff : std::min(self->backoff_ * 2, maxBackoff);
            self->schedule(self->backoff_);
        } else {
            // With no network the batch waits the normal 30 s, and the backoff stays as it was.
            self->schedule(flushInterval);
        }
        // Any wait ends the loop, and the batch stays at the front for the scheduled try.
        break;
    }
    self->sending_ = false;
    // Wakes any flush that is waiting in its loop.
    Q_EMIT self->sendFinished();
}

QCoro::Task<AnalyticsOutbox::Outcome> AnalyticsOutbox::sendBatch(QList<Entry> batch) {
    QList<QJsonObject> events;
    for (const Entry& entry : batch)
        events.append(entry.event);
    const HttpRequest request = buildRequest_(events);
    HttpResponse response;
    try {
        response = co_await client_->send(request);
    } catch (const HttpError&) {
        // A transport error is treated as having no network: nothing is logged and the batch
        // waits.
        co_return Outcome::offline;
    }
    if (response.status >= 200 && response.status < 300) {
        failingSpell_ = false;
        co_return Outcome::sent;
    }
    // Any other status drops the batch, whether 400, 404 or a 3xx; only 2xx, 429 and 5xx are
    // handled above or here.
    if (response.status == 429 || response.status >= 500) {
        // Only the first of a spell is logged: the retries of a server that stays down would fill the log.
        if (!failingSpell_) {
            failingSpell_ = true;
            co_await logAnswer(QStringLiteral("%1 answered a batch of %2 events with status %3; it is sent again later"),
                               batch.size(), response.status);
        }
        co_return Outcome::retryLater;
    }
    co_await logAnswer(QStringLiteral("%1 refused a batch of %2 events with status %3"), batch.size(), response.status);
    co_return Outcome::dropped;
}

QCoro::Task<> AnalyticsOutbox::logAnswer(QString pattern, qsizetype batchSize, int status) {
    // The server's answer, no fault of the app: the error log names its status.
    const QString text = pattern.arg(serviceName_).arg(batchSize).arg(status);
    // The exception is wrapped in an exception_ptr without being thrown, ready for the error log.
    const auto answer = std::make_exception_ptr(UnusableAnswer(text, status));
    // Uses the error log given at construction, or the container's when none was given.
    co_await fromContainerIfNone(errorLog_).logError(answer, StackTrace::current());
}

void AnalyticsOutbox::remove(const QList<Entry>& batch) {
    // Entries dropped for the cap while the batch was out are already gone.
    const quint64 last = batch.last().id;
    while (!pending_.isEmpty() && pending_.first().id <= last)
        pending_.removeFirst();
}
