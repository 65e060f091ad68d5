#include "core/braze/core_braze.h"

CoreBraze& CoreBraze::instance() {
    static CoreBraze adapter;
    return adapter;
}

QCoro::Task<> CoreBraze::init() {
    calls_.record(QStringLiteral("init"));
    co_return;
}

void CoreBraze::identifyUser(const QString& id) {
    calls_.record(QStringLiteral("identifyUser ") + id);
}

void CoreBraze::openPush(const QString& screen) const {
    if (pushOpened_)
        pushOpened_(screen);
}
