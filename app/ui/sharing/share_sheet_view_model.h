#pragma once

#include "platform/sharing/share_outcome.h"
#include "platform/sharing/share_request.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// What the share sheet shows and does: copy the text (or the files' text, or the image), save the
// files into a folder, open a file with its default app. An action that worked asks the sheet to
// close; the share finishes once the sheet has closed, with that action's success or as dismissed.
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
    // The sheet has closed, by an action or by the user.
    Q_INVOKABLE void sheetClosed();

Q_SIGNALS:
    void closeRequested();
    void finished(ShareOutcome outcome);
    void failureChanged();

private:
    void succeed();
    void fail(const QString& textKey);

    ShareRequest request_;
    QString failure_;
    ShareOutcome outcome_ = ShareOutcome::dismissed;
    bool finished_ = false;
};
