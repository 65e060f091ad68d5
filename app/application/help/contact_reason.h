#pragma once

#include <QList>
#include <QString>

// Why the user writes to support, in the order the contact screen offers them.
enum class ContactReason { technicalIssue, technicalInquiry, advertise, other };

const QList<ContactReason>& contactReasons();
// The catalog key of the reason's label.
QString contactReasonLabelKey(ContactReason reason);
// The fixed English text the mail's subject names.
QString contactReasonSubject(ContactReason reason);
// The label in the current language.
QString contactReasonTranslatedText(ContactReason reason);
