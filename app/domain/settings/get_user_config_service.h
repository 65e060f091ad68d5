#pragma once

// The scan-behaviour settings the user changes on the settings screen; each is read anew.
class GetUserConfigService {
public:
    virtual ~GetUserConfigService() = default;

    virtual bool isDuplicateEnabled() const = 0;
    virtual bool isRecordEnabled() const = 0;
    virtual bool isVibrationActive() const = 0;
    virtual bool isSoundActive() const = 0;
};
