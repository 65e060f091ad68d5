#pragma once

#include "ui/lottery/lottery_form_screen_params.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class LotteryFormScreenBloc;

// The number-entry form in C++: shows the ticket's game, date and rows, hands edits and the check
// to the state holder, and turns its states into the loader, dialogs and navigation.
class LotteryFormScreenViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(QString heading READ heading NOTIFY paramsChanged)
    Q_PROPERTY(QVariant rowsSource READ rowsSource NOTIFY paramsChanged)
    Q_PROPERTY(QString gameText READ gameText NOTIFY stateChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY stateChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY stateChanged)
    Q_PROPERTY(bool canAddRow READ canAddRow NOTIFY stateChanged)
    Q_PROPERTY(bool canRemoveRow READ canRemoveRow NOTIFY stateChanged)
    Q_PROPERTY(bool checkEnabled READ checkEnabled NOTIFY stateChanged)
    Q_PROPERTY(QVariantList games READ games NOTIFY stateChanged)
    // The date wheel's first day: the ticket's date held within 1 January 1992 and today.
    Q_PROPERTY(QVariantMap pickerStart READ pickerStart NOTIFY stateChanged)
    Q_PROPERTY(int firstYear READ firstYear CONSTANT)
    Q_PROPERTY(int lastYear READ lastYear CONSTANT)

public:
    static constexpr int maxRows = 10;

    explicit LotteryFormScreenViewModel(QObject* parent = nullptr);
    ~LotteryFormScreenViewModel() override;

    QVariant params() const { return QVariant::fromValue(params_); }
    void setParams(const QVariant& params);
    QString heading() const;
    QVariant rowsSource() const;
    QString gameText() const;
    QString dateText() const;
    int rowCount() const;
    bool canAddRow() const { return rowCount() < maxRows; }
    bool canRemoveRow() const { return rowCount() > 1; }
    bool checkEnabled() const;
    QVariantList games() const;
    QVariantMap pickerStart() const;
    int firstYear() const { return 1992; }
    int lastYear() const;

    const std::shared_ptr<LotteryFormScreenBloc>& bloc() const { return bloc_; }

    // The date pop-up's wheels in the order of the drawing date's text: "month", "day", "year" in en_US.
    Q_INVOKABLE QStringList dateWheels() const;
    // The wheels offer no day after today: this year's months up to this one, this month's days up
    // to today; any other month has its own days, 29 in a leap February.
    Q_INVOKABLE int monthsIn(int year) const;
    Q_INVOKABLE int daysIn(int year, int month) const;
    Q_INVOKABLE void chooseGame(int index);
    // "Ok" of the date pop-up: the day, moved into the month and within 1 January 1992 and today.
    Q_INVOKABLE void chooseDate(int year, int month, int day);
    Q_INVOKABLE void addRow();
    Q_INVOKABLE void removeRow();
    Q_INVOKABLE void check();
    Q_INVOKABLE void close();
    Q_INVOKABLE void openPrizesOdds();

Q_SIGNALS:
    void paramsChanged();
    void stateChanged();
    void unknownErrorRequested();
    void quotaExceededRequested();
    void noConnectionRequested();

private:
    void onState();
    const LotteryTicket& ticket() const;

    LotteryFormScreenParams params_;
    std::shared_ptr<LotteryFormScreenBloc> bloc_;
};
