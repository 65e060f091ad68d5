/*
 * A banner ad that keeps its unit id, its size and the listener it was loaded with, counts its
 * disposals and paints itself as a green labelled box showing its size.
 */
#pragma once

#include "core/ads/ad_listener.h"
#include "domain/ads/banner_ad.h"
#include "fakes/labelled_box.h"

namespace test {

class ScriptedBannerAd : public BannerAd {
public:
    ScriptedBannerAd(QString unitId, AdSize size, AdListener listener)
        : listener(std::move(listener)), unitId_(std::move(unitId)), size_(size) {}

    QString unitId() const override { return unitId_; }
    void dispose() override { ++disposals; }
    // Disposed means dispose ran at least once; further calls keep counting, so a test can spot a
    // double disposal.
    bool isDisposed() const override { return disposals > 0; }
    void paint(QPainter& painter, const QRectF& area) const override {
        // For a 320 × 60 banner the label reads "Banner 320 × 60".
        paintLabelledBox(painter, area, QColor(0x2e7d32),
                         QStringLiteral("Banner %1 × %2").arg(size_.width).arg(size_.height));
    }
    AdSize size() const override { return size_; }

    int disposals = 0;
    AdListener listener;

private:
    QString unitId_;
    AdSize size_;
};

}  // namespace test
