#pragma once

#include <initializer_list>

#include "screens/common/FormCheck.h"
#include "toolkit/MC.h"
#include "toolkit/text/FuncInput.h"

class Main;

/// What the login, registration and binding forms share: their fields and their checks.
namespace AccountForm {

inline constexpr int kMaxLength = 25;

std::shared_ptr<InputSc> field(const Rect& box, const std::string& text = {}, int maxLength = kMaxLength);
std::shared_ptr<InputSc> passwordField(const Rect& box, const std::string& text = {});

struct Entries {
    std::string name, password, passwordAgain, qq;
};

/// The four fields of a form that creates an account, one below the other.
class Fields {
public:
    void addTo(MC& form, const Rect& first, double pitch, int maxQqLength);
    Entries entries() const;

private:
    Ref<InputSc> inputName, inputPW, inputPWC, inputQQ;
};

using Check = FormCheck<Entries>;
extern const Check kHasName, kNameIsPlain, kHasPassword, kPasswordIsLongEnough, kPasswordsMatch,
    kQqIsLongEnough;

/// Shows the complaint of the first check that fails.
bool passes(Main& rt, const Entries& entries, std::initializer_list<Check> checks);

/// Sends the login or the registration, and keeps the account for its reply to remember.
void logIn(Main& rt, const Entries& entries);
void signUp(Main& rt, const Entries& entries);

}  // namespace AccountForm
