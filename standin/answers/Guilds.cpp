/*
 * Answers requests about guilds: their pages, founding and joining, donations, the message board
 * and the management of members. The show functions read the state and fill the reply; the actions
 * check their conditions, change the guild record and mostly end in a show function or a toast, so
 * that the client sees the result. A player becomes an entry among a guild's applicants and moves
 * to its members through enrol, by way of approve or admitWaitingApplicant. Management rests on
 * the member's role, often with a hashed password. Founding, leaving and handing over together
 * keep one master in a guild, on which masterName and admitWaitingApplicant rely.
 */
#include "standin/answers/Areas.h"
#include "standin/answers/Ranking.h"
#include "standin/model/Secrets.h"

namespace standin {
namespace {

constexpr int kLongestField = 25;
constexpr int kLongestMail = 40;
constexpr std::size_t kMostMembers = 30;
// showGuild reads exactly two vice names, so a change here needs a change in its reply as well.
constexpr std::size_t kViceSeats = 2;
constexpr std::size_t kNewsKept = 8;
constexpr std::size_t kBoardLinesKept = 30;
constexpr std::size_t kRankingRows = 20;
constexpr Amount kRenameContribution = 200;
constexpr Seconds kRivalsDecideAfter = kMinute;

// Positions in the catalogue's list of guild unlock levels, so the order must match that list.
enum UnlockIndex { kJoining, kFounding };

// Records

std::vector<std::string> namesWithRole(const State& state, const Guild& guild, Role role) {
    std::vector<std::string> names;
    for (const Member& member : guild.members) {
        if (member.role == role) names.push_back(state.player(member.id).name);
    }
    return names;
}

// Relies on the guild having a master: at(0) throws on an empty list. That is why leave turns the
// master away and handOver appoints an heir in the same step.
std::string masterName(const State& state, const Guild& guild) {
    return namesWithRole(state, guild, Role::Master).at(0);
}

// An officer is asked for a management password until one is set.
int passwordPrompt(const Member& member) {
    return member.role != Role::Member && member.password.empty() ? static_cast<int>(member.role) : 0;
}

void showGuild(Call& call) {
    const Guild& guild = call.guild();
    std::vector<std::string> vices = namesWithRole(call.state, guild, Role::Vice);
    // Pads the list with empty names, so that both seats can be read below even when a guild has
    // one vice or none.
    vices.resize(kViceSeats);
    const auto news = [](const GuildLine& line) {
        return Wire{{"t", Date(line.at).stamp()}, {"n", line.text}};
    };
    call.reply.add({{"cgb",
                     {{"n", guild.name},
                      {"l", guild.level()},
                      {"u1", masterName(call.state, guild)},
                      {"u2", vices[0]},
                      {"u3", vices[1]},
                      {"m", guild.members.size()},
                      {"g", guild.contribution},
                      {"a", guild.level() * kContributionPerLevel - guild.contribution},
                      {"p", passwordPrompt(call.membership())}}},
                    {"gnews", {{"ts", listOf(guild.news, news)}}}});
}

Wire playerRow(const Player& player) {
    return {{"u", player.id}, {"n", player.name}, {"l", player.level}, {"s", player.power()}};
}

void showMembers(Call& call) {
    // A copy is sorted, which leaves the stored order alone. The sort puts the highest role first
    // and, being stable, keeps members of equal role in the order in which they are stored.
    std::vector<Member> members = call.guild().members;
    std::ranges::stable_sort(members, std::greater{}, &Member::role);
    const auto row = [&](const Member& member) {
        return playerRow(call.state.player(member.id))
            .add({{"g", member.contribution},
                  {"m", static_cast<int>(member.role)},
                  {"d", Date(member.since).monthAndDay()}});
    };
    call.reply.set("gusers", {{"ts", listOf(members, row)},
                              {"f", call.guild().applicants.size()},
                              {"p", passwordPrompt(call.membership())}});
}

void showApplicants(Call& call) {
    const auto row = [&](const Member& applicant) { return playerRow(call.state.player(applicant.id)); };
    call.reply.set("guserst", {{"ts", listOf(call.guild().applicants, row)}});
}

Wire guildRow(const State& state, const Guild& guild) {
    return {{"i", guild.id},
            {"n", guild.name},
            {"l", guild.level()},
            {"u", masterName(state, guild)},
            {"m", guild.members.size()}};
}

void showGuildList(Call& call) {
    enum : int { kMayApply, kClosed, kApplied, kJoined };
    const int id = call.player.id;
    const auto row = [&](const Guild& guild) {
        const bool open = call.state.roleOf(id) == Role::None && guild.members.size() < kMostMembers;
        // The order of the tests matters. An applicant or a member has a role and so would not
        // count as open; asking for membership and application first gives these guilds their own
        // state, and kClosed is left for full guilds and for players bound elsewhere.
        const int state = findById(guild.members, id)      ? kJoined
                          : findById(guild.applicants, id) ? kApplied
                          : open                           ? kMayApply
                                                           : kClosed;
        return guildRow(call.state, guild).set("f", state);
    };
    call.reply.set("glist", {{"ts", listOf(call.state.guilds, row)}});
}

// Scores a guild by the summed power of its members, worked out anew for each request. A player
// without a guild has no row of their own to point at, so 0 is passed for the id.
void showRanking(Call& call) {
    const Guild* own = call.state.guildOf(call.player.id);
    const auto power = [&](const Guild& guild) {
        Amount sum = 0;
        for (const Member& member : guild.members) {
            sum += call.state.player(member.id).power();
        }
        return sum;
    };
    const auto row = [&](const Guild& guild) { return guildRow(call.state, guild); };
    call.reply.set("gorder",
                   Ranking(call.state.guilds, own ? own->id : 0, kRankingRows, power, row).record());
}

void showBoard(Call& call) {
    // The author's name is looked up when the board is shown, so old lines follow a change of
    // name. News lines differ: their text is stored with the name as it was.
    const auto line = [&](const GuildLine& line) {
        return Wire{{"i", line.author}, {"n", "[" + call.state.player(line.author).name + "：]" + line.text}};
    };
    call.reply.set("gmsg", {{"ts", listOf(call.guild().board, line)}});
}

// Rules

void report(Call& call, const std::string& event) {
    pushNewest(call.guild().news, {.text = event, .at = call.now}, kNewsKept);
}

// Roles are compared by rank, with Member below Vice below Master, so asking for Vice lets the
// master through too.
void requireRole(const Call& call, Role lowest) {
    require(call.membership().role >= lowest,
            lowest == Role::Master ? "只有宗主才能这样做。" : "只有宗主和副宗主才能这样做。");
}

// The role is tested before the password, so a plain member is told about the missing position and
// not about a wrong password.
void requirePassword(const Call& call, Role lowest) {
    requireRole(call, lowest);
    require(matchesSecret(call.membership().password, call.request.text("p")), "管理密码错误！");
}

void requireOutsider(const Call& call, UnlockIndex gate) {
    require(call.state.roleOf(call.player.id) == Role::None, "小主已经加入或申请了宗府。");
    require(call.player.level >= catalogue().unlocks.guild.at(gate), "小主的等级还不够。");
}

// The comparison covers all guilds, the player's own included, so renaming a guild to the name it
// already bears is refused.
std::string unusedGuildName(const Call& call) {
    const std::string name = call.request.typed("b", "宗府名称", kLongestField);
    require(std::ranges::count(call.state.guilds, name, &Guild::name) == 0, "这个宗府名称已经有人用了。");
    return name;
}

// Does nothing if the player is not in the list. The id is taken by value because a reference into
// the list itself would change its meaning while entries are being moved.
void removeFrom(std::vector<Member>& list, int playerId) {
    std::erase_if(list, [playerId](const Member& member) { return member.id == playerId; });
}

// Moves a player from applicants to members. Growing the vector may relocate its elements, so a
// reference to a Member must not be used after this call.
void enrol(Guild& guild, int playerId, Seconds now) {
    removeFrom(guild.applicants, playerId);
    guild.members.push_back({.id = playerId, .since = now});
}

// Founding, joining and leaving

void setPassword(Call& call) {
    requireRole(call, Role::Vice);
    Member& officer = call.membership();
    require(officer.password.empty(), "管理密码已经设置过了。");
    officer.password = hashSecret(call.request.typed("p", "管理密码", kLongestField), call.dice);
    if (officer.role == Role::Master)
        call.guild().mail = hashSecret(call.request.typed("q", "邮箱", kLongestMail), call.dice);
    showGuild(call);
}

// Rivals without a guild apply at once, so that a new master has somebody to review.
void found(Call& call) {
    constexpr std::size_t kFirstApplicants = 3;
    requireOutsider(call, kFounding);
    Guild guild{.id = ++call.state.lastId, .name = unusedGuildName(call)};
    call.player.pay({.gold = catalogue().guildGold});
    guild.members = {{.id = call.player.id, .role = Role::Master, .since = call.now}};
    // Walks the ladder in its order and takes the first three rivals who have no role in any
    // guild.
    for (const int id : call.state.ladder) {
        const bool free = call.state.isRival(id) && call.state.roleOf(id) == Role::None;
        if (free && guild.applicants.size() < kFirstApplicants) guild.applicants.push_back({.id = id});
    }
    // The guild must be in the state before report and setPassword run, since both reach it
    // through the call. The push stores a copy, so later changes to the local variable would be
    // lost.
    call.state.guilds.push_back(guild);
    report(call, call.player.name + "创建了宗府。");
    setPassword(call);
    call.toast("宗府创建成功！");
}

void apply(Call& call) {
    requireOutsider(call, kJoining);
    Guild& guild = requireById(call.state.guilds, call.request.number("a"), "没有这个宗府。");
    // The time of applying is kept because admitWaitingApplicant measures the wait from it.
    guild.applicants.push_back({.id = call.player.id, .since = call.now});
    showGuildList(call);
    call.toast("申请已递交，请等待宗主审核。");
}

void withdraw(Call& call) {
    Guild* guild = call.state.guildAppliedTo(call.player.id);
    require(guild, "您没有已申请的宗府！");
    removeFrom(guild->applicants, call.player.id);
    showGuildList(call);
}

void leave(Call& call) {
    require(call.membership().role != Role::Master, "宗主须先转让宗府才能退出。");
    // The news is written while the player still belongs to the guild, as report finds the guild
    // through the player's call.
    report(call, call.player.name + "退出了宗府。");
    removeFrom(call.guild().members, call.player.id);
    call.toast("小主已退出宗府。");
}

void disband(Call& call) {
    requirePassword(call, Role::Master);
    require(matchesSecret(call.guild().mail, call.request.text("q")), "管理邮箱错误！");
    // The id is copied into the lambda before erasing starts. Asking for the guild inside the test
    // would read a list whose elements are being moved.
    std::erase_if(call.state.guilds, [id = call.guild().id](const Guild& guild) { return guild.id == id; });
    call.toast("宗府已解散。");
}

// Daily life

void donate(Call& call) {
    const int gold = call.request.number("a");
    // Accepting just these three amounts also keeps out zero and negative numbers, which would
    // otherwise reach pay and the contribution. One gold coin gives one point, both to the guild
    // and to the member.
    require(gold == 10 || gold == 50 || gold == 100, "捐献数额不正确。");
    call.player.pay({.gold = gold});
    call.guild().contribution += gold;
    call.membership().contribution += gold;
    call.did(Deed::Guild);
    report(call, concat(call.player.name, "捐献了", gold, "金币。"));
    showGuild(call);
    call.toast(concat("捐献成功，贡献度增加", gold, "。"));
}

void post(Call& call) {
    pushNewest(call.guild().board, {call.player.id, call.request.typed("b", "留言", kLongestField), call.now},
               kBoardLinesKept);
    showBoard(call);
}

void renameGuild(Call& call) {
    requirePassword(call, Role::Master);
    Guild& guild = call.guild();
    require(guild.contribution >= kRenameContribution, "宗府贡献度不足！");
    guild.name = unusedGuildName(call);
    // The price is paid from the guild's contribution and not in gold: a guild with 250 points has
    // 50 left. It is taken once the new name has been accepted.
    guild.contribution -= kRenameContribution;
    report(call, "宗府更名为" + guild.name + "。");
    showGuild(call);
}

// Administration

int applicantAskedFor(const Call& call) {
    requireRole(call, Role::Vice);
    return requireById(call.guild().applicants, call.request.number("fid"), "没有这位申请人。").id;
}

void showReview(Call& call) {
    showApplicants(call);
    showMembers(call);
    showGuild(call);
}

void approve(Call& call) {
    const int id = applicantAskedFor(call);
    require(call.guild().members.size() < kMostMembers, "宗府人数已满。");
    enrol(call.guild(), id, call.now);
    report(call, call.state.player(id).name + "加入了宗府。");
    showReview(call);
}

void reject(Call& call) {
    removeFrom(call.guild().applicants, applicantAskedFor(call));
    showReview(call);
}

void rejectAll(Call& call) {
    requireRole(call, Role::Vice);
    call.guild().applicants.clear();
    showReview(call);
}

// The target must stand strictly below the player. So nobody can pick themselves, and a vice can
// act on plain members but not on the other vice or the master. The reference holds until the
// member list grows or shrinks.
Member& subordinateAskedFor(const Call& call, Role lowest) {
    requirePassword(call, lowest);
    Member& member = requireById(call.guild().members, call.request.number("fid"), "没有这位属员。");
    require(member.role < call.membership().role, "小主的职位不足以这样做。");
    return member;
}

// Clearing the password ends the rights tied to the former post. passwordPrompt then asks a new
// officer for one, and setPassword accepts it because the field is empty.
void appoint(Member& member, Role role) {
    member.role = role;
    member.password.clear();
}

// Takes an id because an expelled player has no membership record left; the name still comes from
// the state.
void reportOn(Call& call, int playerId, const std::string& event) {
    const std::string text = call.state.player(playerId).name + event;
    report(call, text);
    showMembers(call);
    showGuild(call);
    call.toast(text);
}

void expel(Call& call) {
    // The id is copied out first, since the reference to the member is no longer valid once
    // removeFrom has run.
    const int id = subordinateAskedFor(call, Role::Vice).id;
    removeFrom(call.guild().members, id);
    reportOn(call, id, "被请离了宗府。");
}

void promote(Call& call) {
    Member& member = subordinateAskedFor(call, Role::Master);
    require(member.role == Role::Member, "这位属员已经是副宗主了。");
    require(namesWithRole(call.state, call.guild(), Role::Vice).size() < kViceSeats,
            "副宗主最多只能有两位。");
    appoint(member, Role::Vice);
    reportOn(call, member.id, "被提升为副宗主。");
}

void demote(Call& call) {
    Member& member = subordinateAskedFor(call, Role::Master);
    require(member.role == Role::Vice, "这位属员不是副宗主。");
    appoint(member, Role::Member);
    reportOn(call, member.id, "被降级为属员。");
}

void handOver(Call& call) {
    Member& heir = subordinateAskedFor(call, Role::Master);
    appoint(heir, Role::Master);
    // The former master becomes a plain member, not a vice, so a handover works even when both
    // vice seats are taken.
    appoint(call.membership(), Role::Member);
    reportOn(call, heir.id, "接任了宗主。");
}

}  // namespace

// A guild that a rival leads takes every applicant, after a while.
void admitWaitingApplicant(Call& call) {
    // An applicant is admitted once a full minute has passed. The pointer from findById can be
    // followed because guildAppliedTo has just found the player among that guild's applicants; the
    // null test must therefore come first.
    Guild* guild = call.state.guildAppliedTo(call.player.id);
    if (!guild || call.now < findById(guild->applicants, call.player.id)->since + kRivalsDecideAfter) return;
    if (!call.state.isRival(std::ranges::find(guild->members, Role::Master, &Member::role)->id)) return;
    // Enrolling comes before the news here, as report needs the guild that the player belongs to,
    // and an applicant has none yet.
    enrol(*guild, call.player.id, call.now);
    report(call, call.player.name + "加入了宗府。");
}

// Two of the routes lead to setPassword, which tells a master from a vice by role and not by the
// name of the request.
Routes guildRoutes() {
    return {{"guild", showGuild},
            {"gusers", showMembers},
            {"guserst", showApplicants},
            {"glist", showGuildList},
            {"gorder", showRanking},
            {"gmsg", showBoard},
            {"j1", found},
            {"j2", apply},
            {"j3", withdraw},
            {"j4", approve},
            {"j5", reject},
            {"j6", expel},
            {"j7", leave},
            {"j8", donate},
            {"j9", promote},
            {"j10", demote},
            {"j12", setPassword},
            {"j13", handOver},
            {"j14", setPassword},
            {"j15", renameGuild},
            {"j16", post},
            {"j17", disband},
            {"j19", rejectAll}};
}

}  // namespace standin
