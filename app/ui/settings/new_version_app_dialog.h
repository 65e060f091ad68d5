#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>

class ConnectivityCheckerService;
class ErrorLogService;
class LinkOpener;

// Asks the user to install the newer version from the store. The optional form closes with
// "Understood" or a tap outside; the mandatory one never closes. "Update" leaves it open.
class NewVersionAppDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isMandatory READ isMandatory CONSTANT)

public:
    explicit NewVersionAppDialog(bool isMandatory, QObject* parent = nullptr);

    bool isMandatory() const { return isMandatory_; }

    // "Understood", or a tap outside the optional form.
    Q_INVOKABLE void dismiss();
    // Checks the connection without making the tap wait: offline, the no-connection dialog;
    // otherwise the store page.
    Q_INVOKABLE void update();
    // Opens the app's store page ("store_page_url") when the system can; failures are logged.
    QCoro::Task<> openStore();

Q_SIGNALS:
    void closed();
    void noConnectionRequested();

private:
    static QCoro::Task<> checkThenOpen(QPointer<NewVersionAppDialog> dialog,
                                       std::shared_ptr<ConnectivityCheckerService> connectivity);

    bool isMandatory_;
    bool closed_ = false;
    std::shared_ptr<ConnectivityCheckerService> connectivity_;
    std::shared_ptr<ErrorLogService> errorLog_;
    std::shared_ptr<LinkOpener> links_;
};
