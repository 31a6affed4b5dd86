#pragma once

#include "platform/io/Value.h"
#include "toolkit/Layer.h"
#include "toolkit/assets/FuncDownload.h"
#include "toolkit/assets/LoadElement.h"

/// The entries of the sound settings, by their position in the stored list.
enum class SoundSetting { Music, Effects };

/// What the toolkit needs of the root object.
class RootBase : public MC {
public:
    /// Empty until the start-up chain reaches them, then kept for the whole run.
    std::unique_ptr<LoadElement> packCardChar, packCardEquip, packCardSkill, packCardItem, packCardFight,
        packCardSound, packCardResource, packCardOther;

    /// A list of {n, v} entries once the settings have been loaded.
    Value settingObject;
    bool isOn(SoundSetting setting) const;

    /// The holder of the one modal dialog.
    Layer confirm_Ctrl{*this};
    /// Drops any open dialog and returns an empty holder on top of every window.
    MC& updateConfirm();
    void removeConfirm() { confirm_Ctrl.clear(); }

    /// The toast, on the stage.
    Ref<MC> loadTip;

    FuncDownload downloads{*this};
};
