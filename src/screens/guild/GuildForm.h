#pragma once

#include <array>
#include <span>

#include "screens/common/FormCheck.h"
#include "toolkit/text/FuncInput.h"

class Container;
class RootBase;

/// The inputs of the guild's forms and dialogs, and what the client tests of them before it sends.
class GuildForm {
public:
    enum Field { Name, Password, Confirmation, Mail, kFieldCount };

    using Check = FormCheck<GuildForm>;
    static const Check kHasName, kHasNewName, kHasPassword, kPasswordsMatch, kHasMail;

    /// Adds an input on the picture `bar` of the main library.
    void addInput(Container& parent, Field field, std::string_view bar, const Rect& area, int textSize = 24);
    /// The same on a row of the alert frame, with a label.
    void addDialogRow(Container& parent, Field field, const char* label, double top, int textSize = 24);

    std::string text(Field field) const { return FuncInput::textOf(inputs[field]); }
    /// Shows the first failing check's complaint.
    bool passes(RootBase& rt, std::span<const Check> checks) const;

    /// Whether something like a mail address stands anywhere in `text`.
    static bool chkMail(std::string_view text);

private:
    std::array<Ref<InputSc>, kFieldCount> inputs;
};
