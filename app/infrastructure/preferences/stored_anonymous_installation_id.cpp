#include "infrastructure/preferences/stored_anonymous_installation_id.h"

#include "core/async/start_detached.h"

#include <QUuid>

namespace {

const QString anonymousIdKey = QStringLiteral("anonymous_installation_id");

}  // namespace

QString StoredAnonymousInstallationId::value() {
    const std::optional<QString> stored = storage_->readString(anonymousIdKey);
    if (stored && !stored->isEmpty())
        return *stored;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Set in memory at once, so that every later caller gets the same identifier.
    startDetached(storage_->write(anonymousIdKey, id));
    return id;
}
