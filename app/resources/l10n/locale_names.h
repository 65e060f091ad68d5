#pragma once

#include <QString>

#include <functional>
#include <optional>

// Rules for locale names ("en_US", "zh_Hans") shared by the catalog registry and the lookup.
namespace LocaleNames {

// "C" becomes "en_ISO"; otherwise a separator ("-" or "_") after a language of two or three
// letters becomes "_" and a region of at most three characters is upper-cased ("en-us" →
// "en_US"). Names shorter than five characters, or without such a separator, stay as they are.
QString canonicalized(const QString& name);

// The name itself when `exists` accepts it; else the first accepted of: its canonical form,
// language and region only, language only, the same three with deprecated language codes
// replaced ("iw" → "he", "in" → "id", ...), and finally "fallback". Nothing when none is.
std::optional<QString> verified(const QString& name, const std::function<bool(const QString&)>& exists);

}  // namespace LocaleNames
