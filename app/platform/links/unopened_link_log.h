#pragma once

#include <QString>

// Notes in the log that nothing on the system took what an action handed over (no app for the
// link's scheme, no mail or map app): the machine's state, not a fault of the app.
namespace UnopenedLinkLog {

// `what` names what was handed over, e.g. "sms: links".
void note(const QString& what);

}  // namespace UnopenedLinkLog
