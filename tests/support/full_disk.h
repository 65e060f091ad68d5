#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace test {

// Runs `work` in a child process of its own in which `folder` is a file system that is full: no
// room left for data, nor for a new file or folder. What `work` returns comes back; none when
// this machine cannot make such a file system (no mount namespace for this user).
std::optional<QString> onFullDisk(const QString& folder, const std::function<QString()>& work);

}  // namespace test
