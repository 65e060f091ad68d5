/*
 * Drives the settings tab. Preference reads go straight to the SettingsScreenCubit, and toggles
 * run detached coroutines that write through the cubit and report the save. Taps route to other
 * screens, call the view companion or log analytics. Which of the rate and revoke-consent rows
 * show is decided asynchronously at construction and again on every cubit state change, and a
 * generation counter drops stale answers. The version string arrives later from the platform and
 * is announced by versionChanged.
 */
#include "ui/settings/settings_screen_model.h"

#include "application/result/colour_sheet_opener.h"
#include "application/settings/settings_screen_cubit.h"
#include "application/settings/settings_screen_view_companion.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/ads/ad_trigger_service.h"
#include "domain/analytics/analytics_service.h"
#include "domain/config/app_config_service.h"
#include "domain/consent/ad_permission_service.h"
#include "platform/device/package_info.h"
#include "platform/review/store_review.h"
#include "resources/l10n/s.h"
#include "ui/shell/app_router.h"
#include "ui/utilities/preference_save_notice.h"
#include "ui/widgets/toast_presenter.h"

namespace {

using Toggle = QCoro::Task<> (SettingsScreenCubit::*)();

// Keeps the cubit while its write runs, though the screen may go meanwhile.
QCoro::Task<> runToggle(std::shared_ptr<SettingsScreenCubit> cubit, Toggle toggle) {
    // The shared_ptr parameter keeps the cubit alive until the write and its save notice finish;
    // the member-function pointer picks which toggle runs.
    co_await PreferenceSaveNotice::saved(((*cubit).*toggle)());
}

QCoro::Task<> decide(QPointer<SettingsScreenModel> model, std::shared_ptr<AppConfigService> config,
                     std::shared_ptr<StoreReview> storeReview, std::shared_ptr<AdTriggerService> adTrigger,
                     std::shared_ptr<AdPermissionService> adPermission,
                     std::function<void(bool, bool)> apply) {
    // A nonzero settings_review_intern_logic shows the rate row outright; only otherwise is the
    // store review asked whether it is available.
    bool rate = config->getInt(QStringLiteral("settings_review_intern_logic")) != 0;
    if (!rate)
        rate = co_await storeReview->isAvailable();
    bool revoke = false;
    // The revoke row is considered only once ads have been triggered, and any failure of the
    // consent query hides the row rather than propagating.
    if (adTrigger->isAdTriggered()) {
        try {
            revoke = co_await adPermission->shouldShowRevokeConsentOption();
        } catch (...) {
            revoke = false;
        }
    }
    // The screen may have gone during the awaits; apply runs only while it still lives, which is
    // what lets the callbacks dereference their pointer.
    if (model)
        apply(rate, revoke);
}

QCoro::Task<> readVersion(QPointer<SettingsScreenModel> model, std::function<void(QString)> apply) {
    const PackageInfo info = co_await PackageInfo::fromPlatform();
    if (model)
        apply(info.version);
}

}  // namespace

SettingsScreenModel::SettingsScreenModel(QObject* parent) : QObject(parent) {
    auto& locator = ServiceLocator::instance();
    cubit_ = locator.get<SettingsScreenCubit>();
    companion_ = locator.get<SettingsScreenViewCompanion>();
    config_ = locator.get<AppConfigService>();
    analytics_ = locator.get<AnalyticsService>();
    adTrigger_ = locator.get<AdTriggerService>();
    adPermission_ = locator.get<AdPermissionService>();
    storeReview_ = locator.get<StoreReview>();
    // Each cubit change refreshes the preference properties and also starts a new row decision.
    connect(cubit_.get(), &StateHolder::stateChanged, this, [this] {
        Q_EMIT stateChanged();
        decideRows();
    });
    decideRows();
    QPointer<SettingsScreenModel> self(this);
    // The lambda dereferences self without a check; readVersion calls it only while the model
    // still exists.
    startDetached(readVersion(self, [self](QString version) {
        self->version_ = std::move(version);
        Q_EMIT self->versionChanged();
    }));
}

SettingsScreenModel::~SettingsScreenModel() {
    // The cubit is closed with the screen, even while a detached toggle still holds a reference to
    // it.
    cubit_->close();
}

bool SettingsScreenModel::vibrationActive() const { return cubit_->state().isVibrationActive; }
bool SettingsScreenModel::soundActive() const { return cubit_->state().isSoundActive; }
bool SettingsScreenModel::recordEnabled() const { return cubit_->state().isRecordEnabled; }
bool SettingsScreenModel::duplicateEnabled() const { return cubit_->state().isDuplicateEnabled; }
QColor SettingsScreenModel::foregroundColor() const { return cubit_->state().foregroundColor; }
QColor SettingsScreenModel::backgroundColor() const { return cubit_->state().backgroundColor; }

void SettingsScreenModel::toggleVibration() {
    startDetached(runToggle(cubit_, &SettingsScreenCubit::toggleVibration));
}

void SettingsScreenModel::togglePlaySounds() {
    startDetached(runToggle(cubit_, &SettingsScreenCubit::togglePlaySounds));
}

void SettingsScreenModel::toggleRecord() {
    // Logs the value after the toggle: with history recording on, the event says "off".
    log(QStringLiteral("change_save_history_preference"), QStringLiteral("history_status"),
        recordEnabled() ? QStringLiteral("off") : QStringLiteral("on"));
    startDetached(runToggle(cubit_, &SettingsScreenCubit::toggleRecord));
}

void SettingsScreenModel::toggleAllowDuplicates() {
    // Works as for history, but this event's values are capitalised as "On" and "Off".
    log(QStringLiteral("change_duplicated_scans_preference"), QStringLiteral("duplicated_scans_status"),
        duplicateEnabled() ? QStringLiteral("Off") : QStringLiteral("On"));
    startDetached(runToggle(cubit_, &SettingsScreenCubit::toggleAllowDuplicatesOnRecord));
}

void SettingsScreenModel::changeColors() {
    log(QStringLiteral("open_change_qr_colour"), QStringLiteral("pro_creator_button_status"), QStringLiteral("Open"));
    // A weak pointer keeps the open sheet from holding the cubit alive; the colours are applied
    // only if the cubit still exists when the sheet calls back.
    std::weak_ptr<SettingsScreenCubit> cubit = cubit_;
    ServiceLocator::instance().get<ColourSheetOpener>()->open(Uuid::generate(), CodeObjectDataSource::settings, [cubit] {
        if (const auto alive = cubit.lock())
            alive->changeQrColors();
    });
}

void SettingsScreenModel::openThemes() {
    AppRouter::instance().open(QStringLiteral("/settings/themes"));
}

void SettingsScreenModel::setPermissions() {
    // When the companion reports false, a not-available toast is shown instead.
    if (!companion_->setPermissions())
        ToastPresenter::instance().showToast(S::current()->featureNotAvailable(), false, true);
}

void SettingsScreenModel::shareApp(QQuickItem* row) {
    const auto s = S::current();
    startDetached(companion_->shareApp(row, s->shareAppBody(), s->shareAppSubject()));
}

void SettingsScreenModel::revokeConsent() {
    startDetached(adPermission_->presentPrivacyOptionsForm());
}

void SettingsScreenModel::rateApp() {
    startDetached(companion_->rateApp());
}

void SettingsScreenModel::openTermsOfUse() {
    startDetached(companion_->launchTermsOfUse(this));
}

void SettingsScreenModel::openPrivacyPolicy() {
    startDetached(companion_->launchPrivacyPolicy(this));
}

void SettingsScreenModel::openHelp() {
    log(QStringLiteral("tap_help_button"), QStringLiteral("source"), QStringLiteral("settings"));
    AppRouter::instance().open(QStringLiteral("/settings/help"));
}

void SettingsScreenModel::openContact() {
    log(QStringLiteral("tap_contact_button"), QStringLiteral("screen_tap_contact"), QStringLiteral("Settings menu"));
    AppRouter::instance().open(QStringLiteral("/settings/contact"));
}

void SettingsScreenModel::openLicenses() {
    AppRouter::instance().open(QStringLiteral("/settings/licenses"));
}

void SettingsScreenModel::decideRows() {
    // Two quick state changes give generations 1 and 2; if decision 1 finishes after decision 2,
    // its result is dropped because the counter already reads 2.
    const int generation = ++rowsGeneration_;
    QPointer<SettingsScreenModel> self(this);
    startDetached(decide(self, config_, storeReview_, adTrigger_, adPermission_, [self, generation](bool rate, bool revoke) {
        if (self->rowsGeneration_ == generation)
            self->setRows(rate, revoke);
    }));
}

void SettingsScreenModel::setRows(bool rate, bool revoke) {
    // rowsChanged is emitted only when either visibility actually changes.
    if (rate == rateVisible_ && revoke == revokeVisible_)
        return;
    rateVisible_ = rate;
    revokeVisible_ = revoke;
    Q_EMIT rowsChanged();
}

void SettingsScreenModel::log(const QString& event, const QString& property, const QString& value) {
    // Each event carries a single property; logging runs detached and never delays the tap.
    startDetached(analytics_->logEvent(event, ValueMap{{property, value}}));
}
