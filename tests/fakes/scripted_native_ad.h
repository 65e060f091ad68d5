#pragma once

#include "core/ads/ad_listener.h"
#include "domain/ads/native_ad.h"
#include "domain/ads/native_template_style.h"
#include "fakes/labelled_box.h"

namespace test {

class ScriptedNativeAd : public NativeAd {
public:
    ScriptedNativeAd(QString unitId, NativeTemplateStyle style, AdListener listener)
        : style(std::move(style)), listener(std::move(listener)), unitId_(std::move(unitId)) {}

    QString unitId() const override { return unitId_; }
    void dispose() override { ++disposals; }
    bool isDisposed() const override { return disposals > 0; }
    void paint(QPainter& painter, const QRectF& area) const override {
        paintLabelledBox(painter, area, style.mainBackgroundColor.isValid() ? style.mainBackgroundColor : Qt::gray,
                         QStringLiteral("Native ad"));
        painter.setPen(style.primary.textColor);
        painter.drawText(area.adjusted(12, 12, -12, -12), Qt::AlignTop | Qt::AlignLeft, QStringLiteral("Sponsored"));
    }

    NativeTemplateStyle style;
    int disposals = 0;
    AdListener listener;

private:
    QString unitId_;
};

}  // namespace test
