/*
 * Lists the support-contact reasons and maps each one to three strings: a catalog key for its
 * label, a fixed English subject, and the translated label. The switch statements have no default,
 * so every enum value has to be listed; other and any value outside the enum fall through to the
 * shared return below the switch.
 */
#include "application/help/contact_reason.h"

#include "resources/l10n/s.h"

#include <QVariant>

const QList<ContactReason>& contactReasons() {
    static const QList<ContactReason> reasons{ContactReason::technicalIssue, ContactReason::technicalInquiry,
                                              ContactReason::advertise, ContactReason::other};
    return reasons;
}

// For example, advertise maps to "formContactOpt5", and other falls through to "formContactOpt6".
QString contactReasonLabelKey(ContactReason reason) {
    switch (reason) {
    case ContactReason::technicalIssue:
        return QStringLiteral("formContactOpt2");
    case ContactReason::technicalInquiry:
        return QStringLiteral("formContactOpt7");
    case ContactReason::advertise:
        return QStringLiteral("formContactOpt5");
    case ContactReason::other:
        break;
    }
    return QStringLiteral("formContactOpt6");
}

QString contactReasonSubject(ContactReason reason) {
    switch (reason) {
    case ContactReason::technicalIssue:
        return QStringLiteral("Technical issue");
    case ContactReason::technicalInquiry:
        return QStringLiteral("Technical inquiry");
    case ContactReason::advertise:
        return QStringLiteral("Advertise");
    case ContactReason::other:
        break;
    }
    return QStringLiteral("Other");
}

QString contactReasonTranslatedText(ContactReason reason) {
    // The key names a property on the current catalog object; property() needs a char* name, hence
    // toLatin1(). If no property has that name, the invalid QVariant that comes back converts to
    // an empty string.
    return S::current()->property(contactReasonLabelKey(reason).toLatin1().constData()).toString();
}
