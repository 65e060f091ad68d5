#pragma once

#include "domain/codes/code_object_data_source.h"
#include "domain/products/product_lookup_outcome.h"

#include <QMetaType>

#include <functional>
#include <memory>
#include <optional>

class ViewCodeObject;

// The argument of "/code-result", carried as the route's extra value: the view record to show,
// where its record lives and what the screen's buttons do besides their own work.
struct CodeResultParams {
    using Callback = std::function<void()>;

    std::shared_ptr<const ViewCodeObject> codeObjectView = nullptr;
    CodeObjectDataSource dataSource = CodeObjectDataSource::scanned;
    // True only when the camera opens the screen right after a scan.
    std::optional<bool> fromScanner = std::nullopt;
    // How the product lookup just before ended: a slow or failing server is no lost connection,
    // and the product card says which it was.
    ProductLookupOutcome productLookup = ProductLookupOutcome::none;
    Callback onScanAgain = nullptr;
    Callback onProductUpdated = nullptr;
    // Replaces the plain return to the previous screen.
    Callback onClosed = nullptr;

    // Each runs its callback; an absent one does nothing.
    void scanAgain() const { run(onScanAgain); }
    void productUpdated() const { run(onProductUpdated); }
    void closed() const { run(onClosed); }

private:
    static void run(const Callback& callback) {
        if (callback)
            callback();
    }
};

Q_DECLARE_METATYPE(CodeResultParams)
