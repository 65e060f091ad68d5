/*
 * Registers the form fields' helpers with QML, in the same module as the creation screens.
 */
#include "ui/creation/fields/creation_fields_qml_types.h"

#include "application/creation/forms/form_control.h"
#include "application/creation/forms/form_group.h"
#include "core/lifetime/application_lifetime.h"
#include "ui/creation/fields/country_list_model.h"
#include "ui/creation/fields/form_field_texts.h"

#include <QQmlEngine>

void exposeCreationFieldsToQml() {
    // The texts object is made once, on the first call, with the device country read from the
    // system languages. It is handed to `ApplicationLifetime::keep`, so the pointer given to QML
    // keeps pointing at it.
    static FormFieldTexts& texts = ApplicationLifetime::keep(new FormFieldTexts{DeviceCountry(&DeviceCountry::systemLanguages)});
    const char* module = "Tivora.Creation";
    qmlRegisterSingletonInstance(module, 1, 0, "FieldTexts", &texts);
    // `FormFieldTexts` is registered a second time as the uncreatable type "DatePickerMode", so
    // QML can reach its `Mode` values by that name.
    qmlRegisterUncreatableType<FormFieldTexts>(module, 1, 0, "DatePickerMode", QStringLiteral("Modes only"));
    qmlRegisterType<CountryListModel>(module, 1, 0, "CountryListModel");
    qmlRegisterUncreatableType<FormControl>(module, 1, 0, "FormControl", QStringLiteral("Made by its form"));
    qmlRegisterUncreatableType<FormGroup>(module, 1, 0, "FormGroup", QStringLiteral("Made by its form model"));
}
