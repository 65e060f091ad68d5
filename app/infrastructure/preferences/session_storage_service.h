#pragma once

#include "domain/preferences/local_storage_service.h"
#include "domain/preferences/session_flags.h"

#include <memory>

// The count of application sessions and the flags that hold for one session.
class SessionStorageService {
public:
    explicit SessionStorageService(std::shared_ptr<LocalStorageService> storage) : storage_(std::move(storage)) {}

    // Sessions started so far; 0 before the first.
    qint64 currentSession() const;
    QCoro::Task<> increaseSession();

    bool readSessionFlag(SessionFlags flag) const;
    QCoro::Task<> setSessionFlag(SessionFlags flag);
    // Writes false under every flag, all at once; completes when all are saved.
    QCoro::Task<> resetSessionFlags();

private:
    std::shared_ptr<LocalStorageService> storage_;
};
