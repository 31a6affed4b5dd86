/*
 * Builds the account fields, reads them back as plain strings, tests those strings and sends them
 * to the server. A form adds its fields, takes an Entries snapshot when the player confirms, runs
 * the checks it needs through passes, and then sends. Login and registration share one query and
 * one send step, which also puts the name and password on the root.
 */
#include "screens/entry/AccountForm.h"

#include "core/Main.h"
#include "core/net/Request.h"
#include "platform/io/Utf8.h"
#include "toolkit/Colours.h"
#include "toolkit/text/Names.h"

namespace AccountForm {
namespace {

constexpr int kFontSize = 36;

// Typed text goes through addEncoded, because a raw & or = in a name or password would split the
// query.
Query accountQuery(const char* type, const Entries& entries) {
    return Query()
        .add("type", type)
        .addEncoded("username", entries.name)
        .addEncoded("password", entries.password);
}

void send(Main& rt, const Entries& entries, const Query& query, int code) {
    // Set before the request goes out, so the account is already on the root when the reply is
    // handled. The values stay there whatever the server answers.
    rt.login_username = entries.name;
    rt.login_password = entries.password;
    FuncSetData::getData(rt, {.action = "server", .query = query, .code = code});
}

}  // namespace

const Check kHasName{[](const Entries& form) { return !form.name.empty(); }, "帐号不能为空！"};
const Check kNameIsPlain{[](const Entries& form) { return FuncGame::chkName(form.name); },
                         "用户名不能包含特殊字符\\/\"！"};
const Check kHasPassword{[](const Entries& form) { return !form.password.empty(); }, "密码不能为空！"};
const Check kPasswordIsLongEnough{[](const Entries& form) { return Utf8::length(form.password) >= 6; },
                                  "密码不能小于6位！"};
// Two empty passwords match, so this check needs kHasPassword beside it to refuse a blank form.
const Check kPasswordsMatch{[](const Entries& form) { return form.password == form.passwordAgain; },
                            "两次输入密码不同！"};
const Check kQqIsLongEnough{[](const Entries& form) { return Utf8::length(form.qq) >= 5; },
                            "QQ号码不能小于5位！"};

std::shared_ptr<InputSc> field(const Rect& box, const std::string& text, int maxLength) {
    return FuncInput::getInput(box, text, kGold, kFontSize, maxLength, FuncInput::OnFocus::Keep);
}

std::shared_ptr<InputSc> passwordField(const Rect& box, const std::string& text) {
    auto input = field(box, text);
    input->setMasked(true);
    return input;
}

// Row 0 is at the top of first and each later row is one pitch lower: with first.y 124 and pitch
// 90, the tops are 124, 214, 304 and 394.
void Fields::addTo(MC& form, const Rect& first, double pitch, int maxQqLength) {
    const auto row = [&](int index) {
        return Rect{first.x, first.y + pitch * index, first.width, first.height};
    };
    inputName = form.add(field(row(0)));
    inputPW = form.add(passwordField(row(1)));
    inputPWC = form.add(passwordField(row(2)));
    inputQQ = form.add(field(row(3), "", maxQqLength));
}

// The order must follow the members of Entries, since the strings are matched by position and a
// swap would still compile.
Entries Fields::entries() const {
    using FuncInput::textOf;
    return {textOf(inputName), textOf(inputPW), textOf(inputPWC), textOf(inputQQ)};
}

bool passes(Main& rt, const Entries& entries, std::initializer_list<Check> checks) {
    return Check::allHold(rt, entries, checks);
}

void logIn(Main& rt, const Entries& entries) {
    send(rt, entries, accountQuery("login", entries), AccountRequest::kLogIn);
}

// The login query with another type and the qq number appended.
void signUp(Main& rt, const Entries& entries) {
    send(rt, entries, accountQuery("register", entries).addEncoded("qq", entries.qq),
         AccountRequest::kRegister);
}

}  // namespace AccountForm
