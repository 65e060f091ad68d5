/*
 * Serves the help screen's questions and answers from the localized catalog and logs taps to
 * analytics. Topics are addressed by their index in helpScreenTopics, and questions, answer and
 * tapQuestion all use that order. An out-of-range index gives an empty answer or no event. Answers
 * are returned as rich text with a style block put in front.
 */
#include "ui/help/help_screen_model.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "domain/analytics/analytics_service.h"
#include "resources/l10n/s.h"

#include <QVariant>
#include "ui/help/help_screen_topic.h"
#include "ui/shell/app_router.h"

namespace {

QString catalogText(const QString& key) {
    // Reads the catalog's Qt property named by the key, so a key with no matching property yields
    // an empty string.
    return S::current()->property(key.toLatin1().constData()).toString();
}

}  // namespace

HelpScreenModel::HelpScreenModel(QObject* parent)
    : QObject(parent), analytics_(ServiceLocator::instance().get<AnalyticsService>()) {}

QStringList HelpScreenModel::questions() const {
    QStringList list;
    for (HelpScreenTopic topic : helpScreenTopics())
        list << catalogText(helpScreenTopicQuestionKey(topic));
    return list;
}

QString HelpScreenModel::answer(int index, const QColor& textColor) const {
    if (index < 0 || index >= helpScreenTopics().size())
        return {};
    // No element has margins or padding of its own; list items stand 16 apart, their bullets
    // indented 16.
    const QString style = QStringLiteral(
                              "<style>* { margin: 0; padding: 0; } p, li { color: %1; } "
                              "ul { margin-left: 16px; -qt-list-indent: 0; list-style-type: disc; } "
                              "li { margin-top: 16px; }</style>")
                              .arg(textColor.name());
    return style + catalogText(helpScreenTopicAnswerKey(helpScreenTopics()[index]));
}

void HelpScreenModel::tapQuestion(int index) {
    if (index < 0 || index >= helpScreenTopics().size())
        return;
    startDetached(analytics_->logEvent(
        QStringLiteral("tap_help_question"),
        ValueMap{{QStringLiteral("question_number"), index + 1},
                 {QStringLiteral("question_text"), helpScreenTopicName(helpScreenTopics()[index])}}));
}

void HelpScreenModel::openContact(const QString& helpLocation) {
    // The event is detached, so navigation does not wait for logging.
    startDetached(analytics_->logEvent(QStringLiteral("tap_contact_button"),
                                       ValueMap{{QStringLiteral("screen_tap_contact"), QStringLiteral("Help guide")}}));
    // The contact route is nested under the caller's location, so "/help" opens "/help/contact".
    AppRouter::instance().open(helpLocation + QStringLiteral("/contact"));
}
