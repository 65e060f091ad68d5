#pragma once

#include <QUrl>

// The schemes the app hands to other apps: the web, mail, phone, SMS and map links, and the
// app schemes the code records use. Anything else (file:, javascript:, unknown schemes) stays in.
class AllowedLinkSchemes {
public:
    static bool allows(const QUrl& url);
};
