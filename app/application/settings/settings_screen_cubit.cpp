/*
 * Holds the settings screen's four switches and two code colours, reads them all from the local
 * store when built, and emits that state once. Each public toggle passes its field and store key
 * to toggle. toggle flips the field in the working copy values_, awaits the store write, and emits
 * only after the write succeeds. On failure it flips the field back and rethrows the store's
 * error. changeQrColors reads both colours into values_ again and publishes them the same way,
 * because emit compares values_ with the current state.
 */
#include "application/settings/settings_screen_cubit.h"

#include "domain/preferences/local_storage_service.h"

#include <exception>

namespace {

const QString vibrationKey = QStringLiteral("play_vibrations");
const QString soundKey = QStringLiteral("play_sounds");
const QString recordKey = QStringLiteral("save_record_enabled");
const QString duplicatesKey = QStringLiteral("save_duplicated_scans");
const QString foregroundKey = QStringLiteral("custom_qr_foreground_color");
const QString backgroundKey = QStringLiteral("custom_qr_background_color");

}  // namespace

// The Cubit starts from the default state, and the emit at the end then replaces it with the
// stored values. When every stored value equals its default, that emit changes nothing.
SettingsScreenCubit::SettingsScreenCubit(std::shared_ptr<LocalStorageService> storage)
    : Cubit(SettingsScreenState{}), storage_(std::move(storage)) {
    values_.isVibrationActive = readFlag(vibrationKey);
    values_.isSoundActive = readFlag(soundKey);
    values_.isDuplicateEnabled = readFlag(duplicatesKey);
    values_.isRecordEnabled = readFlag(recordKey);
    readColors();
    emit(values_);
}

QCoro::Task<> SettingsScreenCubit::toggleVibration() {
    return toggle(&SettingsScreenState::isVibrationActive, vibrationKey);
}

QCoro::Task<> SettingsScreenCubit::togglePlaySounds() {
    return toggle(&SettingsScreenState::isSoundActive, soundKey);
}

QCoro::Task<> SettingsScreenCubit::toggleRecord() {
    return toggle(&SettingsScreenState::isRecordEnabled, recordKey);
}

QCoro::Task<> SettingsScreenCubit::toggleAllowDuplicatesOnRecord() {
    return toggle(&SettingsScreenState::isDuplicateEnabled, duplicatesKey);
}

void SettingsScreenCubit::changeQrColors() {
    readColors();
    emit(values_);
}

// For example, "ff112233" parses as hexadecimal to 0xFF112233. Text that toUInt cannot read in
// base 16 sets ok to false, and the fallback colour is used instead.
QColor SettingsScreenCubit::colorFromText(const std::optional<QString>& text, QRgb fallback) {
    if (!text)
        return QColor::fromRgba(fallback);
    bool ok = false;
    const uint value = text->trimmed().toUInt(&ok, 16);
    return QColor::fromRgba(ok ? value : fallback);
}

QCoro::Task<> SettingsScreenCubit::toggle(bool SettingsScreenState::*flag, QString key) {
    // The field turns at once, so a second tap before the write completes turns it back.
    values_.*flag = !(values_.*flag);
    const bool value = values_.*flag;
    std::exception_ptr failure;
    try {
        co_await storage_->write(std::move(key), Value(value));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Not stored, so not shown: the switch stays as the store holds it.
        values_.*flag = !value;
        std::rethrow_exception(failure);
    }
    emit(values_);
}

// A flag that was never stored reads as true, which matches the state's defaults, so the switch
// first shows as on.
bool SettingsScreenCubit::readFlag(const QString& key) const {
    return storage_->readBool(key).value_or(true);
}

void SettingsScreenCubit::readColors() {
    values_.foregroundColor = colorFromText(storage_->readString(foregroundKey), 0xFF000000);
    values_.backgroundColor = colorFromText(storage_->readString(backgroundKey), 0xFFFFFFFF);
}
