/*
 * Stands as the Qt message handler, passing each warning and critical once per window and counting
 * its repeats. Each message is keyed by type, category and text, and seen_ holds when that key's
 * window began and how many repeats followed. A count becomes a summary line when its key returns
 * after the window, when the table fills, on the timer tick or when the filter ends.
 */
#include "core/logging/repeated_warnings.h"

#include "core/time/clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace {

// Set by the latest constructor; the static handler has no other way to reach an instance.
RepeatedWarnings* active = nullptr;

// Distinct warnings held at most, so that a flood of different ones cannot fill the memory.
constexpr qsizetype maxHeld = 512;

qint64 nowMs() {
    return Clock::current().now().millisecondsSinceEpoch();
}

}  // namespace

RepeatedWarnings::RepeatedWarnings(std::chrono::milliseconds window)
    : window_(window.count()), previous_(qInstallMessageHandler(&RepeatedWarnings::handle)) {
    active = this;
    // Without an application there is no timer, so counts wait for a returning key, a full table
    // or the end of the filter.
    if (QCoreApplication::instance()) {
        timer_ = new QTimer(QCoreApplication::instance());
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] { flush(); });
        timer_->start(window);
    }
}

RepeatedWarnings::~RepeatedWarnings() {
    delete timer_;
    flush(true);
    qInstallMessageHandler(previous_);
    active = nullptr;
}

void RepeatedWarnings::keepToTheEnd(std::unique_ptr<RepeatedWarnings> filter) {
    // Its timer goes with the application.
    delete std::exchange(filter->timer_, nullptr);
    filter->flush(true);
    // Never destroyed: the handler reaches it as long as the process runs.
    filter.release();
}

void RepeatedWarnings::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    active->take(type, context, message);
}

void RepeatedWarnings::take(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtWarningMsg && type != QtCriticalMsg) {
        previous_(type, context, message);
        return;
    }
    const qint64 now = nowMs();
    const Key key{type, QByteArray(context.category ? context.category : "default"), message};
    bool first = false;
    QList<Line> summaries;
    {
        const QMutexLocker lock(&mutex_);
        auto it = seen_.find(key);
        // With a 10 s window, the same warning at 0 s, 3 s and 8 s is written once and counted
        // twice; at 12 s the count line goes out and a new window starts.
        if (it != seen_.end() && now - it->since < window_) {
            ++it->repeats;
        } else {
            if (it != seen_.end() && it->repeats > 0)
                summaries.append({type, key.category, QStringLiteral("%1 (repeated %2 more times)").arg(message).arg(it->repeats)});
            // When the table is full, every entry is dropped and its count written before the new
            // key goes in.
            if (seen_.size() >= maxHeld)
                summaries += due(now, true);
            seen_.insert(key, {now});
            first = true;
        }
    }
    // Lines are written after the lock is released, so the earlier handler never runs with mutex_
    // held.
    write(summaries);
    if (first)
        previous_(type, context, message);
}

void RepeatedWarnings::flush(bool all) {
    QList<Line> summaries;
    {
        const QMutexLocker lock(&mutex_);
        summaries = due(nowMs(), all);
    }
    write(summaries);
}

QList<RepeatedWarnings::Line> RepeatedWarnings::due(qint64 now, bool all) {
    QList<Line> summaries;
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (!all && now - it->since < window_) {
            ++it;
            continue;
        }
        if (it->repeats > 0)
            summaries.append({it.key().type, it.key().category,
                              QStringLiteral("%1 (repeated %2 more times)").arg(it.key().message).arg(it->repeats)});
        it = seen_.erase(it);
    }
    return summaries;
}

void RepeatedWarnings::write(const QList<Line>& lines) const {
    for (const Line& line : lines) {
        // A summary carries only the category; file, line and function are left null.
        const QMessageLogContext context(nullptr, 0, nullptr, line.category.constData());
        previous_(line.type, context, line.message);
    }
}
