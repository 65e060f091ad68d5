#pragma once

#include "application/settings/settings_screen_state.h"
#include "application/state/cubit.h"

#include <QCoro/QCoroTask>

#include <memory>

class LocalStorageService;

// The scan preferences and the default code colours: read from the store when built, each switch
// inverting its flag and storing it before the new state is shown. A flag that could not be
// stored turns back, and the toggle fails with the store's error.
class SettingsScreenCubit : public Cubit<SettingsScreenState> {
public:
    explicit SettingsScreenCubit(std::shared_ptr<LocalStorageService> storage);

    QCoro::Task<> toggleVibration();
    QCoro::Task<> togglePlaySounds();
    QCoro::Task<> toggleRecord();
    QCoro::Task<> toggleAllowDuplicatesOnRecord();
    // Reads the two colours again, after the colour sheet saved them.
    void changeQrColors();

    // A stored colour: the ARGB value as hexadecimal text; absent or not hexadecimal, the fallback.
    static QColor colorFromText(const std::optional<QString>& text, QRgb fallback);

private:
    QCoro::Task<> toggle(bool SettingsScreenState::*flag, QString key);
    bool readFlag(const QString& key) const;
    void readColors();

    std::shared_ptr<LocalStorageService> storage_;
    SettingsScreenState values_;
};
