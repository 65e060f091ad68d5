#pragma once

#include "domain/rating/rating_moment.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AnalyticsService;
class AppConfigService;
class ConnectivityCheckerService;
class LocalStorageService;
class RatingModalPresenter;
class SessionStorageService;
class StoreReview;

// Decides whether the app asks for a rating and asks: at most once per session at the automatic
// moments, three times per app version, and never again once the in-app review form was sent.
class RatingService : public QObject {
    Q_OBJECT
    // The latest answer of `shouldShowInternal`: set when the service is built, refreshed after
    // prompts.
    Q_PROPERTY(bool promptEnabled READ promptEnabled NOTIFY promptEnabledChanged)

public:
    static constexpr int promptsPerVersion = 3;

    using VersionReader = std::function<QCoro::Task<QString>()>;

    struct Collaborators {
        std::shared_ptr<ConnectivityCheckerService> connectivity;
        std::shared_ptr<SessionStorageService> session;
        std::shared_ptr<LocalStorageService> storage;
        std::shared_ptr<AppConfigService> config;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<StoreReview> storeReview;
        std::shared_ptr<RatingModalPresenter> modal;
        // The installed app's version.
        VersionReader installedVersion;
    };

    explicit RatingService(Collaborators collaborators);
    ~RatingService() override;

    // The gate callers check before `execute` at the automatic moments.
    QCoro::Task<bool> shouldShow();
    // The prompt is switched on remotely and the review form was not sent.
    bool shouldShowInternal() const;
    // Fewer than three prompts were counted for the installed version.
    bool shouldShowInVersion() const;
    bool hasReachedQuotaInVersion() const;
    bool formIsSubmitted() const;
    QCoro::Task<bool> hasConnection();

    // Shows the store's prompt (`useStorePrompt`) or the app's own rating modal.
    QCoro::Task<> execute(bool useStorePrompt, RatingMoment moment);

    bool promptEnabled() const { return promptEnabled_; }

Q_SIGNALS:
    void promptEnabledChanged();

private:
    QCoro::Task<> showModal(RatingMoment moment);
    // Counts the prompt when the modal has finished while online.
    QCoro::Task<> modalCompleted();
    QCoro::Task<> requestStoreReview();
    QCoro::Task<> countPrompt();
    void logPrompt(RatingMoment moment);
    void refreshPromptEnabled();
    qint64 promptsInVersion() const;

    Collaborators c_;
    bool promptEnabled_ = false;
    // Read with each check and each count.
    std::optional<QString> installedVersion_;
};
