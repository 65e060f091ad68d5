/*
 * A native ad that keeps its template style and listener, counts its disposals and paints a rough
 * template from the style: a background, a border, a headline and an install button.
 */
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
    // Disposed once dispose has run at least once.
    bool isDisposed() const override { return disposals > 0; }
    void paint(QPainter& painter, const QRectF& area) const override {
        // An invalid colour in the style falls back to light grey for the background, and to dark
        // grey for the button at the end of this method.
        painter.fillRect(area, style.mainBackgroundColor.isValid() ? style.mainBackgroundColor : Qt::lightGray);
        painter.setPen(style.secondary.textColor);
        // Shrunk by one on the right and bottom so that the border stays inside the area.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(style.primary.textColor);
        painter.drawText(area.adjusted(16, 16, -16, -16), Qt::AlignTop | Qt::AlignLeft, QStringLiteral("Native ad"));
        // The button is 48 high, inset 16 at the sides and ends 16 above the bottom; a 300 × 250
        // area at the origin gives a 268 × 48 rect at (16, 186).
        const QRectF action(area.left() + 16, area.bottom() - 64, area.width() - 32, 48);
        paintLabelledBox(painter, action, style.callToAction.backgroundColor.isValid() ? style.callToAction.backgroundColor
                                                                                      : Qt::darkGray,
                         QStringLiteral("Install"));
    }

    NativeTemplateStyle style;
    int disposals = 0;
    AdListener listener;

private:
    QString unitId_;
};

}  // namespace test
