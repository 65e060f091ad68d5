/*
 * Connects the scanner's state holder to the QML scanner tab. Each state change refreshes the
 * camera widget, the permission prompt and the batch toast, then a switch on the state's kind
 * shows loaders, toasts or dialogs, or starts a detached coroutine that closes the camera,
 * navigates and reopens the camera on return. User taps become events added to the holder. Taps
 * that would drop collected codes first go through the cancel-batch dialog, whose confirmation is
 * held until it is answered. Coroutines copy the shared services and guard `this` with a QPointer,
 * because the view model can be destroyed while a page is pushed.
 */
#include "ui/scanner/camera_screen_view_model.h"

#include "application/scanner/camera_screen_bloc.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/ads/ad_load_service.h"
#include "domain/ads/ad_trigger_service.h"
#include "domain/analytics/analytics_service.h"
#include "domain/device/prevent_device_sleep_service.h"
#include "domain/settings/get_user_config_service.h"
#include "infrastructure/scanner/reader_camera_controller.h"
#include "infrastructure/scanner/reader_camera_widget_state.h"
#include "resources/l10n/s.h"
#include "ui/ads/interstitial_then.h"
#include "ui/codes/view_code_object.h"
#include "ui/result/code_result_params.h"
#include "ui/scanner/barcode_input_modal_params.h"
#include "ui/scanner/batch_scan_screen_params.h"
#include "ui/scanner/camera_scan_area_layout.h"
#include "ui/scanner/import_error_message.h"
#include "ui/theme/app_theme.h"
#include "ui/utilities/navigation_functionalities.h"
#include "ui/widgets/common_loading_overlay.h"
#include "ui/widgets/toast_presenter.h"

namespace {

using namespace std::chrono_literals;

// The same source value goes with the help tap and with the help exit event, so the two events can
// be paired.
const QString helpSource = QStringLiteral("banner_help_main");

}  // namespace

CameraScreenViewModel::CameraScreenViewModel(QObject* parent)
    : QObject(parent),
      bloc_(ServiceLocator::instance().get<CameraScreenBloc>()),
      analytics_(ServiceLocator::instance().get<AnalyticsService>()),
      ads_(ServiceLocator::instance().get<AdLoadService>()),
      userConfig_(ServiceLocator::instance().get<GetUserConfigService>()),
      preventSleep_(ServiceLocator::instance().get<PreventDeviceSleepService>()),
      adTriggers_(ServiceLocator::instance().get<AdTriggerService>()) {
    // Every state change of the holder goes through onState, which is the one place that turns
    // states into UI.
    connect(bloc_.get(), &StateHolder::stateChanged, this, &CameraScreenViewModel::onState);
    // A hit read on the worker can come back after the user went to another tab or page.
    bloc_->setPageOnTop([self = QPointer<CameraScreenViewModel>(this)] {
        // This returns false once the view model is gone or while QML has not set pageLocation
        // yet, so an empty location never counts as on top.
        return self && !self->pageLocation_.isEmpty() && AppRouter::instance().location() == self->pageLocation_;
    });
    connect(adTriggers_.get(), &AdTriggerService::adTriggeredNotifierChanged, this, &CameraScreenViewModel::adsOnChanged);
    // This is the overlay's cancel handler. It returns whether the lookup was called off. The
    // state is read before cancelProductLookup, which can change it.
    CommonLoadingOverlay::instance().callOffWith(this, [this] {
        const CameraScreenState& waiting = bloc_->state();
        // A lookup with several products while loading means "Done" was pressed on a batch:
        // finishBatch closed the camera for a list that now never opens.
        const bool batchDone = waiting.kind() == CameraScreenState::Kind::productLoading && waiting.multipleProducts();
        if (!bloc_->cancelProductLookup())
            return false;
        // "Done" closed the camera for the batch list, which no longer opens.
        if (batchDone) {
            // The frame flag is reset before the camera reopens, so that the next frame is read as
            // a new scan.
            bloc_->resetReleaseFrameProcessed();
            bloc_->cameraController()->openCamera();
        }
        return true;
    });
}

CameraScreenViewModel::~CameraScreenViewModel() {
    // The widget waits on the scanner's frame lock: it goes first.
    delete cameraWidget_.data();
    // The holder is closed last, once no widget can still wait on it.
    bloc_->close();
}

bool CameraScreenViewModel::adsOn() const {
    return adTriggers_->adTriggeredNotifier();
}

bool CameraScreenViewModel::cameraPermission() const {
    return bloc_->state().status().cameraPermission;
}

bool CameraScreenViewModel::batchMode() const {
    return bloc_->state().status().batchMode;
}

int CameraScreenViewModel::batchItemCount() const {
    return bloc_->state().status().batchItemCount;
}

QString CameraScreenViewModel::batchCountText() const {
    // For example, 3 collected codes give "3 " followed by the localized batch label.
    return QString::number(batchItemCount()) + QLatin1Char(' ') + S::current()->mainScreenBatchScanNumber();
}

bool CameraScreenViewModel::flash() const {
    return bloc_->state().status().flash;
}

bool CameraScreenViewModel::flashAvailable() const {
    return bloc_->state().status().isFlashAvailable;
}

QObject* CameraScreenViewModel::cameraWidgetState() const {
    return cameraWidget_.data();
}

QVariantMap CameraScreenViewModel::colors() const {
    // These are always the dark theme's colors, whatever theme the rest of the app uses.
    const ThemeData& dark = AppTheme::darkTheme();
    return {
        {QStringLiteral("background"), dark.scaffoldBackground},
        {QStringLiteral("text"), dark.text},
        {QStringLiteral("surface"), dark.colors.surface},
        {QStringLiteral("onSurface"), dark.colors.onSurface},
        {QStringLiteral("primary"), dark.colors.primary},
        {QStringLiteral("secondary"), dark.colors.secondary},
        {QStringLiteral("outline"), dark.colors.outline},
    };
}

void CameraScreenViewModel::setPageLocation(const QString& location) {
    if (pageLocation_ == location)
        return;
    // The signal is emitted only on a real change, so bindings that write the same location do not
    // loop.
    pageLocation_ = location;
    Q_EMIT pageLocationChanged();
}

// The user may have gone to another tab or page while the code was stored and the camera closed:
// its result then opens over nothing, and the record stays where it was stored.
bool CameraScreenViewModel::leftScanner() const {
    const QString location = AppRouter::instance().location();
    // With pageLocation "/camera", the scanner counts as shown at "/camera" or
    // "/camera/barcode-input". Any other location, or an empty pageLocation, counts as left.
    const bool shown = !pageLocation_.isEmpty() &&
                       (location == pageLocation_ || location == pageLocation_ + QStringLiteral("/barcode-input"));
    if (!shown)
        CommonLoadingOverlay::instance().hideForced();
    return !shown;
}

QVariantMap CameraScreenViewModel::scanArea(double height, double width, double topInset) {
    const auto layout = CameraScanAreaLayout::compute(height, width, topInset);
    return {{QStringLiteral("size"), layout.size},
            {QStringLiteral("centerY"), layout.centerY},
            {QStringLiteral("showGuidelines"), layout.showGuidelines}};
}

void CameraScreenViewModel::onState() {
    // The state is copied so that every branch below reads one snapshot, even if handlers add
    // events.
    const CameraScreenState state = bloc_->state();
    const ViewCameraStatus& status = state.status();
    // The widget is created or deleted first, so QML sees the right camera object when
    // stateChanged fires.
    updateCamera();
    Q_EMIT stateChanged();
    // The camera area is drawn anew only when its access fields change.
    const bool accessChanged =
        status.cameraPermission != previousPermission_ || status.cameraPermissionAsked != previousPermissionAsked_;
    // Only the asked flag is stored here: the permission's old value is still needed by the grant
    // check below.
    previousPermissionAsked_ = status.cameraPermissionAsked;
    // The prompt is asked for only on a change to "asked and denied", and only if it is not
    // already up, so repeated states do not stack prompts.
    if (accessChanged && status.cameraPermissionAsked && !status.cameraPermission && !bloc_->isPermissionPromptShown()) {
        bloc_->setPermissionPromptShown(true);
        Q_EMIT permissionPromptRequested();
    }
    // The scanner clears the prompt flag itself when access arrives: the prompt goes whatever it says.
    if (!previousPermission_ && status.cameraPermission) {
        bloc_->setPermissionPromptShown(false);
        Q_EMIT permissionPromptDismissRequested();
    }
    previousPermission_ = status.cameraPermission;
    // A code typed in batch mode joins the batch behind the sheet: the sheet shows the new count.
    if (manualEntryOpen_ && status.batchMode && status.batchItemCount > previousBatchCount_)
        ToastPresenter::instance().showToast(batchCountText(), true);
    previousBatchCount_ = status.batchItemCount;

    auto& overlay = CommonLoadingOverlay::instance();
    switch (state.kind()) {
    case CameraScreenState::Kind::ready:
        break;
    case CameraScreenState::Kind::startLoading:
        overlay.show();
        break;
    case CameraScreenState::Kind::cancelImportImage:
        overlay.hide();
        break;
    case CameraScreenState::Kind::errorImage:
        overlay.hide();
        ToastPresenter::instance().showToast(S::current()->codeNotFound(), false, true);
        break;
    case CameraScreenState::Kind::errorImportImage:
        overlay.hide();
        // The text is set before the signal, so the dialog reads the new message.
        importErrorText_ = importErrorMessage(state.noPicture());
        Q_EMIT importErrorDialogRequested();
        break;
    case CameraScreenState::Kind::productLoading:
        // The barcode text falls back to an empty string when the state has none.
        overlay.showCancellableProductLoad(state.barcodeText().value_or(QString()), state.multipleProducts());
        break;
    case CameraScreenState::Kind::readCode:
        if (state.recordNotSaved())
            ToastPresenter::instance().showToast(S::current()->scanNotSavedInHistory(), false, true);
        // The state is passed by value, so the coroutine keeps it after later states replace this
        // one.
        startDetached(showResult(state));
        break;
    case CameraScreenState::Kind::batchContinue:
        startDetached(openBatchList());
        break;
    case CameraScreenState::Kind::scanFailed:
        // Failures hide the overlay by force, unlike the plain hide used for import outcomes.
        overlay.hideForced();
        ToastPresenter::instance().showToast(S::current()->somethingWrongHappened(), false, true);
        break;
    case CameraScreenState::Kind::featureUnavailable:
        overlay.hideForced();
        ToastPresenter::instance().showToast(S::current()->featureNotAvailable(), false, true);
        break;
    case CameraScreenState::Kind::lookupCalledOff:
        // A called-off lookup only reports an unsaved record; the overlay's cancel handler has
        // already dealt with the camera.
        if (state.recordNotSaved())
            ToastPresenter::instance().showToast(S::current()->scanNotSavedInHistory(), false, true);
        break;
    }
}

void CameraScreenViewModel::updateCamera() {
    const bool granted = bloc_->state().status().cameraPermission;
    // Nothing happens when the widget already matches the permission: it exists exactly when
    // access is granted.
    if (granted == (cameraWidget_ != nullptr))
        return;
    if (granted) {
        // The widget is parented to the view model, and the destructor deletes it explicitly
        // before closing the holder.
        cameraWidget_ = new ReaderCameraWidgetState({.analyzeFrames = true,
                                                     .controller = bloc_->cameraController(),
                                                     .analysisPause = 800ms,
                                                     .resolutionPreset = ResolutionPreset::high,
                                                     .scanner = bloc_.get()},
                                                    this);
    } else {
        // Deleting through the QPointer nulls cameraWidget_, so the next check sees no widget.
        delete cameraWidget_.data();
    }
    Q_EMIT cameraWidgetStateChanged();
}

void CameraScreenViewModel::logEvent(const QString& name) {
    // Analytics runs detached; the caller never waits for it or sees its failure.
    startDetached(analytics_->logEvent(name));
}

void CameraScreenViewModel::toggleFlashIfOn() {
    // The flash is toggled only when it is on, so this always turns it off before the camera is
    // left.
    if (flash())
        bloc_->add(CameraScreenUserEvent{CameraScreenToggleFlash{}});
}

void CameraScreenViewModel::toggleFlash() {
    // Without camera access the tap is ignored.
    if (cameraPermission())
        bloc_->add(CameraScreenUserEvent{CameraScreenToggleFlash{}});
}

void CameraScreenViewModel::showCancelBatchDialog(std::function<void()> onConfirm) {
    logEvent(QStringLiteral("view_modal_cancel_batch_scan"));
    // A new request replaces any confirmation still pending from an earlier dialog.
    pendingCancelConfirmation_ = std::move(onConfirm);
    Q_EMIT cancelBatchDialogRequested();
}

void CameraScreenViewModel::answerCancelBatch(bool cancel) {
    startDetached(analytics_->logEvent(
        QStringLiteral("answer_modal_cancel_batch_scan"),
        ValueMap{{QStringLiteral("modal_leave_batch_scan_answer"), cancel ? QStringLiteral("Yes, cancel") : QStringLiteral("No")}}));
    // The confirmation is taken out and reset before it runs, because a moved-from std::function
    // is in a valid but unspecified state. This also means it can run at most once, and a dialog
    // raised from inside it keeps its own confirmation.
    const auto confirmation = std::move(pendingCancelConfirmation_);
    pendingCancelConfirmation_ = nullptr;
    if (cancel && confirmation)
        confirmation();
}

void CameraScreenViewModel::dismissCancelBatch() {
    pendingCancelConfirmation_ = nullptr;
}

void CameraScreenViewModel::selectSingle() {
    // Single mode is already on: there is nothing to do.
    if (!batchMode())
        return;
    // The lambda captures the holder, not `this`, so a confirmation that runs late still reaches
    // it.
    const auto toggle = [bloc = bloc_] { bloc->add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}}); };
    // Dropping collected codes needs the user's consent; an empty batch is left without asking.
    if (batchItemCount() > 0)
        showCancelBatchDialog(toggle);
    else
        toggle();
}

void CameraScreenViewModel::selectMulti() {
    if (!batchMode())
        bloc_->add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}});
}

void CameraScreenViewModel::closeBatchToast() {
    // Unlike selectSingle, there is no batch-mode check: the toast is shown only in batch mode.
    logEvent(QStringLiteral("cancel_batch_scan"));
    const auto toggle = [bloc = bloc_] { bloc->add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}}); };
    if (batchItemCount() > 0)
        showCancelBatchDialog(toggle);
    else
        toggle();
}

// A photo import is always single: with codes collected it starts only once the user agreed to drop
// them, so that "No" keeps the batch.
void CameraScreenViewModel::alternateInput(std::function<void()> input, bool waitForCancel) {
    const QPointer<CameraScreenViewModel> self(this);
    const auto toggle = [bloc = bloc_] { bloc->add(CameraScreenUserEvent{CameraScreenToggleBatchMode{}}); };
    if (batchMode() && batchItemCount() > 0) {
        // Only the photo import waits: its input moves into the confirmation, so "No" skips it.
        if (waitForCancel) {
            showCancelBatchDialog([self, toggle, input] {
                toggle();
                // The confirmation can run after the view model is destroyed; toggle and input do
                // not depend on it.
                if (self)
                    self->toggleFlashIfOn();
                input();
            });
            return;
        }
        // Manual entry raises the dialog but goes on at once, so its sheet opens while the answer
        // is still pending.
        showCancelBatchDialog(toggle);
    } else if (batchMode()) {
        // Batch mode with no codes is left without a dialog.
        toggle();
    }
    toggleFlashIfOn();
    input();
}

void CameraScreenViewModel::manualInput() {
    // Analysis stops before the dialog or sheet appears, so no frame is read meanwhile.
    bloc_->cameraController()->stopCameraAnalysis();
    const QPointer<CameraScreenViewModel> self(this);
    // The QPointer check drops the sheet if the view model is gone by the time the input runs.
    alternateInput([self] { if (self) startDetached(self->writeBarcode()); }, false);
}

void CameraScreenViewModel::importPhoto() {
    alternateInput([bloc = bloc_] { bloc->add(CameraScreenUserEvent{CameraScreenTakePhotoFromGallery{}}); }, true);
}

void CameraScreenViewModel::uploadAgain() {
    // The retry goes straight to the gallery, with no batch checks.
    bloc_->add(CameraScreenUserEvent{CameraScreenTakePhotoFromGallery{}});
}

void CameraScreenViewModel::importErrorDismissed() {
    // Frame analysis starts again once the dialog is gone.
    bloc_->cameraController()->startCameraAnalysis();
}

void CameraScreenViewModel::permissionPromptShown() {
    bloc_->setPermissionPromptShown(true);
}

void CameraScreenViewModel::permissionPromptDismissed() {
    bloc_->setPermissionPromptShown(false);
}

void CameraScreenViewModel::openHelp() {
    startDetached(showHelp());
}

void CameraScreenViewModel::batchDone() {
    startDetached(finishBatch());
}

QCoro::Task<> CameraScreenViewModel::writeBarcode() {
    const QPointer<CameraScreenViewModel> self(this);
    const auto bloc = bloc_;
    bloc->cameraController()->stopCameraAnalysis();
    // While this is set, onState shows a toast when the batch grows behind the sheet.
    manualEntryOpen_ = true;
    // The await lasts until the sheet is popped. The holder is passed so that the sheet can add
    // the code to it.
    co_await AppRouter::instance().push(QStringLiteral("/camera/barcode-input"),
                                        QVariant::fromValue(BarcodeInputModalParams{bloc.get()}));
    if (self)
        self->manualEntryOpen_ = false;
    // The copied holder lets analysis restart even if the view model was destroyed meanwhile.
    bloc->cameraController()->startCameraAnalysis();
}

QCoro::Task<> CameraScreenViewModel::showHelp() {
    const QPointer<CameraScreenViewModel> self(this);
    const auto bloc = bloc_;
    co_await bloc->cameraController()->closeCamera();
    // If the view model died while the camera closed, the camera is reopened and the help page is
    // not shown.
    if (!self) {
        bloc->cameraController()->openCamera();
        co_return;
    }
    toggleFlashIfOn();
    logEvent(QStringLiteral("open_help_guide_from_scanner"));
    startDetached(analytics_->logEvent(QStringLiteral("tap_help_button"), ValueMap{{QStringLiteral("source"), helpSource}}));
    // Analytics is copied before the push because `this` may be gone when the help page closes.
    // The lines after the push use only copies.
    const auto analytics = analytics_;
    co_await AppRouter::instance().push(QStringLiteral("/camera/help"));
    startDetached(
        analytics->logEvent(QStringLiteral("exit_screen_help_guide_banner"), ValueMap{{QStringLiteral("source"), helpSource}}));
    bloc->cameraController()->openCamera();
}

QCoro::Task<> CameraScreenViewModel::finishBatch() {
    const auto bloc = bloc_;
    // The count is logged before the camera closes and before the Continue event can change it.
    startDetached(analytics_->logEvent(QStringLiteral("scan_batch_done"),
                                       ValueMap{{QStringLiteral("batch_scan_number"), batchItemCount()}}));
    toggleFlashIfOn();
    co_await bloc->cameraController()->closeCamera();
    // The Continue event is added only after the camera has closed.
    bloc->add(CameraScreenUserEvent{CameraScreenContinue{}});
}

QCoro::Task<> CameraScreenViewModel::showResult(CameraScreenState state) {
    const QPointer<CameraScreenViewModel> self(this);
    const auto bloc = bloc_;
    const auto ads = ads_;
    co_await bloc->cameraController()->closeCamera();
    // If the user left, the camera stays closed and no result or ad follows.
    if (!self || self->leftScanner())
        co_return;
    // `next` checks self again, because the interstitial may end after the view model is
    // destroyed.
    const auto next = [self, state] {
        if (self)
            startDetached(self->goToResultScreen(state));
    };
    const auto view = state.viewCodeObject();
    std::optional<QString> productBarcode;
    // Only barcodes pass their title as the product barcode; other encodings pass none.
    if (view->encodingType() == EncodingType::barcode)
        productBarcode = view->title();
    co_await showInterstitialThen(ads, InterstitialAdSource::scanned, next, std::move(productBarcode));
}

QCoro::Task<> CameraScreenViewModel::goToResultScreen(CameraScreenState state) {
    const QPointer<CameraScreenViewModel> self(this);
    const auto bloc = bloc_;
    const auto analytics = analytics_;
    AppRouter& router = AppRouter::instance();
    // This is checked again, because the user may have left during the interstitial.
    if (leftScanner())
        co_return;
    // The manual entry sheet closes before the result shows.
    if (router.location() == QLatin1String("/camera/barcode-input"))
        router.pop();
    const CodeResultParams params{.codeObjectView = state.viewCodeObject(),
                                  .dataSource = state.dataSource(),
                                  .fromScanner = true,
                                  .productLookup = state.productLookup(),
                                  .onScanAgain = [] { AppRouter::instance().pop(); },
                                  .onProductUpdated = [] {}};
    QVariant extra = QVariant::fromValue(params);
    co_await NavigationFunctionalities::pushNamedAndCloseOverlayPopups<bool>(QStringLiteral("/code-result"),
                                                                             std::move(extra));
    // The exit is logged through the copied service, even if the view model is gone.
    startDetached(analytics->logEvent(QStringLiteral("exit_screen_results")));
    if (!self)
        co_return;
    // Reopening happens only while the view model lives, with the frame flag reset first.
    bloc->resetReleaseFrameProcessed();
    bloc->cameraController()->openCamera();
}

QCoro::Task<> CameraScreenViewModel::openBatchList() {
    const QPointer<CameraScreenViewModel> self(this);
    const auto bloc = bloc_;
    const auto userConfig = userConfig_;
    const auto preventSleep = preventSleep_;
    // The callbacks hold a weak_ptr, so the batch page's params do not keep the holder alive. They
    // do nothing once it is gone.
    const std::weak_ptr<CameraScreenBloc> weak = bloc;
    const BatchScanScreenParams params{
        .onItemsChanged =
            [weak] {
                if (const auto scanner = weak.lock())
                    scanner->add(CameraScreenUserEvent{CameraScreenRefreshBatch{}});
            },
        .onItemsSaved =
            [weak, userConfig] {
                if (const auto scanner = weak.lock())
                    scanner->add(CameraScreenUserEvent{CameraScreenReset{}});
                // The "added" toast shows only when history recording is enabled.
                if (userConfig->isRecordEnabled())
                    ToastPresenter::instance().showToast(S::current()->historyScreenBatchScanAdded());
            },
    };
    const auto result = co_await NavigationFunctionalities::pushNamedAndCloseOverlayPopups<bool>(
        QStringLiteral("/camera/batch-scan"), QVariant::fromValue(params));
    if (!self)
        co_return;
    // Sleep prevention is applied again unless the batch page returned false.
    if (result != false)
        preventSleep->preventSleep();
    bloc->resetReleaseFrameProcessed();
    bloc->cameraController()->openCamera();
}
