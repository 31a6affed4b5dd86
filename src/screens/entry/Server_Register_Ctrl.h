#pragma once

#include "core/window/Screen.h"
#include "screens/entry/AccountForm.h"

/// Registers a new account, over the login screen.
class Server_Register_Ctrl : public Screen {
public:
    using Screen::Screen;

    void open() override;
    void update() override;

private:
    void submit();

    Layer info_MC{*this};
    AccountForm::Fields fields;
};
