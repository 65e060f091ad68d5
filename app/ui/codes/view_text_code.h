#pragma once

#include "ui/codes/view_bidimensional_code.h"

class CodeObject;
class TextCode;

// The view record of a text, and the fallback of every record type without its own view record.
class ViewTextCode : public ViewCodeObjectType<ViewTextCode, ViewBidimensionalCode> {
public:
    using ViewCodeObjectType::ViewCodeObjectType;

    static std::shared_ptr<const ViewTextCode> fromTextCode(const std::shared_ptr<const TextCode>& code,
                                                    CodeObjectDataSource dataSource);

    // The fallback: the record's payload text and no main action.
    static std::shared_ptr<const ViewTextCode> fromCodeObject(const std::shared_ptr<const CodeObject>& code,
                                                              CodeObjectDataSource dataSource);
};
