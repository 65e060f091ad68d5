#pragma once

#include "core/network/http_request.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class ErrorLogService;
class HttpClient;

// The events of one analytics service on their way out. They leave in batches, every 30 s of the
// app's clock or on flush. Without a network a batch waits, unlogged; a 429 or 5xx answer is
// tried again later with a growing pause, and the first of a spell of them (which a batch sent
// ends) goes to the error log; any other 4xx drops the batch and goes to the error log once, as
// the server's answer it is. At most maxEvents wait: the oldest go first.
class AnalyticsOutbox : public QObject, public std::enable_shared_from_this<AnalyticsOutbox> {
    Q_OBJECT
public:
    static constexpr qsizetype maxEvents = 1000;
    static constexpr std::chrono::milliseconds flushInterval{30000};
    static constexpr std::chrono::milliseconds firstBackoff{2000};
    static constexpr std::chrono::milliseconds maxBackoff{300000};

    // Builds the request that carries one batch.
    using RequestBuilder = std::function<HttpRequest(const QList<QJsonObject>& batch)>;

    // Without an error log, the container's is taken when first needed.
    AnalyticsOutbox(QString serviceName, qsizetype batchSize, RequestBuilder buildRequest,
                    std::shared_ptr<ErrorLogService> errorLog);
    ~AnalyticsOutbox() override;

    void add(QJsonObject event);
    // Sends what waits; completes when all is sent or a batch has to wait for a later try.
    QCoro::Task<> flush();

    qsizetype pendingCount() const { return pending_.size(); }

Q_SIGNALS:
    void sendFinished();

private:
    struct Entry {
        quint64 id;
        QJsonObject event;
    };
    enum class Outcome { sent, dropped, retryLater, offline };

    static QCoro::Task<> flushAfter(std::weak_ptr<AnalyticsOutbox> outbox, std::chrono::milliseconds delay,
                                    quint64 generation);
    static QCoro::Task<> sendPending(std::shared_ptr<AnalyticsOutbox> self);
    QCoro::Task<Outcome> sendBatch(QList<Entry> batch);
    // Logs a server's answer: `pattern` takes the service's name, the batch's size and the status.
    QCoro::Task<> logAnswer(QString pattern, qsizetype batchSize, int status);
    void schedule(std::chrono::milliseconds delay);
    void remove(const QList<Entry>& batch);

    QString serviceName_;
    qsizetype batchSize_;
    RequestBuilder buildRequest_;
    std::shared_ptr<ErrorLogService> errorLog_;
    std::unique_ptr<HttpClient> client_;
    QList<Entry> pending_;
    quint64 nextId_ = 1;
    quint64 scheduleGeneration_ = 0;
    bool scheduled_ = false;
    bool sending_ = false;
    // Answers of 429 or 5xx came since the last batch sent.
    bool failingSpell_ = false;
    std::chrono::milliseconds backoff_{0};
};
