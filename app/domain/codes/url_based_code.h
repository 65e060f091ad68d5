#pragma once

#include "domain/codes/bidimensional_code.h"

#include <QString>

#include <optional>

// The records whose main action opens a web link or an app-scheme link.
class UrlBasedCode : public BidimensionalCode {
public:
    // The web link that the action opens.
    virtual std::optional<QString> actionUrl() const { return std::nullopt; }
    // The app-scheme link that the action tries first.
    virtual std::optional<QString> urlSchema() const { return std::nullopt; }

protected:
    using BidimensionalCode::BidimensionalCode;
};
