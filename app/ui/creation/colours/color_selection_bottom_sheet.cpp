/*
 * Builds the colour sheet's object for QML. `show` gathers the cubit, the callbacks and three
 * services from the service locator into one shared `Params`, parents the new sheet to the
 * `ColorSelectionBottomSheets` singleton and hands it on through that singleton's signal. Every
 * state property reads the cubit's current state and is re-notified by the cubit's `stateChanged`.
 * Saving runs as detached coroutines, first the interstitial and then `saveColors`. These hold
 * `Params` by shared pointer and the sheet only through a `QPointer`, so they may finish after the
 * sheet is deleted.
 */
#include "ui/creation/colours/color_selection_bottom_sheet.h"

#include "application/creation/colours/code_colour_palettes.h"
#include "application/creation/colours/color_selection_bottom_sheet_cubit.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/errors/stack_trace.h"
#include "core/values/value.h"
#include "domain/ads/ad_load_service.h"
#include "domain/analytics/analytics_service.h"
#include "domain/analytics/error_log_service.h"
#include "resources/l10n/s.h"
#include "ui/ads/interstitial_then.h"
#include "ui/creation/colours/color_selection_bottom_sheets.h"
#include "ui/widgets/toast_presenter.h"

namespace {

// Turns a ten-colour ARGB palette into `QColor` values for a QML list property, keeping the
// palette's order.
QVariantList colorList(const std::array<quint32, 10>& palette) {
    QVariantList colors;
    for (const quint32 color : palette)
        colors << QColor::fromRgba(color);
    return colors;
}

}  // namespace

void ColorSelectionBottomSheet::show(std::shared_ptr<ColorSelectionBottomSheetCubit> cubit,
                                     std::function<void()> onSaved, CodeObjectDataSource dataSource,
                                     ColorsCallback colorsCallback) {
    auto& locator = ServiceLocator::instance();
    // `Params` is const and shared, so the sheet and each coroutine it starts use the same cubit
    // and services. The locator is asked once, here, not on each save.
    auto params = std::make_shared<const Params>(
        Params{std::move(cubit), std::move(onSaved), dataSource, std::move(colorsCallback),
               locator.get<AnalyticsService>(), locator.get<AdLoadService>(), locator.get<ErrorLogService>()});
    auto* sheet = new ColorSelectionBottomSheet(std::move(params));
    // Kept until its sheet is gone.
    sheet->setParent(&ColorSelectionBottomSheets::instance());
    // `present` only emits `requested`, and `show` returns without waiting for the sheet.
    ColorSelectionBottomSheets::instance().present(sheet);
}

void ColorSelectionBottomSheet::open(Uuid id, CodeObjectDataSource dataSource, std::function<void()> onSaved,
                                     ColorsCallback colorsCallback) {
    auto cubit = ServiceLocator::instance().get<ColorSelectionBottomSheetCubit>();
    // Loading is started before the sheet is shown and is not awaited. The sheet first shows the
    // cubit's current state and then updates through `stateChanged` when `loadQr` finishes.
    startDetached(load(cubit, std::move(id), dataSource));
    show(std::move(cubit), std::move(onSaved), dataSource, std::move(colorsCallback));
}

// The coroutine holds its own shared pointer to the cubit, which keeps the cubit alive until
// `loadQr` ends even if the sheet is dismissed first.
QCoro::Task<> ColorSelectionBottomSheet::load(std::shared_ptr<ColorSelectionBottomSheetCubit> cubit, Uuid id,
                                              CodeObjectDataSource dataSource) {
    co_await cubit->loadQr(std::move(id), dataSource);
}

ColorSelectionBottomSheet::ColorSelectionBottomSheet(std::shared_ptr<const Params> params)
    : params_(std::move(params)) {
    // Every state property uses `stateChanged` as its NOTIFY, so this one forwarding connection
    // refreshes them all. With `this` as its context, the connection ends when the sheet is
    // deleted.
    connect(params_->cubit.get(), &StateHolder::stateChanged, this, &ColorSelectionBottomSheet::stateChanged);
}

// The order of checks matters: when both flags are true the result is "Both", not "Code".
QString ColorSelectionBottomSheet::changesEventText(bool foregroundChanged, bool backgroundChanged) {
    if (foregroundChanged && backgroundChanged)
        return QStringLiteral("Both");
    if (foregroundChanged)
        return QStringLiteral("Code");
    if (backgroundChanged)
        return QStringLiteral("Background");
    return QStringLiteral("None");
}

// Any source other than settings and the creation form falls through to "QR Created".
QString ColorSelectionBottomSheet::screenEventText(CodeObjectDataSource dataSource) {
    if (dataSource == CodeObjectDataSource::settings)
        return QStringLiteral("Settings");
    if (dataSource == CodeObjectDataSource::creationForm)
        return QStringLiteral("QR creation form");
    return QStringLiteral("QR Created");
}

// Only an absent optional makes this false; an empty message still counts as present.
bool ColorSelectionBottomSheet::hasMessage() const {
    return params_->cubit->state().message.has_value();
}

QString ColorSelectionBottomSheet::message() const {
    return params_->cubit->state().message.value_or(QString());
}

int ColorSelectionBottomSheet::foregroundIndex() const {
    return params_->cubit->state().foregroundIndex;
}

int ColorSelectionBottomSheet::backgroundIndex() const {
    return params_->cubit->state().backgroundIndex;
}

QColor ColorSelectionBottomSheet::foregroundColor() const {
    return QColor::fromRgba(params_->cubit->foregroundColor());
}

QColor ColorSelectionBottomSheet::backgroundColor() const {
    return QColor::fromRgba(params_->cubit->backgroundColor());
}

QVariantList ColorSelectionBottomSheet::foregroundColors() const {
    return colorList(CodeColourPalettes::foregroundColors);
}

QVariantList ColorSelectionBottomSheet::backgroundColors() const {
    return colorList(CodeColourPalettes::backgroundColors);
}

void ColorSelectionBottomSheet::setForegroundColor(int index) {
    params_->cubit->setForegroundColor(index);
}

void ColorSelectionBottomSheet::setBackgroundColor(int index) {
    params_->cubit->setBackgroundColor(index);
}

void ColorSelectionBottomSheet::save() {
    // The sheet passes itself as a `QPointer`, so the steps that follow can tell whether it was
    // deleted meanwhile.
    startDetached(offerAdThenSave(params_, this));
}

void ColorSelectionBottomSheet::closed() {
    // The exit event is logged detached and is not awaited.
    startDetached(params_->analytics->logEvent(QStringLiteral("exit_screen_customize_qr")));
}

QCoro::Task<> ColorSelectionBottomSheet::offerAdThenSave(std::shared_ptr<const Params> params,
                                                         QPointer<ColorSelectionBottomSheet> sheet) {
    // The step captures `Params` by value, which keeps the cubit alive. If the sheet is gone by
    // the time the step runs, nothing is saved.
    const auto saveStep = [params, sheet] {
        if (sheet)
            startDetached(saveColors(params, sheet));
    };
    // The step starts `saveColors` detached instead of awaiting it.
    co_await showInterstitialThen(params->ads, InterstitialAdSource::personalize_qr, saveStep);
}

QCoro::Task<> ColorSelectionBottomSheet::saveColors(std::shared_ptr<const Params> params,
                                                    QPointer<ColorSelectionBottomSheet> sheet) {
    // The state is read before the save is awaited. The reference is used only for the event's
    // properties, so the event describes the choice as it stood when save was pressed.
    const auto& state = params->cubit->state();
    const ValueMap properties{
        {QStringLiteral("colour_change_selected_option"),
         changesEventText(state.foregroundChanged, state.backgroundChanged)},
        {QStringLiteral("colour_change_screen"), screenEventText(params->dataSource)}};
    startDetached(params->analytics->logEvent(QStringLiteral("save_change_code_colour"), properties));
    // An exception from `save` is kept in `failure` and handled after the try block. A thrown save
    // is logged with the current stack and shown as a toast.
    bool saved = false;
    std::exception_ptr failure;
    try {
        saved = co_await params->cubit->save();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The sheet stays open so that the user may try again or cancel, but is told.
        startDetached(params->errorLog->logError(failure, StackTrace::current()));
        ToastPresenter::instance().showToast(S::current()->somethingWrongHappened(), false, true);
        co_return;
    }
    // A save that returns false without throwing leaves the sheet open, with no toast and no
    // callbacks.
    if (!saved)
        co_return;
    // The callbacks run even if the sheet was dismissed during the save. The colours passed to
    // `colorsCallback` are the cubit's colours after the save. Only closing depends on the sheet
    // still existing.
    if (params->onSaved)
        params->onSaved();
    if (params->colorsCallback)
        params->colorsCallback(params->cubit->foregroundColor(), params->cubit->backgroundColor());
    if (sheet)
        Q_EMIT sheet->closeRequested();
}
