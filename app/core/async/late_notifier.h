#pragma once

#include <QObject>

// The change signals of a Late value.
class LateNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // The value was set for the first time.
    void initialized();
    // The value was set (also the first time).
    void valueChanged();
};
