#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class AdLoadService;
class AdTriggerService;
class AnalyticsService;
class CameraScreenBloc;
class CameraScreenState;
class GetUserConfigService;
class PreventDeviceSleepService;
class ReaderCameraWidgetState;

// The scanner tab's screen in C++: shows the scanner's status, turns its one-shot states into
// loaders, toasts, dialogs and pages, and hands the user's taps to it. Always in the dark look.
class CameraScreenViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool cameraPermission READ cameraPermission NOTIFY stateChanged)
    Q_PROPERTY(bool batchMode READ batchMode NOTIFY stateChanged)
    Q_PROPERTY(int batchItemCount READ batchItemCount NOTIFY stateChanged)
    Q_PROPERTY(QString batchCountText READ batchCountText NOTIFY stateChanged)
    Q_PROPERTY(bool flash READ flash NOTIFY stateChanged)
    Q_PROPERTY(bool flashAvailable READ flashAvailable NOTIFY stateChanged)
    Q_PROPERTY(QObject* cameraWidgetState READ cameraWidgetState NOTIFY cameraWidgetStateChanged)
    Q_PROPERTY(bool adsOn READ adsOn NOTIFY adsOnChanged)
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
    // The text of the import-error dialog last asked for.
    Q_PROPERTY(QString importErrorText READ importErrorText NOTIFY importErrorDialogRequested)
    // The location of the scanner's page: camera hits are taken only while it is the router's.
    Q_PROPERTY(QString pageLocation READ pageLocation WRITE setPageLocation NOTIFY pageLocationChanged)

public:
    explicit CameraScreenViewModel(QObject* parent = nullptr);
    ~CameraScreenViewModel() override;

    bool cameraPermission() const;
    bool batchMode() const;
    int batchItemCount() const;
    QString batchCountText() const;
    bool flash() const;
    bool flashAvailable() const;
    QObject* cameraWidgetState() const;
    bool adsOn() const;
    QVariantMap colors() const;
    QString importErrorText() const { return importErrorText_; }
    QString pageLocation() const { return pageLocation_; }
    void setPageLocation(const QString& location);

    const std::shared_ptr<CameraScreenBloc>& bloc() const { return bloc_; }

    // Layout numbers, for the QML side to place things.
    Q_INVOKABLE static QVariantMap scanArea(double height, double width, double topInset);
    Q_INVOKABLE static bool isSmallScreen(double screenHeight) { return screenHeight <= 667; }
    Q_INVOKABLE static int batchToastHeight(double screenWidth) { return screenWidth <= 321 ? 56 : 76; }

    Q_INVOKABLE void selectSingle();
    Q_INVOKABLE void selectMulti();
    Q_INVOKABLE void manualInput();
    Q_INVOKABLE void importPhoto();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void toggleFlash();
    Q_INVOKABLE void closeBatchToast();
    Q_INVOKABLE void batchDone();
    // The answer to the cancel-batch dialog.
    Q_INVOKABLE void answerCancelBatch(bool cancel);
    // The dialog went away without an answer (a tap outside): the batch stays, nothing is logged.
    Q_INVOKABLE void dismissCancelBatch();
    Q_INVOKABLE void uploadAgain();
    // The import-error dialog went away other than by "Upload again".
    Q_INVOKABLE void importErrorDismissed();
    Q_INVOKABLE void permissionPromptShown();
    Q_INVOKABLE void permissionPromptDismissed();

Q_SIGNALS:
    void stateChanged();
    void adsOnChanged();
    void cameraWidgetStateChanged();
    void pageLocationChanged();
    void cancelBatchDialogRequested();
    void importErrorDialogRequested();
    void permissionPromptRequested();
    void permissionPromptDismissRequested();

private:
    void onState();
    // The router no longer shows the scanner's page, nor the manual entry sheet that the result
    // replaces; the loader goes.
    bool leftScanner() const;
    void updateCamera();
    void showCancelBatchDialog(std::function<void()> onConfirm);
    void alternateInput(std::function<void()> input, bool waitForCancel);
    void toggleFlashIfOn();
    void logEvent(const QString& name);
    QCoro::Task<> showResult(CameraScreenState state);
    QCoro::Task<> goToResultScreen(CameraScreenState state);
    QCoro::Task<> openBatchList();
    QCoro::Task<> writeBarcode();
    QCoro::Task<> showHelp();
    QCoro::Task<> finishBatch();

    std::shared_ptr<CameraScreenBloc> bloc_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<AdLoadService> ads_;
    std::shared_ptr<GetUserConfigService> userConfig_;
    std::shared_ptr<PreventDeviceSleepService> preventSleep_;
    std::shared_ptr<AdTriggerService> adTriggers_;
    QPointer<ReaderCameraWidgetState> cameraWidget_;
    QString pageLocation_;
    std::function<void()> pendingCancelConfirmation_;
    QString importErrorText_;
    bool previousPermission_ = false;
    bool previousPermissionAsked_ = false;
    int previousBatchCount_ = 0;
    // The manual entry sheet is over the screen, hiding the batch toast.
    bool manualEntryOpen_ = false;
};
