#pragma once

#include "domain/codes/code_object_data_source.h"

#include <memory>

class CodeObject;
class ViewCodeObject;

// Builds the view record of any code record by the record's exact type. Stateless: the messages
// and the product factory are taken from the container at each build.
class ViewCodeObjectFactory {
public:
    // Never fails: a type without its own view record becomes a text view without action.
    std::shared_ptr<const ViewCodeObject> execute(const std::shared_ptr<const CodeObject>& code,
                                                  CodeObjectDataSource dataSource) const;
};
