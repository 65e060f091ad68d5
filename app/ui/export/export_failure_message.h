#pragma once

#include <QString>

#include <exception>

// What the user is told of an export that failed: a chosen record that can no longer be read, gone
// from its store or damaged there, is named; any other cause is told as a failed export. Every
// export reads all its records before it writes, so nothing was exported either way.
QString exportFailureMessage(const std::exception_ptr& failure);
