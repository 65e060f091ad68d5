#pragma once

#include "application/shell/main_screen_cubit.h"
#include "domain/config/app_config_service.h"
#include "ui/shell/app_router.h"

#include <QObject>
#include <QVariantList>

#include <memory>

// The tab shell's view model: keeps the router's location and the tab state in step both ways,
// and tells the bottom bar what to draw.
class MainScreenContents : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentTab READ currentTab NOTIFY changed)
    Q_PROPERTY(bool bottomBarShown READ bottomBarShown NOTIFY changed)
    // The visible tabs, each {tab, labelKey, icon}.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(int selectedPosition READ selectedPosition NOTIFY changed)

public:
    // Over the container's MainScreenCubit and AppConfigService and the process-wide router.
    explicit MainScreenContents(QObject* parent = nullptr);
    MainScreenContents(std::shared_ptr<MainScreenCubit> cubit, std::shared_ptr<AppConfigService> appConfig,
                       AppRouter& router, QObject* parent = nullptr);

    int currentTab() const { return static_cast<int>(cubit_->state().currentScreen); }
    bool bottomBarShown() const;
    QVariantList tabs() const;
    int selectedPosition() const;

    Q_INVOKABLE void select(int tab);

Q_SIGNALS:
    void changed();

private:
    bool lotteryTabShown() const;
    void onState();
    void onLocation();

    std::shared_ptr<MainScreenCubit> cubit_;
    std::shared_ptr<AppConfigService> appConfig_;
    AppRouter& router_;
};
