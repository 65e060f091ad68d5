/*
 * Registers the result screens' model types under one QML module and installs the network picture
 * provider on the given engine. QML that imports this module needs these types registered before
 * it is loaded.
 */
#include "ui/result/result_qml_types.h"

#include "ui/result/code_result_screen_model.h"
#include "ui/result/image_detail_screen_model.h"
#include "ui/result/network_picture_provider.h"
#include "ui/result/picture_zoom.h"
#include "ui/result/result_survey_sheet_model.h"
#include "ui/result/result_survey_view_model.h"
#include "ui/result/view_barcode_product_screen_model.h"

#include <QQmlEngine>

void exposeResultToQml(QQmlEngine& engine) {
    const char* module = "Tivora.Result";
    // Every type is at version 1.0; QML can create the types registered with qmlRegisterType
    // itself.
    qmlRegisterType<CodeResultScreenModel>(module, 1, 0, "CodeResultScreenModel");
    qmlRegisterType<ImageDetailScreenModel>(module, 1, 0, "ImageDetailScreenModel");
    qmlRegisterType<ViewBarcodeProductScreenModel>(module, 1, 0, "ViewBarcodeProductScreenModel");
    qmlRegisterType<ResultSurveySheetModel>(module, 1, 0, "ResultSurveySheetModel");
    // QML can use these types but not create them; the string is the error QML reports when it
    // tries to.
    qmlRegisterUncreatableType<PictureZoom>(module, 1, 0, "PictureZoom", QStringLiteral("Owned by its screen"));
    qmlRegisterUncreatableType<ResultSurveyViewModel>(module, 1, 0, "ResultSurveyViewModel",
                                                      QStringLiteral("Made by the product result"));
    // Type registration is process-wide, while the picture provider is attached to this one
    // engine.
    NetworkPictureProvider::install(engine);
}
