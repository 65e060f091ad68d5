#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class ViewCodeObject;

// A view record as QML reads it: the same names for every screen that lists or shows codes
// (history rows, the batch list, the result screens). Members that a record's kind lacks read
// as empty, false or an empty map.
class ViewCodeObjectFace {
    Q_GADGET
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QDateTime creationDate READ creationDate CONSTANT)
    Q_PROPERTY(QString encodingType READ encodingType CONSTANT)
    Q_PROPERTY(QString dataSource READ dataSource CONSTANT)
    Q_PROPERTY(bool isFavorite READ isFavorite CONSTANT)
    Q_PROPERTY(bool isBidimensional READ isBidimensional CONSTANT)
    Q_PROPERTY(QString callToAction READ callToAction CONSTANT)
    Q_PROPERTY(bool isLaunchable READ isLaunchable CONSTANT)
    Q_PROPERTY(bool launchHasLoadingSpinner READ launchHasLoadingSpinner CONSTANT)
    Q_PROPERTY(QVariantList fields READ fields CONSTANT)
    Q_PROPERTY(bool isBarcode READ isBarcode CONSTANT)
    Q_PROPERTY(QVariantMap barcodeNumberField READ barcodeNumberField CONSTANT)
    Q_PROPERTY(bool isProductRetrieved READ isProductRetrieved CONSTANT)
    Q_PROPERTY(QString marketplaceUrl READ marketplaceUrl CONSTANT)
    Q_PROPERTY(QString barcodeType READ barcodeType CONSTANT)
    Q_PROPERTY(QString productUrl READ productUrl CONSTANT)
    Q_PROPERTY(QString mobileProductUrl READ mobileProductUrl CONSTANT)
    Q_PROPERTY(QString productKind READ productKind CONSTANT)
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QString brand READ brand CONSTANT)
    Q_PROPERTY(QStringList images READ images CONSTANT)
    Q_PROPERTY(QVariantMap product READ product CONSTANT)

public:
    ViewCodeObjectFace() = default;
    explicit ViewCodeObjectFace(std::shared_ptr<const ViewCodeObject> view) : view_(std::move(view)) {}

    const std::shared_ptr<const ViewCodeObject>& view() const { return view_; }

    bool isValid() const { return view_ != nullptr; }
    QString id() const;
    QString title() const;
    QString subtitle() const;
    // The glyph's name for "image://icon/<name>/<colour>".
    QString icon() const;
    QDateTime creationDate() const;
    QString encodingType() const;
    QString dataSource() const;
    bool isFavorite() const;

    bool isBidimensional() const;
    QString callToAction() const;
    bool isLaunchable() const;
    bool launchHasLoadingSpinner() const;
    // Each row as a map: label, values, copyable, fullWidth, type.
    QVariantList fields() const;

    bool isBarcode() const;
    // label, value, copyable.
    QVariantMap barcodeNumberField() const;
    bool isProductRetrieved() const;
    QString marketplaceUrl() const;
    QString barcodeType() const;
    QString productUrl() const;
    QString mobileProductUrl() const;

    // "food", "cosmetic", "eCommerce" or "uncategorized"; empty without a product.
    QString productKind() const;
    QString productName() const;
    QString brand() const;
    QStringList images() const;
    // The members of the product's kind under their names; absent ones are left out.
    QVariantMap product() const;

    // The copy that shows the record with the given favourite flag.
    Q_INVOKABLE ViewCodeObjectFace withFavorite(bool isFavorite) const;

private:
    std::shared_ptr<const ViewCodeObject> view_;
};

Q_DECLARE_METATYPE(ViewCodeObjectFace)
