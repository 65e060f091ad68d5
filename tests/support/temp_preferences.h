#pragma once

#include "core/storage/core_local_storage.h"
#include "infrastructure/preferences/key_value_local_storage_service.h"
#include "support/temp_folder.h"
#include "support/wait_for.h"

#include <memory>

namespace test {

// The real preference store in a folder of the test's own.
struct TempPreferences {
    TempPreferences() { test::waitFor(core.init()); }

    TempFolder folder;
    CoreLocalStorage core{folder.filePath(QStringLiteral("preferences.json"))};
    std::shared_ptr<LocalStorageService> storage = std::make_shared<KeyValueLocalStorageService>(core);
};

}  // namespace test
