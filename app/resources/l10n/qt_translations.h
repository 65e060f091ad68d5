#pragma once

#include <QString>

// Qt's own translations (the words of its dialogs and standard buttons) in the app's language.
class QtTranslations {
public:
    // Replaces the ones installed before; English needs none.
    static void install(const QString& localeName);
};
