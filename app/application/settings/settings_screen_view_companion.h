#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class AppConfigService;
class ErrorLogService;
class RatingService;
class ShareAppService;

// What the settings screen does outside itself: rating, sharing the app, the maker's pages and
// the app's page of the system settings.
class SettingsScreenViewCompanion {
public:
    using InviteLink = std::function<QCoro::Task<QString>()>;

    SettingsScreenViewCompanion(std::shared_ptr<AppConfigService> config, std::shared_ptr<RatingService> rating,
                                std::shared_ptr<ShareAppService> share, std::shared_ptr<ErrorLogService> errorLog,
                                InviteLink inviteLink);

    // The store's prompt while "settings_review_intern_logic" is 0, else the app's own modal.
    QCoro::Task<> rateApp();
    // Shares the app from the tapped item; nothing is shared once the item has gone.
    QCoro::Task<> shareApp(QPointer<QQuickItem> context, QString body, QString subject);
    QCoro::Task<bool> launchPrivacyPolicy(QPointer<QObject> context);
    QCoro::Task<bool> launchTermsOfUse(QPointer<QObject> context);
    // Opens the app's page of the system settings; false where the desktop has none.
    bool setPermissions();

    // The maker's page at the path, under the configured "website_url".
    static QUrl websitePage(const QString& path);

private:
    static QCoro::Task<> share(std::shared_ptr<ShareAppService> share, std::shared_ptr<ErrorLogService> errorLog,
                               InviteLink inviteLink, QPointer<QQuickItem> context, QString body, QString subject);
    static QCoro::Task<QString> linkOrNothing(std::shared_ptr<ErrorLogService> errorLog, InviteLink inviteLink);

    std::shared_ptr<AppConfigService> config_;
    std::shared_ptr<RatingService> rating_;
    std::shared_ptr<ShareAppService> share_;
    std::shared_ptr<ErrorLogService> errorLog_;
    InviteLink inviteLink_;
};
