#pragma once

#include <QString>

// Creates the folder with any missing parents and keeps it to the user (0700), also when it
// existed before. Throws FileWriteException when either step fails.
void makePrivateFolder(const QString& path);
