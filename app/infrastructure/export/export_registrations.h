#pragma once

class ServiceLocator;

// The export services and companions, a new one at each lookup: unnamed and "iOExportCompanion"
// for stored records, "inMemoryExportService" and "inMemoryExportCompanion" for memory-only ones.
void registerExport(ServiceLocator& locator);
