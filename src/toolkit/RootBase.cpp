/*
 * Checks a sound setting by both name and value, and supplies the dialog holder. Clearing before
 * the rebuild puts that holder on top instead of at the old one's index.
 */
#include "toolkit/RootBase.h"

bool RootBase::isOn(SoundSetting setting) const {
    const Value entry = settingObject[static_cast<int>(setting)];
    return entry["n"] == (setting == SoundSetting::Music ? "bgmusic" : "fightmusic") && entry["v"] == 1;
}

MC& RootBase::updateConfirm() {
    removeConfirm();
    return confirm_Ctrl.rebuild();
}
