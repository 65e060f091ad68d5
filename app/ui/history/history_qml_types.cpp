/*
 * Registers the history screen's view model as a QML type creatable under version 1.0.
 */
#include "ui/history/history_qml_types.h"

#include "ui/history/history_screen_model.h"

#include <QQmlEngine>

void exposeHistoryToQml() {
    qmlRegisterType<HistoryScreenModel>("Tivora.History", 1, 0, "HistoryScreenModel");
}
