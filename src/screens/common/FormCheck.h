#pragma once

#include <span>

#include "toolkit/Toast.h"

/// One thing that must hold of a form before it is sent.
template <typename Form>
struct FormCheck {
    bool (*holds)(const Form&);
    const char* complaint;

    /// Shows the complaint of the first check that fails.
    static bool allHold(RootBase& rt, const Form& form, std::span<const FormCheck> checks) {
        for (const FormCheck& check : checks) {
            if (check.holds(form)) continue;
            FuncConfirm::stateTweenMc(rt, check.complaint);
            return false;
        }
        return true;
    }
};
