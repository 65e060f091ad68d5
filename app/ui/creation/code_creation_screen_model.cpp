/*
 * Drives the code creation screen: setParams builds the form for the chosen kind, create validates
 * and submits it, and the saved code is shown on the result route before the app goes to history.
 * The save path runs as detached coroutines that hold the Collaborators by shared pointer, so the
 * services stay alive after the model is gone. The companion's maySubmit flag blocks a second
 * submission and is set again only when a step fails. back and answerLeave guard against leaving a
 * filled form, and the colour sheet hands the chosen colours to the companion.
 */
#include "ui/creation/code_creation_screen_model.h"

#include "application/creation/create_my_codes_companion.h"
#include "application/rating/rating_service.h"
#include "application/shell/main_screen_cubit.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "core/time/clock.h"
#include "core/values/value.h"
#include "domain/ads/ad_load_service.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "domain/codes/code_object.h"
#include "domain/creation/create_code_object_image_service.h"
#include "domain/preferences/local_storage_service.h"
#include "resources/l10n/s.h"
#include "ui/ads/interstitial_then.h"
#include "ui/codes/tivora_icons.h"
#include "ui/codes/view_code_object_factory.h"
#include "ui/creation/colours/color_selection_bottom_sheet.h"
#include "ui/creation/forms/code_object_form_view.h"
#include "ui/creation/forms/code_object_form_view_factory.h"
#include "ui/result/code_result_params.h"
#include "ui/shell/app_router.h"
#include "ui/widgets/toast_presenter.h"

#include <chrono>

// Gathered in one shared object so that the static coroutines can hold the services by value.
struct CodeCreationScreenModel::Collaborators {
    std::shared_ptr<CreateMyCodesCompanion> companion;
    std::shared_ptr<ViewCodeObjectFactory> viewFactory;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AdLoadService> ads;
    std::shared_ptr<CreateCodeObjectImageService> renderer;
    std::shared_ptr<ErrorLogService> errorLog;
    std::shared_ptr<RatingService> rating;
    std::shared_ptr<MainScreenCubit> mainScreen;
};

// Every service is looked up once, here; the companion is registered as a factory, so each screen
// model gets its own.
CodeCreationScreenModel::CodeCreationScreenModel(QObject* parent) : QObject(parent) {
    auto& locator = ServiceLocator::instance();
    c_ = std::make_shared<Collaborators>(Collaborators{
        locator.get<CreateMyCodesCompanion>(), locator.get<ViewCodeObjectFactory>(), locator.get<AnalyticsService>(),
        locator.get<AdLoadService>(), locator.get<CreateCodeObjectImageService>(), locator.get<ErrorLogService>(),
        locator.get<RatingService>(), locator.get<MainScreenCubit>()});
}

CodeCreationScreenModel::~CodeCreationScreenModel() = default;

void CodeCreationScreenModel::setParams(const QVariant& params) {
    // Only the first convertible params take effect; once a form exists, later calls are ignored.
    if (formView_ || !params.canConvert<CodeCreationParams>())
        return;
    paramsValue_ = params;
    params_ = params.value<CodeCreationParams>();
    auto& locator = ServiceLocator::instance();
    const CodeObjectFormViewFactory factory(locator.get<LocalStorageService>(), c_->analytics);
    // If the factory throws, the error is logged and no form is kept, so valid() stays false, no
    // signals fire and a later call may try again; params_ has already been updated by then.
    try {
        formView_ = factory.fromCodeObjectDataType(params_.type);
    } catch (...) {
        startDetached(c_->errorLog->logError(std::current_exception(), StackTrace::current()));
        return;
    }
    connect(formView_.get(), &CodeObjectFormView::validChanged, this, &CodeCreationScreenModel::validChanged);
    Q_EMIT paramsChanged();
    Q_EMIT validChanged();
}

QString CodeCreationScreenModel::icon() const {
    // A zero glyph gives an empty icon name.
    return params_.icon ? TivoraIcons::iconName(params_.icon) : QString();
}

bool CodeCreationScreenModel::valid() const {
    return formView_ && formView_->valid();
}

bool CodeCreationScreenModel::create() {
    if (!formView_)
        return false;
    if (!formView_->valid()) {
        // Only to show every field's error: the record, if any, is not used.
        formView_->submit();
        return false;
    }
    // Returns true once the form is valid, even if submit() then stops at the maySubmit gate or at
    // a failed check.
    submit();
    return true;
}

void CodeCreationScreenModel::submit() {
    auto& companion = *c_->companion;
    if (!companion.maySubmit())
        return;
    // The gate closes before any work; each early exit below reopens it, while a successful save
    // leaves it closed.
    companion.setMaySubmit(false);
    std::shared_ptr<const CodeObject> code = formView_->submit();
    if (!code) {
        companion.setMaySubmit(true);
        return;
    }
    // Colours are applied before the size check, so the record that is measured is the one that
    // gets saved.
    code = companion.withChosenColors(std::move(code));
    // A payload beyond what the symbol holds would store a record without a readable image.
    if (!c_->renderer->fits(*code)) {
        ToastPresenter::instance().showToast(S::current()->qrCreationCharacterLimitError(), true, true);
        companion.setMaySubmit(true);
        return;
    }
    startDetached(offerAdThenSave(c_, std::move(code)));
}

QCoro::Task<> CodeCreationScreenModel::offerAdThenSave(std::shared_ptr<const Collaborators> c,
                                                       std::shared_ptr<const CodeObject> code) {
    // The save runs from the continuation handed to the interstitial helper, detached from this
    // coroutine.
    const auto continuation = [c, code] { startDetached(saveThenOpenResult(c, code)); };
    co_await showInterstitialThen(c->ads, InterstitialAdSource::created, continuation);
}

QCoro::Task<> CodeCreationScreenModel::saveThenOpenResult(std::shared_ptr<const Collaborators> c,
                                                          std::shared_ptr<const CodeObject> code) {
    // The exception is kept and handled after the try block because co_await cannot appear inside
    // a catch handler.
    std::exception_ptr failure;
    try {
        co_await c->companion->saveCode(code);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Nothing was stored: the input stays and "Create" works again.
        co_await c->errorLog->logError(failure, StackTrace::current());
        ToastPresenter::instance().showToast(S::current()->somethingWrongHappened(), true, true);
        c->companion->setMaySubmit(true);
        co_return;
    }
    co_await openResult(c, code);
}

QCoro::Task<> CodeCreationScreenModel::openResult(std::shared_ptr<const Collaborators> c,
                                                  std::shared_ptr<const CodeObject> code) {
    const bool isBarcode = code->encodingType() == EncodingType::barcode;
    // The flag is shared by the onClosed callback and the step after push, so closeResult's body
    // runs once, whichever of them reaches it first.
    const auto closed = std::make_shared<bool>(false);
    CodeResultParams params;
    params.codeObjectView = c->viewFactory->execute(code, CodeObjectDataSource::created);
    params.dataSource = CodeObjectDataSource::created;
    params.onClosed = [c, closed, isBarcode] { startDetached(closeResult(c, closed, isBarcode)); };
    co_await AppRouter::instance().push(QStringLiteral("/code-result"), QVariant::fromValue(params));
    co_await closeResult(c, closed, isBarcode);
}

QCoro::Task<> CodeCreationScreenModel::closeResult(std::shared_ptr<const Collaborators> c,
                                                   std::shared_ptr<bool> closed, bool isBarcode) {
    if (*closed)
        co_return;
    *closed = true;
    co_await c->analytics->logEvent(QStringLiteral("exit_screen_results"));
    const bool due = co_await c->rating->shouldShow();
    // The rating prompt runs only when it is due, with a moment that names barcode or QR creation.
    if (due) {
        const RatingMoment moment = isBarcode ? RatingMoment::after_create_barcode : RatingMoment::after_create_qr;
        co_await c->rating->execute(true, moment);
    }
    // The flow ends on the history tab: the route changes and the main screen is set to match.
    AppRouter::instance().go(QStringLiteral("/history"));
    c->mainScreen->setScreen(TabScreen::history);
}

void CodeCreationScreenModel::back() {
    // With no form, or an empty one, leaving needs no confirmation.
    if (!formView_ || formView_->formIsEmpty()) {
        Q_EMIT popRequested();
        return;
    }
    logEvent(QStringLiteral("show_leave_creation_modal"));
    Q_EMIT leaveDialogRequested();
}

void CodeCreationScreenModel::answerLeave(bool leave) {
    logEvent(QStringLiteral("answer_leave_creation_modal"),
             ValueMap{{QStringLiteral("answer_modal_leave_creation"),
                       leave ? QStringLiteral("Yes, leave") : QStringLiteral("Cancel")}});
    if (leave)
        Q_EMIT popRequested();
}

void CodeCreationScreenModel::tapCustomColor(bool fieldHadFocus) {
    startDetached(openColourSheet(this, fieldHadFocus));
}

QCoro::Task<> CodeCreationScreenModel::openColourSheet(QPointer<CodeCreationScreenModel> self, bool fieldHadFocus) {
    // With a field focused, the sheet opens 100 ms later; self is checked afterwards because the
    // model may be gone by then.
    if (fieldHadFocus)
        co_await Clock::current().delay(std::chrono::milliseconds(100));
    if (!self)
        co_return;
    self->logEvent(QStringLiteral("open_change_qr_colour"),
                   ValueMap{{QStringLiteral("pro_creator_button_status"), QStringLiteral("Open")}});
    // The companion is held weakly so the sheet's callback does not keep it alive; colours picked
    // after it is gone are dropped.
    const std::weak_ptr<CreateMyCodesCompanion> companion = self->c_->companion;
    ColorSelectionBottomSheet::open(Uuid::generate(), CodeObjectDataSource::creationForm, [] {},
                                    [companion](quint32 foreground, quint32 background) {
                                        if (const auto alive = companion.lock())
                                            alive->setCustomQrColors(foreground, background);
                                    });
}

void CodeCreationScreenModel::logEvent(const QString& name, std::optional<ValueMap> parameters) const {
    // Events are sent detached, so the call returns before the logging finishes.
    startDetached(c_->analytics->logEvent(name, std::move(parameters)));
}
