#pragma once

#include "core/errors/app_exception.h"
#include "core/values/value.h"

// A nutrient map without a decimal value or with a level name that names no level.
class MalformedNutrientLevelMapException : public AppException {
public:
    explicit MalformedNutrientLevelMapException(ValueMap map)
        : AppException(QStringLiteral("malformed nutrient level map: ") + Value(map).describe()),
          map_(std::move(map)) {}

    // The map that was rejected.
    const ValueMap& map() const { return map_; }

private:
    ValueMap map_;
};
