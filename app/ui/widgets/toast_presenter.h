#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>

// The one toast on screen, as `CommonToast.showToast` asks for it: a new toast replaces the one
// shown at once, and each stays for its display time on the app's clock. QML draws it through
// `CommonToastHost`.
class ToastPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool error READ error NOTIFY changed)
    Q_PROPERTY(bool hasAppBar READ hasAppBar NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)

public:
    static constexpr std::chrono::milliseconds displayTime{2000};

    static ToastPresenter& instance();

    QString message() const { return message_; }
    bool error() const { return error_; }
    bool hasAppBar() const { return hasAppBar_; }
    bool shown() const { return shown_; }

    Q_INVOKABLE void showToast(const QString& message, bool hasAppBar = false, bool isErrorToast = false);
    // Takes the toast away at once.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> hideAfterDisplayTime(int generation);

    QString message_;
    bool error_ = false;
    bool hasAppBar_ = false;
    bool shown_ = false;
    // Counts the toasts shown, so that the timer of a replaced toast leaves the new one alone.
    int generation_ = 0;
};
