#pragma once

#include "platform/sharing/share_outcome.h"
#include "platform/sharing/share_request.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class LocalStorageService;

// What the share sheet shows and does: copy the text (or the files' text, or the image), save the
// files into a folder, open a file with its default app. Copying and opening close the sheet; a
// save keeps it open to say where the files went, and a save that fails says why to the save
// dialog. The share finishes once the sheet has closed, with success when an action worked, else
// as dismissed.
class ShareSheetViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QStringList fileNames READ fileNames CONSTANT)
    Q_PROPERTY(bool hasFiles READ hasFiles CONSTANT)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QString saveName READ saveName CONSTANT)
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    Q_PROPERTY(QString saved READ saved NOTIFY savedChanged)

public:
    ShareSheetViewModel(ShareRequest request, std::shared_ptr<LocalStorageService> preferences,
                        QObject* parent = nullptr);

    QString subject() const { return request_.subject.value_or(QString()); }
    QString text() const { return request_.text.value_or(QString()); }
    QStringList fileNames() const;
    bool hasFiles() const { return !request_.files.isEmpty(); }
    QVariantMap texts() const;
    // Where saving begins: the folder saved to last while it is there, else the user's pictures,
    // else home.
    Q_INVOKABLE QUrl startFolder() const;
    // The name a single file is offered to be saved under; none for several files.
    QString saveName() const;
    QString failure() const { return failure_; }
    // Where the last save went: the file's path, or the folder's for several files.
    QString saved() const { return saved_; }

    Q_INVOKABLE void copyToClipboard();
    // Copies the files into the folder, a single file under the given name (its own when none is
    // given). A name already taken there is kept: the copy gets the first free name with "_1",
    // "_2"... before its extension. Answers why nothing was saved, empty when all was: a name
    // that is not one file's, or a folder that takes no new file.
    Q_INVOKABLE QString saveToFolder(const QUrl& folder, const QString& name = QString());
    Q_INVOKABLE void openFile(int index);
    // The sheet has closed, by an action or by the user.
    Q_INVOKABLE void sheetClosed();

Q_SIGNALS:
    void closeRequested();
    void finished(ShareOutcome outcome);
    void failureChanged();
    void savedChanged();

private:
    void succeed();
    void fail(const QString& textKey);
    void rememberFolder(const QString& folder);

    ShareRequest request_;
    std::shared_ptr<LocalStorageService> preferences_;
    QString failure_;
    QString saved_;
    ShareOutcome outcome_ = ShareOutcome::dismissed;
    bool finished_ = false;
};
