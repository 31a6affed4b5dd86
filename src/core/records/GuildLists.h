#pragma once

#include "core/records/Membership.h"

/// Any of the guild's lists. The records below are their rows.
class GuildList : public Record {
public:
    using Record::Record;

    Value rows() const { return data["ts"]; }
    /// Of a ranking: the player's own guild. There is room for one such row, so of several the last counts.
    Value ownRow() const { return data["us"][data["us"].size() - 1]; }
};

/// The members: `oGusers`.
class GuildRoster : public GuildList {
public:
    using GuildList::GuildList;

    bool hasApplicants() const { return data["f"].toNumber() > 0; }
    /// As in `GuildCard`.
    Value managementPrompt() const { return data["p"]; }
};

/// A member in `oGusers`, or an applicant in `oGuserst`.
class GuildMember : public Record {
public:
    using Record::Record;

    Value id() const { return data["u"]; }
    Value name() const { return data["n"]; }
    Value level() const { return data["l"]; }
    Value contribution() const { return data["g"]; }
    Value power() const { return data["s"]; }
    GuildRole role() const { return guildRoleOf(data["m"]); }
    Value time() const { return data["d"]; }
};

/// A guild in `oGlist` or in the ranking `oGorder`.
class ListedGuild : public Record {
public:
    using Record::Record;

    Value id() const { return data["i"]; }
    Value place() const { return data["o"]; }
    Value name() const { return data["n"]; }
    Value level() const { return data["l"]; }
    Value master() const { return data["u"]; }
    Value memberCount() const { return data["m"]; }
    Value power() const { return data["s"]; }

    bool takesApplication() const { return data["f"] == 0; }
    bool isAppliedTo() const { return data["f"] == 2; }
    bool isJoined() const { return data["f"] == 3; }
};

/// An entry of the news `oGnews`, or a line of the board `oGmsg`.
class GuildLine : public Record {
public:
    using Record::Record;

    Value headline() const { return data["t"]; }
    Value authorId() const { return data["i"]; }
    Value text() const { return data["n"]; }
};

/// A player or a guild in a damage ranking: `oGbsort`, `oGwinfo` and `oGwlist`.
class GuildDamage : public Record {
public:
    using Record::Record;

    Value place() const { return data["o"]; }
    Value playerName() const { return data["n"]; }
    Value guildName() const { return data["g"]; }
    Value level() const { return data["l"]; }
    GuildRole role() const { return guildRoleOf(data["c"]); }
    Value seizeCount() const { return data["m"]; }
    Value damage() const { return data["s"]; }
};
