/*
 * Supplies the real clock: current instants as local values, and delays that await a single-shot
 * Qt timer.
 */
#include "core/time/system_clock.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QTimer>

DateTime SystemClock::now() const {
    return DateTime::fromMillisecondsSinceEpoch(QDateTime::currentMSecsSinceEpoch(), false);
}

QCoro::Task<> SystemClock::delay(std::chrono::milliseconds duration) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(duration);
    co_await timer;
}
