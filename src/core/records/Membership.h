#pragma once

#include "core/records/Record.h"

/// The values are the server's; any other means no guild.
enum class GuildRole { Member = 1, ViceMaster = 2, Master = 3, Applicant = 9 };

inline GuildRole guildRoleOf(const Value& code) {
    return static_cast<GuildRole>(code.toInt());
}

/// The player's standing with the guilds: `oCtm`.
class Membership : public Record {
public:
    using Record::Record;

    GuildRole role() const { return guildRoleOf(data["gl"]); }
    bool isOfficer() const { return role() == GuildRole::ViceMaster || role() == GuildRole::Master; }
    bool isInGuild() const { return role() == GuildRole::Member || isOfficer(); }
    bool hasApplied() const { return data["gi"].toNumber() > 0; }
};
