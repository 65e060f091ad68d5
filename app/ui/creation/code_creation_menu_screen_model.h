#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>

#include <memory>

class AnalyticsService;
class AppConfigService;
class HapticFeedback;

// The creation menu for QML: its two sections of kinds, whether the banner is shown, and a tap on
// a kind (logged, a selection click, then the kind's creation screen).
class CodeCreationMenuScreenModel : public QObject {
    Q_OBJECT
    // [{title, buttons: [{type, label, icon}]}], in display order.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(bool bannerShown READ bannerShown CONSTANT)

public:
    explicit CodeCreationMenuScreenModel(QObject* parent = nullptr);

    QVariantList sections() const;
    bool bannerShown() const;

    // The type is the kind's enumeration name.
    Q_INVOKABLE void tap(const QString& type);

Q_SIGNALS:
    void navigationRequested(const QString& location, const QVariant& extra);

private:
    std::shared_ptr<AnalyticsService> analytics_;
    std::shared_ptr<AppConfigService> config_;
    std::shared_ptr<HapticFeedback> haptics_;
};
