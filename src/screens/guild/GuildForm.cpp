/*
 * Keeps one input for each field of the guild's forms and holds the checks run on their texts
 * before a request is sent. A window first adds the inputs it shows, then passes a list of checks
 * that read them back through text(). A check may therefore only name fields whose inputs have
 * been added.
 */
#include "screens/guild/GuildForm.h"

#include "toolkit/Func.h"
#include "toolkit/views/Pieces.h"

namespace {

constexpr int kMaxLength = 25, kMaxMailLength = 40;
constexpr double kBarMargin = 10;
constexpr double kDialogLabelLeft = 272, kDialogBarLeft = 392;

// An index past the end counts as no word character, which lets callers look one place ahead. Only
// ASCII letters, digits and the underscore qualify.
bool isWordAt(std::string_view text, std::size_t index) {
    if (index >= text.size()) return false;
    const char c = text[index];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// Words joined by hyphens, then a dot and a further word.
bool startsWithDomain(std::string_view text) {
    // Each round consumes one word, and the loop's own step skips the hyphen after it. For "a-b.c"
    // the first round stops at "-b.c", the second at ".c", where the letter after the dot decides.
    // A doubled hyphen ends the loop with false.
    for (std::size_t index = 0; isWordAt(text, index); ++index) {
        while (isWordAt(text, index))
            ++index;
        const std::string_view rest = text.substr(index);
        if (rest.starts_with('.')) return isWordAt(rest, 1);
        if (!rest.starts_with('-')) break;
    }
    return false;
}

template <GuildForm::Field field>
bool isFilled(const GuildForm& form) {
    return !form.text(field).empty();
}

}  // namespace

const GuildForm::Check GuildForm::kHasName{isFilled<Name>, "宗府名称不能为空！"};
const GuildForm::Check GuildForm::kHasNewName{isFilled<Name>, "新宗府名不能为空！"};
const GuildForm::Check GuildForm::kHasPassword{isFilled<Password>, "管理密码不能为空！"};
// Two empty fields also match, so kHasPassword belongs before this check.
const GuildForm::Check GuildForm::kPasswordsMatch{
    [](const GuildForm& form) { return form.text(Password) == form.text(Confirmation); },
    "两次输入密码不同！"};
const GuildForm::Check GuildForm::kHasMail{[](const GuildForm& form) { return chkMail(form.text(Mail)); },
                                           "不合法的邮箱！"};

void GuildForm::addInput(Container& parent, Field field, std::string_view bar, const Rect& area,
                         int textSize) {
    parent.addStretched(FuncRes::getResByName(bar), area);
    // The box is fitted to the type and centred on the bar: size 24 gives a height of 32.8.
    const double height = 1.2 * textSize + 4;
    const Rect box{area.x + kBarMargin, area.centre().y - height / 2, area.width - 2 * kBarMargin, height};
    InputSc& input = parent.add(
        FuncInput::getInput(box, "", kGold, textSize, field == Mail ? kMaxMailLength : kMaxLength));
    input.setMasked(field == Password || field == Confirmation);
    inputs[field] = input;
}

void GuildForm::addDialogRow(Container& parent, Field field, const char* label, double top, int textSize) {
    Pieces::addText(parent, Align::Right, {kDialogLabelLeft, top + 8, 120, 34}, label, 22);
    addInput(parent, field, "bg.barbgmiddle", {kDialogBarLeft, top, 290, 46}, textSize);
}

bool GuildForm::passes(RootBase& rt, std::span<const Check> checks) const {
    return Check::allHold(rt, *this, checks);
}

bool GuildForm::chkMail(std::string_view text) {
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '@' && isWordAt(text, at - 1) && startsWithDomain(text.substr(at + 1))) return true;
    }
    return false;
}
