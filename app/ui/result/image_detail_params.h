#pragma once

#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>
#include <variant>

// The image of a two-dimensional record, with its main action.
struct ImageDetailQrParams {
    Uuid id{QString()};
    CodeObjectDataSource dataSource = CodeObjectDataSource::scanned;
    std::function<void()> onAction = nullptr;
    QString callToAction;
};

// The pictures of a retail barcode: its stored picture, then the product's picture links.
struct ImageDetailBarcodeParams {
    Uuid id{QString()};
    CodeObjectDataSource dataSource = CodeObjectDataSource::scanned;
    QStringList images;
    // None when the barcode has no marketplace link: the button is not shown.
    std::function<void()> onMarketplace = nullptr;
    std::function<void()> onShare = nullptr;
    // Pinch and double tap have no effect.
    bool lockZoom = false;
};

// The argument of "/code-result/image-detail", carried as the route's extra value.
struct ImageDetailParams {
    std::variant<ImageDetailQrParams, ImageDetailBarcodeParams> params;
};

Q_DECLARE_METATYPE(ImageDetailParams)
