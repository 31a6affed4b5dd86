#pragma once

#include <string>

#include "standin/model/Calendar.h"
#include "standin/model/Card.h"

namespace standin {

// The numbers are those of the wire.
enum class Role { None = 0, Member = 1, Vice = 2, Master = 3, Applicant = 9 };

constexpr Amount kContributionPerLevel = 2000;

struct Member {
    int id = 0;  // of the player
    Role role = Role::Member;
    Amount contribution = 0;
    std::string password;  // the hash of an officer's management password; empty until it is set
    Seconds since = 0;
    std::map<int, Amount> bossDamage;
    int flagFights = 0;
    Amount flagDamage = 0;

    bool operator==(const Member&) const = default;
};

struct GuildLine {
    int author = 0;
    std::string text;
    Seconds at = 0;

    bool operator==(const GuildLine&) const = default;
};

struct Guild {
    int id = 0;
    std::string name;
    Amount contribution = 0;
    std::string mail;  // the hash of the master's address
    std::vector<Member> members;
    std::vector<Member> applicants;
    std::vector<GuildLine> news;   // newest first
    std::vector<GuildLine> board;  // newest first
    int flagBuilding = 0;          // 0 while no flag stands
    Seconds flagPlantedAt = 0;

    int level() const { return static_cast<int>(contribution / kContributionPerLevel) + 1; }
    bool operator==(const Guild&) const = default;
};

}  // namespace standin
