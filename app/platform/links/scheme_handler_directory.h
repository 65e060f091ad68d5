#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// Tells whether the system has an app registered for a link scheme.
class SchemeHandlerDirectory {
public:
    virtual ~SchemeHandlerDirectory() = default;

    virtual QCoro::Task<bool> hasHandler(QString scheme) = 0;
};
