#pragma once

class ServiceLocator;

// The result screens' state holders, the survey and its sender, and the stand-ins of the sheets
// and exports they open.
void registerResult(ServiceLocator& locator);
