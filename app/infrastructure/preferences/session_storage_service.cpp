/*
 * Keeps the session count under one fixed key and each session flag under the key that
 * sessionFlagKey gives it, all in the shared key-value store. increaseSession writes the count
 * back one higher, and resetSessionFlags writes false for every flag in allSessionFlags.
 */
#include "infrastructure/preferences/session_storage_service.h"

#include <vector>

namespace {

const QString sessionCounterKey = QStringLiteral("SESSION_COUNTER");

}  // namespace

qint64 SessionStorageService::currentSession() const {
    return storage_->readCounter(sessionCounterKey);
}

QCoro::Task<> SessionStorageService::increaseSession() {
    co_await storage_->write(sessionCounterKey, currentSession() + 1);
}

bool SessionStorageService::readSessionFlag(SessionFlags flag) const {
    // A flag that was never written reads as false.
    return storage_->readBool(sessionFlagKey(flag)).value_or(false);
}

QCoro::Task<> SessionStorageService::setSessionFlag(SessionFlags flag) {
    co_await storage_->write(sessionFlagKey(flag), true);
}

QCoro::Task<> SessionStorageService::resetSessionFlags() {
    std::vector<QCoro::Task<>> writes;
    for (const SessionFlags flag : allSessionFlags)
        writes.push_back(storage_->write(sessionFlagKey(flag), false));
    // Every write is created before any is awaited, and this task finishes only after the last of
    // them has completed.
    for (auto& write : writes)
        co_await std::move(write);
}
