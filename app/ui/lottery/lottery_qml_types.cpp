/*
 * Registers the lottery screens' view models with QML under module "Tivora.Lottery" version 1.0,
 * so QML files that import it can create each one as an element. The help layout is registered as
 * a singleton instead. This must run before any QML file that imports the module is loaded.
 */
#include "ui/lottery/lottery_qml_types.h"

#include "ui/lottery/lottery_camera_screen_view_model.h"
#include "ui/lottery/lottery_exception_screen_view_model.h"
#include "ui/lottery/lottery_form_screen_view_model.h"
#include "ui/lottery/lottery_help_layout.h"
#include "ui/lottery/lottery_prizes_odds_view_model.h"
#include "ui/lottery/lottery_result_screen_view_model.h"
#include "ui/lottery/lottery_rows_view_model.h"

#include <QQmlEngine>

void exposeLotteryToQml() {
    const char* module = "Tivora.Lottery";
    qmlRegisterType<LotteryCameraScreenViewModel>(module, 1, 0, "LotteryCameraScreenViewModel");
    qmlRegisterType<LotteryFormScreenViewModel>(module, 1, 0, "LotteryFormScreenViewModel");
    qmlRegisterType<LotteryRowsViewModel>(module, 1, 0, "LotteryRowsViewModel");
    qmlRegisterType<LotteryResultScreenViewModel>(module, 1, 0, "LotteryResultScreenViewModel");
    qmlRegisterType<LotteryExceptionScreenViewModel>(module, 1, 0, "LotteryExceptionScreenViewModel");
    qmlRegisterType<LotteryPrizesOddsViewModel>(module, 1, 0, "LotteryPrizesOddsViewModel");
    // As a singleton, the engine calls this factory and keeps the returned object, so the QML
    // files that import the module share one layout instead of creating their own.
    qmlRegisterSingletonType<LotteryHelpLayout>(module, 1, 0, "LotteryHelpLayout",
                                                [](QQmlEngine*, QJSEngine*) -> QObject* { return new LotteryHelpLayout(); });
}
