/*
 * Writes one info-level line for each thing no app took.
 */
#include "platform/links/unopened_link_log.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcUnopened, "tivora.links")

}  // namespace

void UnopenedLinkLog::note(const QString& what) {
    // noquote keeps `what` free of added quotes.
    qCInfo(lcUnopened).noquote() << QStringLiteral("no app here opens %1").arg(what);
}
