#pragma once

// Whether each record store's failure to be read was already logged and announced in this run.
// One for the process, shared by the state holders of every history screen, so that a store that
// cannot be opened makes one report and one notice however often the history is visited.
struct HistoryStoreFailures {
    bool scansReported = false;
    bool creationsReported = false;
};
