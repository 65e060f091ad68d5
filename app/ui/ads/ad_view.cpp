/*
 * Paints the slot model's current ad into the item's bounds, clipped to rounded corners when
 * radius is positive, and repaints whenever the model's ad or the radius changes.
 */
#include "ui/ads/ad_view.h"

#include "domain/ads/ad.h"
#include "ui/ads/ad_slot_model.h"

#include <QPainter>
#include <QPainterPath>

AdView::AdView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &AdView::radiusChanged, this, [this] { update(); });
}

void AdView::setSlotModel(AdSlotModel* model) {
    if (model_ == model)
        return;
    // Cuts the link to the previous model so its ad changes no longer repaint this view.
    disconnect(changed_);
    model_ = model;
    if (model_)
        changed_ = connect(model_, &AdSlotModel::adChanged, this, [this] { update(); });
    update();
    Q_EMIT slotModelChanged();
}

void AdView::paint(QPainter* painter) {
    // model_ is a QPointer, so a model that was destroyed reads as null here and nothing is drawn.
    if (!model_ || !model_->displayedAd())
        return;
    if (radius_ > 0) {
        QPainterPath rounded;
        rounded.addRoundedRect(boundingRect(), radius_, radius_);
        painter->setClipPath(rounded);
    }
    model_->displayedAd()->paint(*painter, boundingRect());
}
