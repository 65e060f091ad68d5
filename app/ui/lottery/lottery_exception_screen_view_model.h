#pragma once

#include "ui/lottery/lottery_exception_screen_params.h"

#include <QObject>
#include <QVariant>

// The exception screen in C++: why there is no result, the ticket box and the buttons it offers.
class LotteryExceptionScreenViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(bool notFound READ notFound NOTIFY paramsChanged)
    Q_PROPERTY(QString title READ title NOTIFY paramsChanged)
    // Below the title: the "not found" explanation, or the "not yet" subtitle; empty otherwise.
    Q_PROPERTY(QString text READ text NOTIFY paramsChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY paramsChanged)
    Q_PROPERTY(QString gameText READ gameText NOTIFY paramsChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY paramsChanged)
    Q_PROPERTY(QString primaryLabel READ primaryLabel NOTIFY paramsChanged)

public:
    using QObject::QObject;

    QVariant params() const { return QVariant::fromValue(params_); }
    void setParams(const QVariant& params);
    bool notFound() const { return params_.type == LotteryExceptionType::ticketNotFound; }
    QString title() const;
    QString text() const;
    QString subtitle() const;
    QString gameText() const;
    QString dateText() const;
    QString primaryLabel() const;

    Q_INVOKABLE static bool isSmallScreen(double height) { return height <= 667; }

    // Back to the camera.
    Q_INVOKABLE void primary();
    // The exception screen gives way to the form, for a ticket typed by hand.
    Q_INVOKABLE void enterManually();

Q_SIGNALS:
    void paramsChanged();

private:
    LotteryExceptionScreenParams params_;
};
