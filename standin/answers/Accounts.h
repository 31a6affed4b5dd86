#pragma once

#include "standin/answers/Call.h"

namespace standin {

// The account server and the zone login. Session keys live in memory only, so none reaches the state file.
class Accounts {
public:
    Wire signIn(const Visit& visit);
    Wire enterZone(const Visit& visit);

    // Null when the request's session key is not the player's current one.
    Player* playerInSession(const Visit& visit) const;

private:
    std::map<int, std::string> accountKeys;
    std::map<int, std::string> zoneKeys;
};

Routes accountRoutes();

}  // namespace standin
