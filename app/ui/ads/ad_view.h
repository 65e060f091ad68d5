#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

class AdSlotModel;

// Draws the ad a slot displays.
class AdView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(AdSlotModel* slotModel READ slotModel WRITE setSlotModel NOTIFY slotModelChanged)

public:
    explicit AdView(QQuickItem* parent = nullptr);

    AdSlotModel* slotModel() const { return model_; }
    void setSlotModel(AdSlotModel* model);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void slotModelChanged();

private:
    QPointer<AdSlotModel> model_;
    QMetaObject::Connection changed_;
};
