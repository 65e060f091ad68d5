#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

class AdSlotModel;

// Draws the ad a slot displays.
class AdView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(AdSlotModel* slotModel READ slotModel WRITE setSlotModel NOTIFY slotModelChanged)
    // The ad is drawn with its corners rounded by this much.
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)

public:
    explicit AdView(QQuickItem* parent = nullptr);

    AdSlotModel* slotModel() const { return model_; }
    void setSlotModel(AdSlotModel* model);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void slotModelChanged();
    void radiusChanged();

private:
    QPointer<AdSlotModel> model_;
    QMetaObject::Connection changed_;
    qreal radius_ = 0;
};
