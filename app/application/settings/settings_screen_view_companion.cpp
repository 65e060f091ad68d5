/*
 * Carries out the settings screen's actions that leave the app. Rating chooses between the store's
 * prompt and the app's own flow from a remote config integer. The two legal pages open through the
 * URL launcher, with the configured website as their base. Sharing runs as a static coroutine that
 * takes its collaborators by value, so it does not rely on the companion lasting until it ends. It
 * checks the tapped item before and after the invite link is fetched. A failing invite link is
 * logged, and the text is shared without it.
 */
#include "application/settings/settings_screen_view_companion.h"

#include "application/rating/rating_service.h"
#include "core/config/service_configuration.h"
#include "core/errors/stack_trace.h"
#include "domain/analytics/error_log_service.h"
#include "domain/config/app_config_service.h"
#include "domain/sharing/share_app_service.h"
#include "platform/permissions/system_permissions.h"
#include "ui/utilities/safe_url_launcher.h"

#include <exception>

SettingsScreenViewCompanion::SettingsScreenViewCompanion(std::shared_ptr<AppConfigService> config,
                                                         std::shared_ptr<RatingService> rating,
                                                         std::shared_ptr<ShareAppService> share,
                                                         std::shared_ptr<ErrorLogService> errorLog, InviteLink inviteLink)
    : config_(std::move(config)),
      rating_(std::move(rating)),
      share_(std::move(share)),
      errorLog_(std::move(errorLog)),
      inviteLink_(std::move(inviteLink)) {}

QCoro::Task<> SettingsScreenViewCompanion::rateApp() {
    const bool useStorePrompt = config_->getInt(QStringLiteral("settings_review_intern_logic")) == 0;
    return rating_->execute(useStorePrompt, RatingMoment::requested_by_user);
}

QCoro::Task<> SettingsScreenViewCompanion::shareApp(QPointer<QQuickItem> context, QString body, QString subject) {
    return share(share_, errorLog_, inviteLink_, std::move(context), std::move(body), std::move(subject));
}

QCoro::Task<bool> SettingsScreenViewCompanion::launchPrivacyPolicy(QPointer<QObject> context) {
    return SafeUrlLauncher::launchConfiguredUrl(QStringLiteral("website_url"), websitePage(QStringLiteral("/privacy-policy")),
                                                std::move(context));
}

QCoro::Task<bool> SettingsScreenViewCompanion::launchTermsOfUse(QPointer<QObject> context) {
    return SafeUrlLauncher::launchConfiguredUrl(QStringLiteral("website_url"), websitePage(QStringLiteral("/terms-of-use")),
                                                std::move(context));
}

bool SettingsScreenViewCompanion::setPermissions() {
    return SystemPermissions::instance().openAppSettings();
}

// Trailing slashes are removed so the path's own leading slash does not double. A configured value
// ending in "//" still gives a single slash before "/privacy-policy".
QUrl SettingsScreenViewCompanion::websitePage(const QString& path) {
    QString website = ServiceConfiguration::instance().value(QStringLiteral("website_url")).trimmed();
    while (website.endsWith(QLatin1Char('/')))
        website.chop(1);
    return QUrl(website + path);
}

QCoro::Task<> SettingsScreenViewCompanion::share(std::shared_ptr<ShareAppService> share,
                                                 std::shared_ptr<ErrorLogService> errorLog, InviteLink inviteLink,
                                                 QPointer<QQuickItem> context, QString body, QString subject) {
    if (!context)
        co_return;
    // The origin is read before the await, while the item is known to still exist.
    const std::optional<QRectF> origin = share->getSharePositionOrigin(context);
    const QString link = co_await linkOrNothing(errorLog, std::move(inviteLink));
    // The item may have gone while the link was fetched, and then nothing is shared.
    if (!context)
        co_return;
    // The text is the subject, a blank line and the body, followed by a newline and the link when
    // a link came back.
    QString text = subject + QStringLiteral("\n\n") + body;
    if (!link.isEmpty())
        text += QLatin1Char('\n') + link;
    co_await share->shareText(origin, subject, text);
}

QCoro::Task<QString> SettingsScreenViewCompanion::linkOrNothing(std::shared_ptr<ErrorLogService> errorLog,
                                                                InviteLink inviteLink) {
    std::exception_ptr failure;
    try {
        co_return co_await inviteLink();
    } catch (...) {
        failure = std::current_exception();
    }
    // The app is still worth sharing without its link.
    co_await errorLog->logError(failure, StackTrace::current());
    co_return QString();
}
