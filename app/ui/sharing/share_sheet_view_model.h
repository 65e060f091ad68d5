#pragma once

#include "platform/sharing/share_outcome.h"
#include "platform/sharing/share_request.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// What the share sheet shows and does: copy the text or the files, save the files into a
// folder, open a file with its default app. The sheet finishes once, with the first action
// that worked or with its dismissal.
class ShareSheetViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QStringList fileNames READ fileNames CONSTANT)
    Q_PROPERTY(bool hasFiles READ hasFiles CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)

public:
    explicit ShareSheetViewModel(ShareRequest request, QObject* parent = nullptr);

    QString subject() const { return request_.subject.value_or(QString()); }
    QString text() const { return request_.text.value_or(QString()); }
    QStringList fileNames() const;
    bool hasFiles() const { return !request_.files.isEmpty(); }
    QVariantMap texts() const;
    // Where choosing a folder to save into begins: the user's documents.
    QUrl startFolder() const;
    QString failure() const { return failure_; }

    Q_INVOKABLE void copyToClipboard();
    // Copies every file into the folder under its own name; refuses to replace a file there.
    Q_INVOKABLE void saveToFolder(const QUrl& folder);
    Q_INVOKABLE void openFile(int index);
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void finished(ShareOutcome outcome);
    void failureChanged();

private:
    void finish(ShareOutcome outcome);
    void fail(const QString& textKey);

    ShareRequest request_;
    QString failure_;
    bool finished_ = false;
};
