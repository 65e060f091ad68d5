/*
 * A banner ad with nothing behind it. It keeps the unit id and size it was given and draws
 * nothing, and dispose only sets the flag that isDisposed reports.
 */
#pragma once

#include "domain/ads/banner_ad.h"

// A banner that never filled: nothing to draw.
class UnfilledBannerAd : public BannerAd {
public:
    UnfilledBannerAd(QString unitId, AdSize size) : unitId_(std::move(unitId)), size_(size) {}

    QString unitId() const override { return unitId_; }
    void dispose() override { disposed_ = true; }
    bool isDisposed() const override { return disposed_; }
    void paint(QPainter&, const QRectF&) const override {}
    AdSize size() const override { return size_; }

private:
    QString unitId_;
    AdSize size_;
    bool disposed_ = false;
};
