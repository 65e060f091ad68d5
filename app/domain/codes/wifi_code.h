#pragma once

#include "domain/codes/bidimensional_code.h"

#include <QString>

#include <memory>
#include <optional>

// The credentials of a Wi-Fi network.
class WifiCode : public CodeObjectType<WifiCode, BidimensionalCode> {
public:
    struct Fields {
        QString ssid;
        // The encryption kind as the form or the scanned text names it; empty for an open network.
        QString networkEncryption;
        std::optional<QString> password = std::nullopt;
        std::optional<bool> hidden = std::nullopt;
        std::optional<QString> identity = std::nullopt;
        std::optional<QString> anonymousIdentity = std::nullopt;
        std::optional<QString> eapMethod = std::nullopt;
        std::optional<QString> phase2Method = std::nullopt;
    };

    // Without a message the payload is a "WIFI:" text with its values escaped.
    WifiCode(const CodeObjectCommon& common, Fields fields, std::optional<QString> message = std::nullopt);

    static std::shared_ptr<const WifiCode> fromFields(const CodeObjectCommon& common, const QString& message,
                                                      const ValueMap& fields);

    const QString& ssid() const { return fields_.ssid; }
    const QString& networkEncryption() const { return fields_.networkEncryption; }
    const std::optional<QString>& password() const { return fields_.password; }
    const std::optional<bool>& hidden() const { return fields_.hidden; }
    const std::optional<QString>& identity() const { return fields_.identity; }
    const std::optional<QString>& anonymousIdentity() const { return fields_.anonymousIdentity; }
    const std::optional<QString>& eapMethod() const { return fields_.eapMethod; }
    const std::optional<QString>& phase2Method() const { return fields_.phase2Method; }

    // No encryption named ("nopass", "none" or empty) or no password: joined without a password.
    bool isOpenNetwork() const;
    // Names a network to join; an open one needs nothing more.
    bool isLaunchable() const;

    ValueMap serializeFields() const override;
    QString serializeCodeObjectDataType() const override;
    QString title() const override;

protected:
    ValueList contentProps() const override;

private:
    Fields fields_;
};
