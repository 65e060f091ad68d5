#pragma once

#include <QString>

#include <exception>

// A readable one-line description of a caught error, for logs and error reports.
QString describeError(const std::exception_ptr& error);
