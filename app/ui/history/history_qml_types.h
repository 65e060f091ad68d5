#pragma once

// Makes the history screen's view model known to QML as "Tivora.History".
void exposeHistoryToQml();
