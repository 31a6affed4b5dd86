#pragma once

#include "core/window/Screen.h"
#include "toolkit/text/FuncInput.h"

/// The account form, or on a store platform the one button that starts the platform's login.
class Server_Login_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override;
    void update() override;

private:
    void addContactLine();
    void updateLogin();
    void updateBtn();
    void updateBtnQidian();
    void addChannelNumber(MC& layer) const;

    void openRegistration();
    void logIn();
    void logInAsGuest();

    Layer login_MC{*this}, btn_MC{*this};
    Ref<InputSc> inputName, inputPW;
};
