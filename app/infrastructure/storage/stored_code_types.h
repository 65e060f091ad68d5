#pragma once

#include "core/values/value.h"
#include "domain/codes/code_object_common.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class CodeObject;

// Rebuilds a record of one type from its stored common fields, payload and flat map.
using CodeObjectFromFields = std::function<std::shared_ptr<const CodeObject>(
    const CodeObjectCommon& common, const QString& message, const ValueMap& fields)>;

// The record types that the stores rebuild, by stored type name: each record type is one entry.
QHash<QString, CodeObjectFromFields> storedCodeTypes();
