#pragma once

#include "core/errors/app_exception.h"

#include <QUrl>

#include <optional>

// A product's marketplace link that went to no app: no app here takes it (the machine's state), or
// the record has none (a fault of the app, which offers the link only where there is one).
class ProductLinkNotOpened : public AppException {
public:
    ProductLinkNotOpened(const QString& digits, const std::optional<QUrl>& link)
        : AppException(link ? QStringLiteral("No app opens the product link %1 for barcode %2")
                                  .arg(link->toString(), digits)
                            : QStringLiteral("No product url found for barcode ") + digits),
          hasLink_(link.has_value()) {}

    bool hasLink() const { return hasLink_; }

private:
    bool hasLink_;
};
