#pragma once

// The save setting as screens read it.
class UserSettings {
public:
    // Whether scans are saved to the history; read anew at every call.
    static bool isRecordEnabled();
};
