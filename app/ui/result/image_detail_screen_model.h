#pragma once

#include "ui/result/image_detail_params.h"
#include "ui/result/picture_zoom.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The full-size image of "/code-result/image-detail" for QML: a two-dimensional record's image
// with its exports and main action, or a barcode's pictures with zoom, thumbnails, share and the
// marketplace button. Set `params` once, from the route's extra value.
class ImageDetailScreenModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant params READ params WRITE setParams NOTIFY paramsChanged)
    // "qrCode", "barcode", or empty when the argument is neither.
    Q_PROPERTY(QString contents READ contents NOTIFY paramsChanged)
    Q_PROPERTY(QString identifier READ identifier NOTIFY paramsChanged)
    Q_PROPERTY(bool inMemory READ inMemory NOTIFY paramsChanged)
    Q_PROPERTY(QString callToAction READ callToAction NOTIFY paramsChanged)
    // The barcode's pictures: the stored one first, then the product's links.
    Q_PROPERTY(QStringList pictures READ pictures NOTIFY paramsChanged)
    // Shown when the stored product picture cannot be read.
    Q_PROPERTY(QString fallbackPicture READ fallbackPicture NOTIFY paramsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    // A barcode with a marketplace link to open.
    Q_PROPERTY(bool hasMarketplace READ hasMarketplace NOTIFY paramsChanged)
    Q_PROPERTY(PictureZoom* zoom READ zoom CONSTANT)

public:
    // A screen at most this high is short.
    static constexpr double shortScreenHeight = 667;

    explicit ImageDetailScreenModel(QObject* parent = nullptr);

    QVariant params() const { return paramsValue_; }
    void setParams(const QVariant& params);

    QString contents() const;
    QString identifier() const;
    bool inMemory() const;
    QString callToAction() const;
    QStringList pictures() const { return pictures_; }
    QString fallbackPicture() const;
    int currentIndex() const { return currentIndex_; }
    bool hasMarketplace() const;
    PictureZoom* zoom() const { return zoom_; }

    static bool isShort(double height) { return height <= shortScreenHeight; }
    Q_INVOKABLE bool isShortScreen(double height) const { return isShort(height); }

    Q_INVOKABLE void close();
    Q_INVOKABLE void action();
    // "image", "csv" or "text", shared over the context item.
    Q_INVOKABLE void exportAs(const QString& format, QQuickItem* context);
    Q_INVOKABLE void share();
    Q_INVOKABLE void marketplace();
    // Shows another picture, unzoomed.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void paramsChanged();
    void currentIndexChanged();
    // The screen turns it into a router call.
    void popRequested();

private:
    const ImageDetailQrParams* qr() const;
    const ImageDetailBarcodeParams* barcode() const;
    QCoro::Task<> exportRecord(QString format, QPointer<QQuickItem> context);

    QVariant paramsValue_;
    std::optional<ImageDetailParams> params_;
    QStringList pictures_;
    int currentIndex_ = 0;
    PictureZoom* zoom_;
};
