#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace test {

// Takes the place of the desktop's apps for the given schemes: every link the app hands to
// QDesktopServices with one of them is recorded here instead of being opened.
class RecordingUrlHandler : public QObject {
    Q_OBJECT
public:
    explicit RecordingUrlHandler(QStringList schemes);
    ~RecordingUrlHandler() override;

    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url; }

private:
    QStringList schemes_;
};

}  // namespace test
