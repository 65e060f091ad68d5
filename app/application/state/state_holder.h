#pragma once

#include <QObject>

// The QObject face of every bloc and cubit: QML and tests listen to `stateChanged`.
class StateHolder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void stateChanged();
};
