/*
 * Provides shared helpers for the view builders. The messages are fetched from ViewBuildContext at
 * each call rather than held here, and the shared rows and date formats give every record type the
 * same labels and layout.
 */
#include "ui/codes/view_messages.h"

#include "core/time/skeleton_date_format.h"
#include "resources/l10n/intl.h"
#include "ui/codes/view_build_context.h"

std::shared_ptr<S> ViewMessages::current() {
    return ViewBuildContext::messages();
}

bool ViewMessages::hasEntries(const std::optional<QStringList>& list) {
    return list && !list->isEmpty();
}

ViewBidimensionalCodeField ViewMessages::phoneNumberRow(const S& s, const QString& phoneNumber) {
    return {s.qrCreationPhoneLabel(), {phoneNumber}, true, true, FieldItemType::phone};
}

ViewBidimensionalCodeField ViewMessages::usernameRow(const S& s, const QString& username) {
    return {s.qrCreationUsernameLabel(), {username}, true, true, FieldItemType::text};
}

// The yMd skeleton lets the default locale choose the order and separators of a numeric year,
// month and day.
QString ViewMessages::date(const DateTime& value) {
    return SkeletonDateFormat::format(value, QStringLiteral("yMd"), Intl::defaultLocale());
}

QString ViewMessages::dateAndTime(const DateTime& value) {
    return date(value) + QStringLiteral(", ") +
           SkeletonDateFormat::format(value, QStringLiteral("jm"), Intl::defaultLocale());
}
