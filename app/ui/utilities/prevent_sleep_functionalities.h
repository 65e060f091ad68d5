#pragma once

// Keeps the screen on while a screen needs it (the scanner).
class PreventSleepFunctionalities {
public:
    // Started and not awaited.
    static void preventSleep();
};
