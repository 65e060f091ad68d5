#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

// The live preview of the colour sheet: the QR Code of `message` drawn by the same encoder as the
// stored image, in the given colours, scaled into the item.
class QrCodePreview : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY changed)
    Q_PROPERTY(QColor foreground READ foreground WRITE setForeground NOTIFY changed)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY changed)
    // False when the message does not fit a QR Code.
    Q_PROPERTY(bool drawn READ drawn NOTIFY changed)

public:
    explicit QrCodePreview(QQuickItem* parent = nullptr);

    QString message() const { return message_; }
    void setMessage(const QString& message);
    QColor foreground() const { return foreground_; }
    void setForeground(const QColor& color);
    QColor background() const { return background_; }
    void setBackground(const QColor& color);
    bool drawn() const { return !image_.isNull(); }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    void redraw();

    QString message_;
    QColor foreground_ = Qt::black;
    QColor background_ = Qt::white;
    QImage image_;
};
