/*
 * Prints a settings state for debugging, with each flag by name and both colours as #AARRGGBB
 * text. The saver puts back the stream's spacing, which nospace changed, when it goes out of
 * scope.
 */
#include "application/settings/settings_screen_state.h"

QDebug operator<<(QDebug debug, const SettingsScreenState& state) {
    QDebugStateSaver saver(debug);
    debug.nospace() << "SettingsScreenState(isVibrationActive: " << state.isVibrationActive
                    << ", isSoundActive: " << state.isSoundActive << ", isDuplicateEnabled: " << state.isDuplicateEnabled
                    << ", isRecordEnabled: " << state.isRecordEnabled
                    << ", foregroundColor: " << state.foregroundColor.name(QColor::HexArgb)
                    << ", backgroundColor: " << state.backgroundColor.name(QColor::HexArgb) << ')';
    return debug;
}
