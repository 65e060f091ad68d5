/*
 * Declares the settings tab's QML model. The preference properties notify together through
 * stateChanged, the rate and revoke rows through rowsChanged, and the version through
 * versionChanged. The constructor fetches the services from the service locator and keeps them as
 * shared pointers.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <memory>

class AdPermissionService;
class AdTriggerService;
class AnalyticsService;
class AppConfigService;
class SettingsScreenCubit;
class SettingsScreenViewCompanion;
class StoreReview;

// The settings tab for QML: the preferences of its cubit, which rows are shown, and the taps.
class SettingsScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool vibrationActive READ vibrationActive NOTIFY stateChanged)
    Q_PROPERTY(bool soundActive READ soundActive NOTIFY stateChanged)
    Q_PROPERTY(bool recordEnabled READ recordEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool duplicateEnabled READ duplicateEnabled NOTIFY stateChanged)
    Q_PROPERTY(QColor foregroundColor READ foregroundColor NOTIFY stateChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY stateChanged)
    Q_PROPERTY(bool rateVisible READ rateVisible NOTIFY rowsChanged)
    Q_PROPERTY(bool revokeVisible READ revokeVisible NOTIFY rowsChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)

public:
    explicit SettingsScreenModel(QObject* parent = nullptr);
    ~SettingsScreenModel() override;

    bool vibrationActive() const;
    bool soundActive() const;
    bool recordEnabled() const;
    bool duplicateEnabled() const;
    QColor foregroundColor() const;
    QColor backgroundColor() const;
    bool rateVisible() const { return rateVisible_; }
    bool revokeVisible() const { return revokeVisible_; }
    QString version() const { return version_; }

    // Exposes the underlying cubit to C++ callers; the reference stays valid at least while this
    // model lives.
    SettingsScreenCubit& cubit() const { return *cubit_; }

    Q_INVOKABLE void toggleVibration();
    Q_INVOKABLE void togglePlaySounds();
    Q_INVOKABLE void toggleRecord();
    Q_INVOKABLE void toggleAllowDuplicates();
    Q_INVOKABLE void changeColors();
    Q_INVOKABLE void openThemes();
    Q_INVOKABLE void setPermissions();
    // Shares the app, anchored at the tapped row.
    Q_INVOKABLE void shareApp(QQuickItem* row);
    // Presents the ad consent privacy options form without waiting for it.
    Q_INVOKABLE void revokeConsent();
    Q_INVOKABLE void rateApp();
    Q_INVOKABLE void openTermsOfUse();
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void openContact();
    Q_INVOKABLE void openLicenses();

Q_SIGNALS:
    // Fires for any cubit change, and all six preference properties share it.
    void stateChanged();
    void rowsChanged();
    void versionChanged();

private:
    // Starts a new asynchronous decision of the two rows; it is called from the constructor and on
    // every cubit state change.
    void decideRows();
    void setRows(bool rate, bool revoke);
    void log(const QString& event, const QString& property, const QString& value);

    // Taken from the service locator; each toggle takes its own copy, so a write can outlive this
    // model.
    std::shared_ptr<SettingsScreenCubit> cubit_;
    std::shared_ptr<SettingsScreenViewCompanion> companion_;
    std::shared_ptr<AppConfigService> config_;
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<AdTriggerService> adTrigger_;
    std::shared_ptr<AdPermissionService> adPermission_;
    std::shared_ptr<StoreReview> storeReview_;
    // Both rows start hidden until the first decision completes.
    bool rateVisible_ = false;
    bool revokeVisible_ = false;
    // Each decision of the rows; an older one that completes late is dropped.
    int rowsGeneration_ = 0;
    // Empty until the platform's package info has been read.
    QString version_;
};
