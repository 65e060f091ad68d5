#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>

// Opens links in the app or browser the system has for them.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Whether the link may be opened and something on the system handles it.
    virtual QCoro::Task<bool> canOpen(QUrl url) = 0;
    // Hands the link to the system; true when the system took it.
    virtual QCoro::Task<bool> open(QUrl url) = 0;
};
