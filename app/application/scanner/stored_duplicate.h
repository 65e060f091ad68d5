#pragma once

#include <QList>

#include <memory>

class CodeObject;

// The first stored record with the same payload text and of the same record class as the new one;
// null when there is none. A text code never stands for a retail barcode of the same digits.
std::shared_ptr<const CodeObject> storedDuplicate(const QList<std::shared_ptr<const CodeObject>>& stored,
                                                  const CodeObject& record);
