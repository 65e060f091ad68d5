/*
 * A native ad with nothing behind it. It keeps its unit id and draws nothing, and dispose only
 * sets the flag that isDisposed reports.
 */
#pragma once

#include "domain/ads/native_ad.h"

// A native ad that never filled: nothing to draw.
class UnfilledNativeAd : public NativeAd {
public:
    explicit UnfilledNativeAd(QString unitId) : unitId_(std::move(unitId)) {}

    QString unitId() const override { return unitId_; }
    void dispose() override { disposed_ = true; }
    bool isDisposed() const override { return disposed_; }
    void paint(QPainter&, const QRectF&) const override {}

private:
    QString unitId_;
    bool disposed_ = false;
};
