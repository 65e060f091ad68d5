#pragma once

#include <QString>

#include <gtest/gtest.h>

namespace test {

// Runs the disabled test `test` ("Suite.DISABLED_Name") of this executable in a child process in
// which the feature library `file` cannot be opened: the child loads the app's code from a folder
// holding links to everything beside it but that library. Succeeds when the child's test passed;
// its output is in the failure message otherwise.
::testing::AssertionResult passesWithout(const QString& file, const QString& test);

// Whether this process sees the feature library `file` beside the app's code.
bool hasFeatureLibrary(const QString& file);

}  // namespace test
