/*
 * Adapts ContactScreenCubit to QML. The properties read the cubit's state and comment, and the
 * cubit's stateChanged is forwarded as this model's own. commentChanged fires only when the kept
 * comment differs from the one before. Continue starts a detached send that holds the cubit and a
 * guarded pointer to the model, so the screen is popped only if the model still exists.
 */
#include "ui/help/contact_screen_model.h"

#include "application/help/contact_screen_cubit.h"
#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "ui/shell/app_router.h"

#include <QPointer>

namespace {

// Closes the screen only when the mail was handed over, so that a failure keeps what was typed.
QCoro::Task<> send(std::shared_ptr<ContactScreenCubit> cubit, QPointer<ContactScreenModel> model, QString subject) {
    const bool opened = co_await cubit->sendSupportEmail(model.data(), std::move(subject));
    // The model is checked again after the await, since the screen may have been destroyed while
    // the mail was being opened.
    if (opened && model)
        AppRouter::instance().pop();
}

}  // namespace

ContactScreenModel::ContactScreenModel(QObject* parent)
    : QObject(parent), cubit_(ServiceLocator::instance().get<ContactScreenCubit>()) {
    connect(cubit_.get(), &StateHolder::stateChanged, this, &ContactScreenModel::stateChanged);
}

ContactScreenModel::~ContactScreenModel() {
    // The cubit is closed when the model goes; a pending send holds its own shared_ptr to it.
    cubit_->close();
}

QStringList ContactScreenModel::reasons() const {
    QStringList labels;
    for (ContactReason reason : contactReasons())
        labels << contactReasonTranslatedText(reason);
    return labels;
}

int ContactScreenModel::selectedIndex() const {
    const auto& reason = cubit_->state().reason;
    // A reason third in contactReasons gives 2; no reason gives -1, which canContinue reads as
    // false.
    return reason ? static_cast<int>(contactReasons().indexOf(*reason)) : -1;
}

bool ContactScreenModel::showComment() const {
    return cubit_->state().reason == ContactReason::other;
}

QString ContactScreenModel::comment() const {
    return cubit_->comment();
}

int ContactScreenModel::maxCommentLength() const {
    return ContactScreenCubit::maxCommentLength;
}

void ContactScreenModel::select(int index) {
    // Out-of-range indices are ignored and leave the selection unchanged.
    if (index >= 0 && index < contactReasons().size())
        cubit_->setValue(contactReasons()[index]);
}

QString ContactScreenModel::setComment(const QString& text) {
    const QString before = cubit_->comment();
    // The cubit may shorten the text. QML gets back what was kept, and typing past the limit
    // leaves kept equal to before, so no signal is emitted.
    const QString kept = cubit_->setComment(text);
    if (kept != before)
        Q_EMIT commentChanged();
    return kept;
}

void ContactScreenModel::continueTapped() {
    const auto& reason = cubit_->state().reason;
    // Without a reason nothing is sent, matching canContinue being false.
    if (!reason)
        return;
    startDetached(send(cubit_, this, contactReasonSubject(*reason)));
}
