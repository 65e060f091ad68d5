/*
 * Completes a Bluesky handle and builds its record, with no record when the "field" control is
 * absent.
 */
#include "ui/creation/forms/qr_bluesky_form_view.h"

#include "domain/codes/bluesky_code.h"

QString QrBlueskyFormView::handle(const QString& field) {
    QString handle = field.trimmed();
    // With service name S and label L, " alice " becomes "alice.S.L", "alice.S" becomes
    // "alice.S.L", and "alice.org" stays as trimmed.
    if (!handle.contains(u'.'))
        handle += u'.' + BlueskyCode::handleServiceName + u'.' + BlueskyCode::handleTopLevelLabel;
    if (handle.endsWith(u'.' + BlueskyCode::handleServiceName))
        handle += u'.' + BlueskyCode::handleTopLevelLabel;
    return handle;
}

std::shared_ptr<const CodeObject> QrBlueskyFormView::buildFromModel() {
    const FormValue field = value(QStringLiteral("field"));
    if (field.isAbsent())
        return nullptr;
    return std::make_shared<BlueskyCode>(newQrCommon(), handle(field.text()));
}
