/*
 * Covers the top-up windows and one login variant. openTopUp serves both the running client and
 * openTopUpAtQidian, which first launches with its own platform setting, so a stop built on the
 * latter must be Unlaunched.
 */
#include "tour/Tour.h"

namespace {

void openTopUp(Client& client) {
    // Either of two buttons leads to the top-up window, and action.payfirstBTN is preferred when
    // it shows. Waiting for btn.btnpay01 lets callers tap a payment button straight away.
    client.tap(client.shows("action.payfirstBTN") ? "action.payfirstBTN" : "action.payawardBTN");
    client.waitFor("btn.btnpay01");
}

void openTopUpAtQidian(Client& client) {
    // The platform is given at launch, and the toast after the start is waited out before the
    // first top-up tap.
    client.launch(R"({"gamePlat": "qd"})");
    client.startGame();
    client.outwaitToast();
    openTopUp(client);
}

const Tour kPayment{"payment",
                    {
                        {"Win_Pay_Ctrl", openTopUp},
                        {"Win_Pay_Ctrl_methods",
                         [](Client& client) {
                             openTopUp(client);
                             client.tap("btn.btnpay01");
                         }},
                        {"Win_Pay_Ctrl_store", openTopUpAtQidian, TourStop::Unlaunched},
                        {"Win_Pay_Ctrl_qidian",
                         [](Client& client) {
                             openTopUpAtQidian(client);
                             client.tap("btn.btnpay02");
                         },
                         TourStop::Unlaunched},
                        {"Win_Payszf_Ctrl",
                         [](Client& client) {
                             openTopUp(client);
                             client.tap("btn.btnpay07");
                             // The amount is picked before the two fields are filled, and nothing
                             // is submitted afterwards.
                             client.tap("￥30=300");
                             client.type(0, "13826051700412345");
                             client.type(1, "110120119114998877");
                         }},
                        {"Server_Login_Ctrl_store",
                         [](Client& client) {
                             client.launch(R"({"launcher": "uc", "sdk": "none"})");
                             client.waitFor("login.btnloginbig");
                         },
                         TourStop::Unlaunched},
                    }};

}  // namespace
