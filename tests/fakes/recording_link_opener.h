#pragma once

#include "platform/links/link_opener.h"

#include <QList>
#include <QSet>
#include <QString>

namespace test {

// Answers "can open" for the schemes it is told have an app, and records every link asked
// about and opened. Opening succeeds for those schemes unless `openFails` is set; with
// `handsOverAnything` it succeeds for any scheme, as on the desktop, where xdg-open takes every
// link whether or not an app is there for it.
class RecordingLinkOpener : public LinkOpener {
public:
    explicit RecordingLinkOpener(QSet<QString> handledSchemes = {}) : handledSchemes(std::move(handledSchemes)) {}

    QCoro::Task<bool> canOpen(QUrl url) override {
        asked << url;
        co_return handledSchemes.contains(url.scheme());
    }
    QCoro::Task<bool> open(QUrl url) override {
        opened << url;
        co_return !openFails && (handsOverAnything || handledSchemes.contains(url.scheme()));
    }

    QSet<QString> handledSchemes;
    bool openFails = false;
    bool handsOverAnything = false;
    QList<QUrl> asked;
    QList<QUrl> opened;
};

}  // namespace test
