#pragma once

#include <vector>

/// One way to pay for a tier.
struct PayMethod {
    /// The codes of an order's two requests.
    static constexpr int kCreate = 1, kCheck = 2;

    /// The number in the action key that creates the order. The key after it checks the order.
    int orderKey;
    int code = kCreate;
    /// Its button, where the player has a choice.
    const char* picture = "";
    const char* caption = "";
};

/// The ways in which a tier can be paid for. The player chooses when there are several.
struct PayOffer {
    enum class Chooser { WholeWindow, Panel };

    std::vector<PayMethod> methods;
    Chooser chooser = Chooser::WholeWindow;
};
