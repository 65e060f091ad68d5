/*
 * Registers this object with QDesktopServices as the handler for each given scheme, and removes
 * those registrations on destruction.
 */
#include "fakes/recording_url_handler.h"

#include <QDesktopServices>

namespace test {

RecordingUrlHandler::RecordingUrlHandler(QStringList schemes) : schemes_(std::move(schemes)) {
    // The handler method is named by string, so it must keep matching the open slot.
    for (const QString& scheme : schemes_)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

RecordingUrlHandler::~RecordingUrlHandler() {
    for (const QString& scheme : schemes_)
        QDesktopServices::unsetUrlHandler(scheme);
}

}  // namespace test
