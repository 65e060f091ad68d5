#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class AnalyticsService;
class LotteryCameraScreenBloc;
class LotteryCameraScreenState;
class ReaderCameraWidgetState;

// The lottery tab's camera in C++: shows the camera and torch state, hands the user's taps to the
// state holder, and turns its states into the loader, the help overlay, dialogs and pages.
class LotteryCameraScreenViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString pageLocation READ pageLocation WRITE setPageLocation NOTIFY pageLocationChanged)
    Q_PROPERTY(bool cameraPermission READ cameraPermission NOTIFY stateChanged)
    // The shutter takes a photo only from an open camera: without one there is nothing to take.
    Q_PROPERTY(bool shutterActive READ shutterActive NOTIFY shutterActiveChanged)
    Q_PROPERTY(bool flash READ flash NOTIFY stateChanged)
    Q_PROPERTY(bool torchShown READ torchShown NOTIFY stateChanged)
    Q_PROPERTY(QObject* cameraWidgetState READ cameraWidgetState NOTIFY cameraWidgetStateChanged)
    // The text of the import-error dialog last asked for.
    Q_PROPERTY(QString importErrorText READ importErrorText NOTIFY importErrorDialogRequested)

public:
    explicit LotteryCameraScreenViewModel(QObject* parent = nullptr);
    ~LotteryCameraScreenViewModel() override;

    QString pageLocation() const { return pageLocation_; }
    void setPageLocation(const QString& location);
    bool cameraPermission() const;
    bool shutterActive() const;
    bool flash() const;
    bool torchShown() const;
    QObject* cameraWidgetState() const;
    QString importErrorText() const { return importErrorText_; }

    const std::shared_ptr<LotteryCameraScreenBloc>& bloc() const { return bloc_; }

    // The screen is on show: the help overlay may open by itself.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void shutter();
    Q_INVOKABLE void importPhoto();
    Q_INVOKABLE void enterManually();
    Q_INVOKABLE void toggleFlash();
    Q_INVOKABLE void openHelp();
    // "Upload again" of the import-error dialog.
    Q_INVOKABLE void uploadAgain();
    Q_INVOKABLE void permissionPromptClosed();

Q_SIGNALS:
    void pageLocationChanged();
    void stateChanged();
    void cameraWidgetStateChanged();
    void shutterActiveChanged();
    void helpOverlayRequested();
    void importErrorDialogRequested();
    void permissionPromptRequested();
    void permissionPromptDismissRequested();

private:
    void onState();
    void onLocation();
    void updateCamera();
    void logEvent(const QString& name);
    QCoro::Task<> leaveFor(LotteryCameraScreenState state);

    std::shared_ptr<LotteryCameraScreenBloc> bloc_;
    std::shared_ptr<AnalyticsService> analytics_;
    QPointer<ReaderCameraWidgetState> cameraWidget_;
    QString pageLocation_;
    QString importErrorText_;
    bool previousPermission_ = false;
    bool wasCurrent_ = true;
    bool promptShown_ = false;
};
