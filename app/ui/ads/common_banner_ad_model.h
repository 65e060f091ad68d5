#pragma once

#include "ui/ads/ad_slot_model.h"

#include <QCoro/QCoroTask>

#include <optional>

class AdLoadService;

// The banner slot's rules: its height from the screen's, its width as measured, and a banner
// for that width, taken from the preloaded one when it fits. A width change replaces the banner.
class CommonBannerAdModel : public AdSlotModel {
    Q_OBJECT
    // Given by the slot: the screen's size and the slot's width constraint (not finite or 0 when it
    // has none).
    Q_PROPERTY(qreal screenHeight READ screenHeight WRITE setScreenHeight NOTIFY slotChanged)
    Q_PROPERTY(qreal screenWidth READ screenWidth WRITE setScreenWidth NOTIFY slotChanged)
    Q_PROPERTY(qreal constraintWidth READ constraintWidth WRITE setConstraintWidth NOTIFY slotChanged)
    Q_PROPERTY(int slotHeight READ slotHeight NOTIFY slotChanged)
    Q_PROPERTY(int slotWidth READ slotWidth NOTIFY slotChanged)
    Q_PROPERTY(int bannerWidth READ bannerWidth NOTIFY adChanged)
    Q_PROPERTY(int bannerHeight READ bannerHeight NOTIFY adChanged)

public:
    static constexpr int verticalPadding = 16;

    explicit CommonBannerAdModel(QObject* parent = nullptr);
    CommonBannerAdModel(std::shared_ptr<AdLoadService> ads, std::shared_ptr<AdTriggerService> triggers,
                        QObject* parent = nullptr);
    ~CommonBannerAdModel() override;

    int slotHeight() const;
    int slotWidth() const { return measuredWidth_.value_or(0); }
    int bannerWidth() const;
    int bannerHeight() const;

    qreal screenHeight() const { return screenHeight_; }
    qreal screenWidth() const { return screenWidth_; }
    qreal constraintWidth() const { return constraintWidth_; }
    void setScreenHeight(qreal height);
    void setScreenWidth(qreal width);
    void setConstraintWidth(qreal width);

Q_SIGNALS:
    void slotChanged();

private:
    void measure();
    int currentBannerWidth() const;
    void onBannerWidthChanged(int width);
    QCoro::Task<> tryShowBanner(int width);
    void onAdsTriggeredChanged();
    void onPreloadedBannerChanged();

    std::shared_ptr<AdLoadService> ads_;
    qreal screenHeight_ = 0;
    qreal screenWidth_ = 0;
    qreal constraintWidth_ = 0;
    std::optional<int> measuredWidth_;
    std::optional<int> bannerLoadedWidth_;
    bool loading_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
