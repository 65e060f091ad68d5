#pragma once

#include "platform/links/scheme_handler_directory.h"

#include <chrono>

// Asks the desktop's MIME database ("xdg-mime") for the default app of a scheme.
// Without the tool nothing counts as handled.
class XdgSchemeHandlerDirectory : public SchemeHandlerDirectory {
public:
    explicit XdgSchemeHandlerDirectory(std::chrono::milliseconds timeLimit = std::chrono::seconds(5));

    QCoro::Task<bool> hasHandler(QString scheme) override;

private:
    std::chrono::milliseconds timeLimit_;
};
