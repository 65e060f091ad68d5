#include "ui/ads/ad_view.h"

#include "domain/ads/ad.h"
#include "ui/ads/ad_slot_model.h"

AdView::AdView(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void AdView::setSlotModel(AdSlotModel* model) {
    if (model_ == model)
        return;
    disconnect(changed_);
    model_ = model;
    if (model_)
        changed_ = connect(model_, &AdSlotModel::adChanged, this, [this] { update(); });
    update();
    Q_EMIT slotModelChanged();
}

void AdView::paint(QPainter* painter) {
    if (!model_ || !model_->displayedAd())
        return;
    model_->displayedAd()->paint(*painter, boundingRect());
}
