#pragma once

#include <QObject>

#include <memory>

class Ad;
class AdTriggerService;

// What an ad slot shows: whether ads are on, and the ad on display, which belongs to the slot
// until it is replaced or the slot goes.
class AdSlotModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool adsOn READ adsOn NOTIFY adsOnChanged)
    Q_PROPERTY(bool hasAd READ hasAd NOTIFY adChanged)

public:
    explicit AdSlotModel(std::shared_ptr<AdTriggerService> triggers, QObject* parent = nullptr);
    ~AdSlotModel() override;

    bool adsOn() const;
    bool hasAd() const { return ad_ != nullptr; }
    const std::shared_ptr<Ad>& displayedAd() const { return ad_; }

Q_SIGNALS:
    void adsOnChanged();
    void adChanged();

protected:
    // Shows the ad in place of the one on display, which is disposed of.
    void display(std::shared_ptr<Ad> ad);
    AdTriggerService& triggers() const { return *triggers_; }

private:
    std::shared_ptr<AdTriggerService> triggers_;
    std::shared_ptr<Ad> ad_;
};
