#pragma once

#include "application/scanner/batch_scan_screen_state.h"
#include "ui/scanner/batch_scan_screen_params.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

class AdLoadService;
class AnalyticsService;
class BatchScanScreenBloc;

// The batch list in C++: the collected codes as rows, the title with their number, and the steps
// behind "Finish", a tap on a code, the options sheets and the ways out of the list.
class BatchScanScreenViewModel : public QObject {
    Q_OBJECT
    // The route's BatchScanScreenParams.
    Q_PROPERTY(QVariant params READ params WRITE setParams NOTIFY paramsChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY stateChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY stateChanged)

public:
    // Takes a new state holder from the container and loads the batch.
    explicit BatchScanScreenViewModel(QObject* parent = nullptr);
    ~BatchScanScreenViewModel() override;

    QVariant params() const { return QVariant::fromValue(params_); }
    void setParams(const QVariant& params);
    QString title() const;
    QVariantList items() const;
    bool empty() const;

    const std::shared_ptr<BatchScanScreenBloc>& bloc() const { return bloc_; }

    // The app bar's leading button: the scanner stays in batch mode.
    Q_INVOKABLE void back();
    // "Scan" of the empty state.
    Q_INVOKABLE void scanFromEmpty();
    Q_INVOKABLE void finish();
    Q_INVOKABLE void tapItem(int index);
    // The options sheet of one code, or of all of them, over the context item.
    Q_INVOKABLE void itemOptions(int index, QQuickItem* context);
    Q_INVOKABLE void exportAll(QQuickItem* context);

Q_SIGNALS:
    void paramsChanged();
    void stateChanged();

private:
    void onState();
    QCoro::Task<> saveAfterInterstitial();
    // `lookup`: how the product lookup just before ended.
    QCoro::Task<> navigateToResults(std::shared_ptr<const ViewCodeObject> view,
                                    ProductLookupOutcome lookup = ProductLookupOutcome::none);

    std::shared_ptr<BatchScanScreenBloc> bloc_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<AdLoadService> ads_;
    BatchScanScreenParams params_;
    std::optional<BatchScanScreenState::Kind> previousKind_;
};
