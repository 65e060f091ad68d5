#pragma once

#include "application/scanner/view_camera_status.h"
#include "domain/codes/code_object_data_source.h"
#include "domain/codes/uuid.h"
#include "domain/products/product_lookup_outcome.h"

#include <QString>

#include <memory>
#include <optional>

class ViewCodeObject;

// One state of the scanner screen. Every kind but `ready` is a one-shot order to the screen; the
// kinds that carry a fresh identifier are emitted anew even with an unchanged status.
class CameraScreenState {
public:
    enum class Kind {
        ready,
        startLoading,
        productLoading,
        readCode,
        batchContinue,
        errorImage,
        errorImportImage,
        cancelImportImage,
        // Storing a hit failed: the screen hides its loader and says so.
        scanFailed,
        // The code needs a feature library that cannot be opened: nothing was stored.
        featureUnavailable,
        // The user called off the product lookup: the code was stored without product and no
        // result opens; when the history could not store it, the screen says so.
        lookupCalledOff,
    };

    static CameraScreenState ready(ViewCameraStatus status) { return {Kind::ready, status}; }
    static CameraScreenState startLoading(ViewCameraStatus status) { return fresh(Kind::startLoading, status); }
    static CameraScreenState productLoading(ViewCameraStatus status, std::optional<QString> barcodeText,
                                            bool multipleProducts);
    static CameraScreenState readCode(ViewCameraStatus status, std::shared_ptr<const ViewCodeObject> viewCodeObject,
                                      CodeObjectDataSource dataSource,
                                      ProductLookupOutcome productLookup = ProductLookupOutcome::none,
                                      bool recordNotSaved = false);
    static CameraScreenState batchContinue(ViewCameraStatus status) { return fresh(Kind::batchContinue, status); }
    static CameraScreenState errorImage(ViewCameraStatus status) { return fresh(Kind::errorImage, status); }
    // `noPicture`: the file chosen holds no picture the app reads.
    static CameraScreenState errorImportImage(ViewCameraStatus status, bool noPicture);
    static CameraScreenState cancelImportImage(ViewCameraStatus status) { return {Kind::cancelImportImage, status}; }
    static CameraScreenState scanFailed(ViewCameraStatus status) { return fresh(Kind::scanFailed, status); }
    static CameraScreenState featureUnavailable(ViewCameraStatus status) {
        return fresh(Kind::featureUnavailable, status);
    }
    static CameraScreenState lookupCalledOff(ViewCameraStatus status, bool recordNotSaved);

    Kind kind() const { return kind_; }
    const ViewCameraStatus& status() const { return status_; }
    bool isNavigation() const { return kind_ != Kind::ready; }
    const std::optional<QString>& barcodeText() const { return barcodeText_; }
    bool multipleProducts() const { return multipleProducts_; }
    const std::shared_ptr<const ViewCodeObject>& viewCodeObject() const { return viewCodeObject_; }
    CodeObjectDataSource dataSource() const { return dataSource_; }
    // How the product lookup of the code read ended.
    ProductLookupOutcome productLookup() const { return productLookup_; }
    // The code read could not be stored in the history: it is kept in memory.
    bool recordNotSaved() const { return recordNotSaved_; }
    bool noPicture() const { return noPicture_; }

    QString toString() const;
    bool operator==(const CameraScreenState& other) const;

private:
    CameraScreenState(Kind kind, ViewCameraStatus status) : kind_(kind), status_(status) {}
    static CameraScreenState fresh(Kind kind, ViewCameraStatus status);

    Kind kind_;
    ViewCameraStatus status_;
    std::optional<Uuid> freshId_;
    std::optional<QString> barcodeText_;
    bool multipleProducts_ = false;
    std::shared_ptr<const ViewCodeObject> viewCodeObject_;
    CodeObjectDataSource dataSource_ = CodeObjectDataSource::scanned;
    ProductLookupOutcome productLookup_ = ProductLookupOutcome::none;
    bool recordNotSaved_ = false;
    bool noPicture_ = false;
};
