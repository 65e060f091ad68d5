#pragma once

#include "core/errors/app_exception.h"

// The ticket's picture is no picture the recognizer reads: what the user chose, not a fault.
class UnreadableTicketPicture : public AppException {
public:
    using AppException::AppException;
};
