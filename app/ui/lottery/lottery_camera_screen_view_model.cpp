/*
 * Connects the lottery camera page to its state holder. Each user tap is logged where needed and
 * added to the bloc as an event. Each bloc state change becomes property notifications, the
 * loader, the help overlay, the permission prompt, the import-error dialog, a toast or navigation
 * away. The preview object exists only while camera permission is granted, and updateCamera
 * creates or deletes it on every state change. Router location changes reopen the camera when the
 * page becomes current again, and leaving for another page closes the camera first in a detached
 * coroutine.
 */
#include "ui/lottery/lottery_camera_screen_view_model.h"

#include "application/lottery/lottery_camera_screen_bloc.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/analytics/analytics_service.h"
#include "infrastructure/scanner/reader_camera_controller.h"
#include "infrastructure/scanner/reader_camera_widget_state.h"
#include "ui/lottery/lottery_exception_screen_params.h"
#include "ui/lottery/lottery_form_screen_params.h"
#include "ui/scanner/import_error_message.h"
#include "ui/shell/app_router.h"
#include "ui/utilities/navigation_functionalities.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"
#include "resources/l10n/s.h"

namespace {

using namespace std::chrono_literals;

}  // namespace

LotteryCameraScreenViewModel::LotteryCameraScreenViewModel(QObject* parent)
    : QObject(parent),
      bloc_(ServiceLocator::instance().get<LotteryCameraScreenBloc>()),
      analytics_(ServiceLocator::instance().get<AnalyticsService>()) {
    // Every bloc state change runs onState, which feeds all derived properties and side effects.
    connect(bloc_.get(), &StateHolder::stateChanged, this, &LotteryCameraScreenViewModel::onState);
    // An empty pageLocation never counts as current, so onLocation acts only once the view has set
    // it.
    connect(&AppRouter::instance(), &AppRouter::locationChanged, this, &LotteryCameraScreenViewModel::onLocation);
}

LotteryCameraScreenViewModel::~LotteryCameraScreenViewModel() {
    // The preview object is deleted here because QObject's own child deletion would run only after
    // this body, after the bloc is closed.
    delete cameraWidget_.data();
    bloc_->close();
}

void LotteryCameraScreenViewModel::setPageLocation(const QString& location) {
    pageLocation_ = location;
    Q_EMIT pageLocationChanged();
}

bool LotteryCameraScreenViewModel::cameraPermission() const {
    return bloc_->state().status().cameraPermission;
}

bool LotteryCameraScreenViewModel::shutterActive() const {
    // The check fails when the preview object is absent, which means no permission, or when its
    // preview is not ready yet.
    return cameraPermission() && cameraWidget_ && cameraWidget_->previewReady();
}

bool LotteryCameraScreenViewModel::flash() const {
    return bloc_->state().status().flash;
}

bool LotteryCameraScreenViewModel::torchShown() const {
    const auto& status = bloc_->state().status();
    // The torch toggle stays hidden without permission, even when the device reports a flash.
    return status.isFlashAvailable && status.cameraPermission;
}

QObject* LotteryCameraScreenViewModel::cameraWidgetState() const {
    return cameraWidget_.data();
}

void LotteryCameraScreenViewModel::logEvent(const QString& name) {
    // The analytics task is started and not awaited, so a tap never waits on logging.
    startDetached(analytics_->logEvent(name));
}

void LotteryCameraScreenViewModel::shown() {
    // The bloc decides whether help opens: onState emits helpOverlayRequested only for an overlay
    // state with help enabled.
    bloc_->add(LotteryCameraScreenToggleHelp{});
}

void LotteryCameraScreenViewModel::shutter() {
    // Taps while the shutter is inactive are dropped and logged nowhere.
    if (!shutterActive())
        return;
    logEvent(QStringLiteral("scan_lottery_ticket"));
    bloc_->add(LotteryCameraScreenCapturePhoto{});
}

void LotteryCameraScreenViewModel::importPhoto() {
    logEvent(QStringLiteral("tap_import_lottery_ticket"));
    bloc_->add(LotteryCameraScreenTakePhotoFromGallery{});
}

void LotteryCameraScreenViewModel::enterManually() {
    logEvent(QStringLiteral("tap_manually_lottery_ticket"));
    bloc_->add(LotteryCameraScreenEnterManualTicket{});
}

void LotteryCameraScreenViewModel::toggleFlash() {
    bloc_->add(LotteryCameraScreenToggleFlash{});
}

void LotteryCameraScreenViewModel::openHelp() {
    bloc_->add(LotteryCameraScreenToggleHelp{});
    // Unlike shown(), this asks for the overlay at once instead of waiting for the bloc's overlay
    // state.
    Q_EMIT helpOverlayRequested();
}

void LotteryCameraScreenViewModel::uploadAgain() {
    bloc_->add(LotteryCameraScreenTakePhotoFromGallery{});
}

void LotteryCameraScreenViewModel::permissionPromptClosed() {
    // Clearing the flag lets onState raise the prompt again on a later ready state that still
    // lacks permission.
    promptShown_ = false;
}

void LotteryCameraScreenViewModel::onState() {
    using Kind = LotteryCameraScreenState::Kind;
    // The state is copied because leaveFor keeps it across an await.
    const LotteryCameraScreenState state = bloc_->state();
    const auto& status = state.status();
    // The preview object is created or dropped before stateChanged, so cameraWidgetState and
    // cameraPermission agree when bindings refresh.
    updateCamera();
    Q_EMIT stateChanged();

    // Only the false-to-true edge counts. Because previousPermission_ starts false, a first state
    // that already has permission also dismisses the prompt and toggles help.
    if (!previousPermission_ && status.cameraPermission) {
        Q_EMIT permissionPromptDismissRequested();
        // Access just arrived: the help overlay may now open by itself.
        bloc_->add(LotteryCameraScreenToggleHelp{});
    } else if (state.kind() == Kind::ready && status.cameraPermissionAsked && !status.cameraPermission &&
               !promptShown_) {
        // The prompt is raised for a ready state where permission was asked and refused, and
        // promptShown_ blocks repeats on every later state until permissionPromptClosed.
        promptShown_ = true;
        Q_EMIT permissionPromptRequested();
    }
    previousPermission_ = status.cameraPermission;

    auto& overlay = CommonLoadingOverlay::instance();
    switch (state.kind()) {
    case Kind::ready:
        break;
    case Kind::overlay:
        if (status.isHelpEnabled)
            Q_EMIT helpOverlayRequested();
        break;
    case Kind::startLoading:
        overlay.show();
        break;
    case Kind::cancelImportImage:
        // A cancelled gallery import only hides the loader that startLoading showed.
        overlay.hide();
        break;
    case Kind::errorImportImage:
        overlay.hide();
        // The text is stored before the signal, so importErrorText, which is notified by the same
        // signal, is already current.
        importErrorText_ = importErrorMessage(state.noPicture());
        Q_EMIT importErrorDialogRequested();
        break;
    case Kind::recognitionUnavailable:
        // The loader is force-hidden and a toast reports the feature unavailable, while the page
        // stays on the camera.
        overlay.hideForced();
        ToastPresenter::instance().showToast(S::current()->featureNotAvailable(), false, true);
        break;
    case Kind::readTicket:
    case Kind::redirectForm:
    case Kind::ticketNotFound:
        // The state is passed by value, so the detached navigation keeps its own copy.
        startDetached(leaveFor(state));
        break;
    }
}

void LotteryCameraScreenViewModel::updateCamera() {
    const bool granted = bloc_->state().status().cameraPermission;
    // There is nothing to do when the preview matches permission, that is, present with access and
    // absent without.
    if (granted == (cameraWidget_ != nullptr))
        return;
    if (granted) {
        // The preview is built with frame analysis off and no scanner, so it only serves the
        // shutter. The view model is its parent.
        cameraWidget_ = new ReaderCameraWidgetState({.analyzeFrames = false,
                                                     .controller = bloc_->cameraController(),
                                                     .analysisPause = 800ms,
                                                     .resolutionPreset = ResolutionPreset::high,
                                                     .scanner = nullptr},
                                                    this);
        connect(cameraWidget_, &ReaderCameraWidgetState::previewReadyChanged, this,
                &LotteryCameraScreenViewModel::shutterActiveChanged);
    } else {
        // The QPointer clears itself on deletion, so the next call sees no preview.
        delete cameraWidget_.data();
    }
    Q_EMIT cameraWidgetStateChanged();
    Q_EMIT shutterActiveChanged();
}

// Back on the camera from the form, the result or the exception screen: the camera opens again, and
// the help overlay may open by itself as on any showing.
void LotteryCameraScreenViewModel::onLocation() {
    // Only the edge from not current to current acts. wasCurrent_ starts true, so the page must
    // first be seen away before a return reopens anything.
    const bool current = !pageLocation_.isEmpty() && AppRouter::instance().location() == pageLocation_;
    if (current && !wasCurrent_) {
        if (cameraPermission())
            bloc_->cameraController()->openCamera();
        shown();
    }
    wasCurrent_ = current;
}

// The camera closes first; the loader goes with the pop-ups as the next page opens.
QCoro::Task<> LotteryCameraScreenViewModel::leaveFor(LotteryCameraScreenState state) {
    using Kind = LotteryCameraScreenState::Kind;
    // The QPointer detects this view model being destroyed during the await, and the shared_ptr
    // copy keeps the bloc and its controller alive meanwhile.
    const QPointer<LotteryCameraScreenViewModel> self(this);
    const auto bloc = bloc_;
    co_await bloc->cameraController()->closeCamera();
    if (!self) {
        // With the view model gone nothing will navigate, so the loader is force-hidden here
        // instead of being left on screen.
        CommonLoadingOverlay::instance().hideForced();
        co_return;
    }
    QString location;
    QVariant extra;
    if (state.kind() == Kind::ticketNotFound) {
        location = QStringLiteral("/lottery-camera/lottery-exception-screen");
        extra = QVariant::fromValue(LotteryExceptionScreenParams{.type = LotteryExceptionType::ticketNotFound});
    } else {
        location = QStringLiteral("/lottery-camera/lottery-form-screen");
        // redirectForm means manual entry starting from an empty ticket. readTicket dereferences
        // the state's ticket, so that state must carry one.
        const bool manual = state.kind() == Kind::redirectForm;
        LotteryFormScreenParams params{.ticket = manual ? LotteryTicket::empty() : *state.ticket(),
                                       .isManualEntry = manual};
        extra = QVariant::fromValue(params);
    }
    // The pushed page's bool result is not used.
    co_await NavigationFunctionalities::pushNamedAndCloseOverlayPopups<bool>(location, extra);
}
