/*
 * Routes Qt's message handler to the one live CapturedLog through a process-wide atomic pointer,
 * since the static collect callback gets no object. Each message is appended under the mutex,
 * critical ones are also filed by category, and every message is then passed to the handler
 * installed before.
 */
#include "support/captured_log.h"

#include <algorithm>
#include <atomic>

namespace test {

namespace {

std::atomic<CapturedLog*> activeCapture = nullptr;

}  // namespace

CapturedLog::CapturedLog() {
    // The pointer is set before the handler is installed, so the first message routed to collect
    // already finds the log. At most one log collects at a time: constructing another redirects
    // collection to it.
    activeCapture = this;
    previous_ = qInstallMessageHandler(&CapturedLog::collect);
}

CapturedLog::~CapturedLog() {
    // The previous handler comes back before the pointer is cleared.
    qInstallMessageHandler(previous_);
    activeCapture = nullptr;
}

QStringList CapturedLog::messages() const {
    const QMutexLocker lock(&mutex_);
    return messages_;
}

bool CapturedLog::contains(const QString& text) const {
    const QStringList all = messages();
    return std::any_of(all.begin(), all.end(), [&text](const QString& message) { return message.contains(text); });
}

QStringList CapturedLog::critical(const char* category) const {
    const QMutexLocker lock(&mutex_);
    return critical_.value(QString::fromLatin1(category));
}

void CapturedLog::collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    CapturedLog* log = activeCapture;
    if (!log)
        return;
    {
        const QMutexLocker lock(&log->mutex_);
        log->messages_.append(message);
        if (type == QtCriticalMsg)
            log->critical_[QString::fromLatin1(context.category ? context.category : "")].append(message);
    }
    // Forwarding happens after the lock is released, so the next handler runs without holding it.
    if (log->previous_)
        log->previous_(type, context, message);
}

}  // namespace test
