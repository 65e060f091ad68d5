#pragma once

#include "domain/codes/code_object_data_source.h"

#include <memory>

class CodeObject;
class ViewCodeObject;

// Builds the view record of any code record by the record's exact type. Stateless: the messages
// and the product factory are taken from the build's context (ViewBuildContext) at each build.
class ViewCodeObjectFactory {
public:
    virtual ~ViewCodeObjectFactory() = default;

    // Never fails: a type without its own view record becomes a text view without action. Virtual so
    // that a test can see where the records are built.
    virtual std::shared_ptr<const ViewCodeObject> execute(const std::shared_ptr<const CodeObject>& code,
                                                          CodeObjectDataSource dataSource) const;
};
