/*
 * Builds the scanner screen's states, prints them and compares them. States made through fresh
 * carry a new random identifier, so two otherwise equal one-shot states still compare unequal and
 * each one is emitted. States built with the plain constructor carry no identifier and compare
 * equal when their fields match. toString adds only the fields that are set.
 */
#include "application/scanner/camera_screen_state.h"

#include "ui/codes/view_code_object.h"

namespace {

// Maps each kind to the name toString prints. The empty return after the switch is reached only
// for a value outside the listed kinds.
QString kindName(CameraScreenState::Kind kind) {
    switch (kind) {
    case CameraScreenState::Kind::ready:
        return QStringLiteral("CameraScreenReady");
    case CameraScreenState::Kind::startLoading:
        return QStringLiteral("CameraScreenStartLoading");
    case CameraScreenState::Kind::productLoading:
        return QStringLiteral("CameraScreenProductLoading");
    case CameraScreenState::Kind::readCode:
        return QStringLiteral("CameraScreenReadCode");
    case CameraScreenState::Kind::batchContinue:
        return QStringLiteral("CameraScreenBatchContinue");
    case CameraScreenState::Kind::errorImage:
        return QStringLiteral("CameraScreenErrorImage");
    case CameraScreenState::Kind::errorImportImage:
        return QStringLiteral("CameraScreenErrorImportImage");
    case CameraScreenState::Kind::cancelImportImage:
        return QStringLiteral("CameraScreenCancelImportImage");
    case CameraScreenState::Kind::scanFailed:
        return QStringLiteral("CameraScreenScanFailed");
    case CameraScreenState::Kind::featureUnavailable:
        return QStringLiteral("CameraScreenFeatureUnavailable");
    case CameraScreenState::Kind::lookupCalledOff:
        return QStringLiteral("CameraScreenLookupCalledOff");
    }
    return {};
}

}  // namespace

// The generated identifier makes this state unequal under operator== to any state built before it,
// even one with the same kind and status.
CameraScreenState CameraScreenState::fresh(Kind kind, ViewCameraStatus status) {
    CameraScreenState state(kind, status);
    state.freshId_ = Uuid::generate();
    return state;
}

// A nullopt barcodeText is left out of toString. multipleProducts is printed for this kind whether
// it is true or false.
CameraScreenState CameraScreenState::productLoading(ViewCameraStatus status, std::optional<QString> barcodeText,
                                                    bool multipleProducts) {
    CameraScreenState state = fresh(Kind::productLoading, status);
    state.barcodeText_ = std::move(barcodeText);
    state.multipleProducts_ = multipleProducts;
    return state;
}

// The same code read twice gives an equal view record; the fresh identifier still opens its result.
CameraScreenState CameraScreenState::readCode(ViewCameraStatus status,
                                              std::shared_ptr<const ViewCodeObject> viewCodeObject,
                                              CodeObjectDataSource dataSource, ProductLookupOutcome productLookup,
                                              bool recordNotSaved) {
    CameraScreenState state = fresh(Kind::readCode, status);
    state.viewCodeObject_ = std::move(viewCodeObject);
    state.dataSource_ = dataSource;
    state.productLookup_ = productLookup;
    state.recordNotSaved_ = recordNotSaved;
    return state;
}

// This state is built without a fresh identifier, so two refusals with the same noPicture and
// status compare equal.
CameraScreenState CameraScreenState::errorImportImage(ViewCameraStatus status, bool noPicture) {
    CameraScreenState state(Kind::errorImportImage, status);
    state.noPicture_ = noPicture;
    return state;
}

// This state is fresh, so calling off one lookup after another still emits each state.
// recordNotSaved lets the screen say that the history could not store the code.
CameraScreenState CameraScreenState::lookupCalledOff(ViewCameraStatus status, bool recordNotSaved) {
    CameraScreenState state = fresh(Kind::lookupCalledOff, status);
    state.recordNotSaved_ = recordNotSaved;
    return state;
}

// A productLoading state with barcodeText "123" prints as
// CameraScreenProductLoading(ViewCameraStatus(...), barcodeText: 123, multipleProducts: false).
// Flags that are false and values that are absent are omitted, except multipleProducts for
// productLoading.
QString CameraScreenState::toString() const {
    QString text = kindName(kind_) + QStringLiteral("(") + status_.toString();
    if (barcodeText_)
        text += QStringLiteral(", barcodeText: ") + *barcodeText_;
    if (kind_ == Kind::productLoading)
        text += multipleProducts_ ? QStringLiteral(", multipleProducts: true") : QStringLiteral(", multipleProducts: false");
    if (viewCodeObject_)
        text += QStringLiteral(", viewCodeObject: ") + viewCodeObject_->description() + QStringLiteral(", dataSource: ") +
                CodeObjectDataSources::toString(dataSource_);
    if (recordNotSaved_)
        text += QStringLiteral(", recordNotSaved: true");
    if (noPicture_)
        text += QStringLiteral(", noPicture: true");
    return text + QStringLiteral(")");
}

// View records compare by pointer first, so two nulls are equal. They compare by value only when
// both are set, and one null against one set is unequal. freshId_ takes part, so two fresh states
// never match.
bool CameraScreenState::operator==(const CameraScreenState& other) const {
    const bool sameView = viewCodeObject_ == other.viewCodeObject_ ||
                          (viewCodeObject_ && other.viewCodeObject_ && *viewCodeObject_ == *other.viewCodeObject_);
    return kind_ == other.kind_ && status_ == other.status_ && freshId_ == other.freshId_ &&
           barcodeText_ == other.barcodeText_ && multipleProducts_ == other.multipleProducts_ && sameView &&
           dataSource_ == other.dataSource_ && productLookup_ == other.productLookup_ &&
           recordNotSaved_ == other.recordNotSaved_ && noPicture_ == other.noPicture_;
}
