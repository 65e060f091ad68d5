#pragma once

// Makes the options sheet's presenter known to QML as "Tivora.Export".
void exposeExportToQml();
