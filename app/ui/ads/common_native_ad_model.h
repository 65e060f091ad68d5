#pragma once

#include "domain/ads/native_template_style.h"
#include "ui/ads/ad_slot_model.h"

#include <QCoro/QCoroTask>

class AdLoadService;
class ThemeCubit;
struct ThemeData;

// The native slot: one ad per slot, loaded when the slot starts with ads on, again when ads switch
// on or the theme changes; the ad it replaces and the one it holds at the end are disposed of.
class CommonNativeAdModel : public AdSlotModel {
    Q_OBJECT

public:
    static NativeTemplateStyle templateStyle(const ThemeData& theme);

    explicit CommonNativeAdModel(QObject* parent = nullptr);
    CommonNativeAdModel(std::shared_ptr<AdLoadService> ads, std::shared_ptr<AdTriggerService> triggers,
                        std::shared_ptr<ThemeCubit> theme, QObject* parent = nullptr);
    ~CommonNativeAdModel() override;

    // The slot is built.
    Q_INVOKABLE void start();

private:
    void reload();
    QCoro::Task<> load(int generation);

    std::shared_ptr<AdLoadService> ads_;
    std::shared_ptr<ThemeCubit> theme_;
    int generation_ = 0;
    bool started_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
