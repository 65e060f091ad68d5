/*
 * Exposes the result screen to QML. QML writes params, and every other property reads from the
 * stored params_ and shares paramsChanged, so one write refreshes them all. scanAnother() and
 * openPrizesOdds() are the screen's two actions.
 */
#pragma once

#include "ui/lottery/lottery_result_screen_params.h"

#include <QObject>
#include <QVariant>

// The result screen in C++: whether the checked ticket wins and what shows it.
class LotteryResultScreenViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(bool winner READ winner NOTIFY paramsChanged)
    Q_PROPERTY(QString title READ title NOTIFY paramsChanged)
    // The result picture for the current look (light or dark).
    Q_PROPERTY(QString image READ image NOTIFY paramsChanged)
    Q_PROPERTY(QString gameText READ gameText NOTIFY paramsChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY paramsChanged)
    Q_PROPERTY(QVariant ticketRows READ ticketRows NOTIFY paramsChanged)
    Q_PROPERTY(QVariant winningRows READ winningRows NOTIFY paramsChanged)

public:
    using QObject::QObject;

    // Wraps a copy of params_, so QML changes them only through setParams().
    QVariant params() const { return QVariant::fromValue(params_); }
    void setParams(const QVariant& params);
    bool winner() const;
    QString title() const;
    QString image() const;
    QString gameText() const;
    QString dateText() const;
    QVariant ticketRows() const;
    QVariant winningRows() const;

    Q_INVOKABLE void scanAnother();
    Q_INVOKABLE void openPrizesOdds();

Q_SIGNALS:
    void paramsChanged();

private:
    // The only state; before the first setParams() it holds an empty ticket.
    LotteryResultScreenParams params_;
};
