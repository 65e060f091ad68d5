#pragma once

#include <QObject>
#include <QVariant>

// Completes a push with the result its page was popped with.
class PushCompletion : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void finished(const QVariant& result);
};
