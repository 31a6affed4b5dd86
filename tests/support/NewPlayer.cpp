#include "support/NewPlayer.h"

void NewPlayer::arrive(Client& client) {
    client.launch();
    client.tap("login.btnfreelogin");
    client.startGame();
    client.outwaitToast();
}

void NewPlayer::chooseCompanion(Client& client) {
    client.tap("bg.storysex2");
    client.tap("下一步");
    client.tap("红缨女将");
}

void NewPlayer::chooseName(Client& client) {
    chooseCompanion(client);
    client.tap("下一步");
    client.type(0, "沈海棠");
}

void NewPlayer::makeChoices(Client& client) {
    chooseName(client);
    client.tap("下一步");
}
