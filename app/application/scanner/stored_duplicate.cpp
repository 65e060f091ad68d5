/*
 * Finds the first stored record, in list order, whose payload text and dynamic class match the new
 * record.
 */
#include "application/scanner/stored_duplicate.h"

#include "domain/codes/code_object.h"

#include <typeinfo>

std::shared_ptr<const CodeObject> storedDuplicate(const QList<std::shared_ptr<const CodeObject>>& stored,
                                                  const CodeObject& record) {
    for (const auto& candidate : stored) {
        // typeid on the dereferenced objects compares their dynamic classes.
        if (candidate->message() == record.message() && typeid(*candidate) == typeid(record))
            return candidate;
    }
    return nullptr;
}
