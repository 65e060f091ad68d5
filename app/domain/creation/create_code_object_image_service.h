#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <memory>

class CodeObject;

// Draws a record as the picture of its symbol.
class CreateCodeObjectImageService {
public:
    virtual ~CreateCodeObjectImageService() = default;

    // The JPEG bytes of the record's symbol. Fails for records that are neither two-dimensional
    // codes nor retail barcodes, and for data the symbology cannot encode.
    virtual QCoro::Task<QByteArray> execute(std::shared_ptr<const CodeObject> code) = 0;
    // Whether the record's symbology can hold its payload, asked before a new record is stored.
    virtual bool fits(const CodeObject& code) const = 0;
};
