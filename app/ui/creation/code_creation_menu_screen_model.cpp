/*
 * Gives QML the creation menu: two sections of kind buttons built from CodeBoxData and the banner
 * flag from remote config. It also handles a tap, which logs the kind, gives a selection click and
 * asks for navigation to the creation screen with the kind's params.
 */
#include "ui/creation/code_creation_menu_screen_model.h"

#include "core/async/start_detached.h"
#include "core/di/service_locator.h"
#include "core/values/value.h"
#include "domain/analytics/analytics_service.h"
#include "domain/config/app_config_service.h"
#include "platform/haptics/haptic_feedback.h"
#include "resources/l10n/s.h"
#include "ui/codes/tivora_icons.h"
#include "ui/creation/code_box_data.h"
#include "ui/creation/code_creation_params.h"

#include <array>

namespace {

using Type = CodeObjectDataType;

// Display order of the QR section; text sits eighth among the twenty kinds.
constexpr std::array qrKinds{Type::wifi,     Type::email,     Type::url,       Type::phoneNumber, Type::sms,
                             Type::vcard,    Type::contact,   Type::text,      Type::location,    Type::calendar,
                             Type::instagram, Type::facebook, Type::spotify,   Type::twitter,     Type::whatsapp,
                             Type::viber,    Type::snapchat,  Type::tiktok,    Type::bluesky,     Type::linkedin};
constexpr std::array barcodeKinds{Type::barcodeEan8, Type::barcodeEan13, Type::barcodeUpcA, Type::barcodeUpcE};

template <class Kinds>
QVariantMap section(const QString& title, const Kinds& kinds) {
    QVariantList buttons;
    for (const Type type : kinds) {
        const CodeBoxData data = CodeBoxData::of(type);
        buttons << QVariantMap{{QStringLiteral("type"), CodeObjectDataTypes::toString(type)},
                               {QStringLiteral("label"), data.label},
                               {QStringLiteral("icon"), TivoraIcons::iconName(data.icon)}};
    }
    return {{QStringLiteral("title"), title}, {QStringLiteral("buttons"), buttons}};
}

}  // namespace

CodeCreationMenuScreenModel::CodeCreationMenuScreenModel(QObject* parent)
    : QObject(parent),
      analytics_(ServiceLocator::instance().get<AnalyticsService>()),
      config_(ServiceLocator::instance().get<AppConfigService>()),
      haptics_(ServiceLocator::instance().get<HapticFeedback>()) {}

QVariantList CodeCreationMenuScreenModel::sections() const {
    const auto s = S::current();
    return {section(s->CreateCodeTitle(), qrKinds), section(s->CreateCodeTitle2(), barcodeKinds)};
}

// The flag is read from config on each call, but the property is CONSTANT, so QML does not re-read
// it after a change.
bool CodeCreationMenuScreenModel::bannerShown() const {
    return config_->getBool(QStringLiteral("ad_banner_show"));
}

void CodeCreationMenuScreenModel::tap(const QString& type) {
    const std::optional<CodeObjectDataType> kind = CodeObjectDataTypes::fromString(type);
    // An unrecognised type string returns here with nothing logged, no click and no navigation.
    if (!kind)
        return;
    startDetached(analytics_->logEvent(QStringLiteral("create_code_button_type"),
                                       ValueMap{{QStringLiteral("created_codes_type"), type}}));
    haptics_->selectionClick();
    // The glyph comes from the same CodeBoxData as the button, so the glyph at the top of the form
    // matches the tapped button.
    const CodeCreationParams params{*kind, CodeBoxData::of(*kind).icon};
    Q_EMIT navigationRequested(QStringLiteral("/code-creation-menu/code-creation"), QVariant::fromValue(params));
}
