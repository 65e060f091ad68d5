#pragma once

#include <QtGlobal>

// The byte in front of every typed value that says what follows. Markers from
// firstRecordTypeId on are the type ids of registered records.
enum class BoxValueMarker : quint8 { null = 0, integer, decimal, boolean, text, dateTime, list, map };

inline constexpr quint8 firstRecordTypeId = 16;
