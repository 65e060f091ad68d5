/*
 * Two asynchronous calls, meant in order: whether the system prompt is due, then showing it.
 */
#pragma once

#include <QCoro/QCoroTask>

// The system's tracking-authorisation prompt.
class OptInSessionService {
public:
    virtual ~OptInSessionService() = default;
    virtual QCoro::Task<bool> shouldShowNativeModal() = 0;
    virtual QCoro::Task<> showNativeModal() = 0;
};
