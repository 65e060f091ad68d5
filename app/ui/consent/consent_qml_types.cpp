/*
 * Registers DmaScreenModel as a creatable QML type, version 1.0, under Tivora.Consent.
 */
#include "ui/consent/consent_qml_types.h"

#include "ui/consent/dma_screen_model.h"

#include <QQmlEngine>

void exposeConsentToQml() {
    qmlRegisterType<DmaScreenModel>("Tivora.Consent", 1, 0, "DmaScreenModel");
}
