#pragma once

#include "application/help/contact_reason.h"
#include "application/state/cubit.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QUrl>

#include <memory>
#include <optional>

class AnonymousInstallationId;

struct ContactScreenState {
    std::optional<ContactReason> reason;

    bool operator==(const ContactScreenState&) const = default;
};

// The reason and the comment of a support request, and the mail link that carries them.
class ContactScreenCubit : public Cubit<ContactScreenState> {
public:
    static constexpr int maxCommentLength = 200;

    explicit ContactScreenCubit(std::shared_ptr<AnonymousInstallationId> installationId);

    void setValue(ContactReason reason) { emit({reason}); }
    // Keeps at most 200 grapheme clusters of the text and answers what was kept. The comment
    // stays when the reason changes: it is hidden, not cleared.
    QString setComment(const QString& text);
    const QString& comment() const { return comment_; }

    // The link to the support address; the subject names the reason and the installation.
    QUrl supportEmailLink(const QString& subjectText) const;
    // Opens the link through the system; false when it was not opened (the user was told why).
    QCoro::Task<bool> sendSupportEmail(QPointer<QObject> context, QString subjectText);

private:
    std::shared_ptr<AnonymousInstallationId> installationId_;
    QString comment_;
};
