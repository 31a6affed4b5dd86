/*
 * Registers accounts, logs them in and keeps their sessions. A session has two stages: `signIn`
 * hands out an account key, `enterZone` trades it for a zone key, and `playerInSession` accepts
 * only the latter. Both key maps are held in memory by account id, with one key per id, so a newer
 * key ends the older one. An account and its player share one id, which is how a session leads to
 * its player. Whatever is not allowed is refused through `require`, whose message reaches the
 * client as the verdict.
 */
#include "standin/answers/Accounts.h"

#include <algorithm>

#include "standin/model/Secrets.h"
#include "standin/model/Seed.h"

namespace standin {
namespace {

constexpr const char* kClientVersion = "1.1.3";
constexpr const char* kClientBuild = "201407040000";
constexpr int kLongestField = 25;
constexpr std::size_t kShortestPassword = 6;
constexpr int kGuestPasswordBytes = 6;

// The key of each store platform's login that tells its players apart.
constexpr const char* kStoreIdentityKeys[] = {"tkey",       "dkuid",     "dk2uid", "gfuid",     "wdjuid",
                                              "360session", "ucsession", "azuid",  "dluid",     "nduid",
                                              "opsession",  "3guid",     "miuid",  "lesession", "bfuid"};

Account* accountNamed(State& state, const std::string& name) {
    const auto found = std::ranges::find(state.accounts, name, &Account::name);
    return found == state.accounts.end() ? nullptr : &*found;
}

// A numbered name that no account and no player has.
std::string unusedName(State& state, const std::string& stem, int number) {
    // If "guest7" belongs to an account or a player, "guest8" is tried next, and so on until both
    // lists are free of the name.
    while (accountNamed(state, concat(stem, number)) || state.playerNamed(concat(stem, number))) {
        ++number;
    }
    return concat(stem, number);
}

// Creates an account and its player as a pair, the player being copied from `model`. Callers leave
// the id unset, as it is assigned here.
Account& openAccount(const Visit& visit, Account account, const Player& model) {
    Player player = playerFrom(model, visit.now);
    // One counter serves both sides. Sessions and `bindGuest` look up player and account by the
    // same number, so the two ids must stay equal.
    account.id = player.id = ++visit.state.lastId;
    player.name = unusedName(visit.state, "小主", player.id);
    visit.state.admit(std::move(player));
    return visit.state.accounts.emplace_back(std::move(account));
}

// Reads and checks a new name and password under the given request keys, for registration and for
// binding a guest. It changes no account itself, so a refusal leaves the old login as it was.
Account chosenLogin(const Visit& visit, const std::string& nameKey, const std::string& passwordKey) {
    const std::string name = visit.request.typed(nameKey, "帐号", kLongestField);
    const std::string password = visit.request.typed(passwordKey, "密码", kLongestField);
    require(password.size() >= kShortestPassword, "密码不能小于6位！");
    require(!accountNamed(visit.state, name), "该帐号已被注册！");
    return {.name = name, .password = hashSecret(password, visit.dice)};
}

Account& registerGuest(const Visit& visit, Wire& reply) {
    // This is the id that `openAccount` is about to assign: with a last id of 41, the guest is
    // "guest42" unless that name is taken.
    const std::string name = unusedName(visit.state, "guest", visit.state.lastId + 1);
    const std::string password = randomKey(visit.dice, kGuestPasswordBytes);
    // The reply is the only place where the password appears in plain form, since the account
    // keeps just its hash.
    reply.add({{"bvuname", name}, {"bvpwd", password}});
    return openAccount(visit, {.name = name, .password = hashSecret(password, visit.dice), .guest = true},
                       seed().newcomer);
}

// A store's test player starts as far on as the demo account, so that it can go straight to the top-up.
Account& storeAccount(const Visit& visit, const std::string& identity, Wire& reply) {
    const std::string name = fingerprint(identity);  // too long for anybody to register
    // The first login of an identity opens the account, and later ones find it again by its
    // fingerprint.
    Account* known = accountNamed(visit.state, name);
    Account& account = known ? *known : openAccount(visit, {.name = name}, seed().veteran);
    reply.add({{"ptuid", account.id}, {"pttoken", randomKey(visit.dice)}});
    return account;
}

Account& logIn(const Visit& visit, Wire& reply) {
    // The first key with a value decides, and a store login then skips name and password
    // altogether.
    for (const char* key : kStoreIdentityKeys) {
        const std::string identity = visit.request.text(key);
        // The key is part of the identity, so equal values from two stores lead to two accounts.
        if (!identity.empty()) return storeAccount(visit, concat(key, "=", identity), reply);
    }
    Account* account = accountNamed(visit.state, visit.request.text("username"));
    // The account is tested first, so an unknown name never reaches the password check. Both
    // failures give the same message.
    require(account && matchesSecret(account->password, visit.request.text("password")), "帐号或密码错误！");
    return *account;
}

Account& accountAskedFor(const Visit& visit, Wire& reply) {
    const std::string type = visit.request.text("type");
    if (type == "autoreg") return registerGuest(visit, reply);
    if (type == "register")
        return openAccount(visit, chosenLogin(visit, "username", "password"), seed().newcomer);
    require(type == "login", "无法识别的请求。");
    return logIn(visit, reply);
}

Wire versionBlock(const std::string& origin) {
    constexpr std::array kPackages{"CardChar", "CardEquip", "CardSkill",    "CardFight",
                                   "CardItem", "CardSound", "CardResource", "CardOther"};
    // Zone 3 gets the origin followed by "/s3/", so the client returns to the host and port that
    // it asked.
    const auto zone = [&](const Zone& zone) {
        return Wire{
            {"i", zone.id}, {"n", zone.name}, {"w", concat(origin, "/s", zone.id, "/")}, {"f", zone.state}};
    };
    const auto package = [](const char* name) { return Wire{{"n", concat(name, ".pack")}, {"v", 2}}; };
    // The first zone of the catalogue is the one offered in "i", so the catalogue must not be
    // empty.
    return {{"v", kClientVersion},
            {"s", kClientBuild},
            {"u", origin + "/download"},
            {"d", origin + "/packages/"},
            {"i", catalogue().zones.front().id},
            {"ts", listOf(catalogue().zones, zone)},
            {"vs", listOf(kPackages, package)}};
}

// An id without a key fails here, where `at` alone would throw.
bool holdsKey(const std::map<int, std::string>& keys, int id, const std::string& key) {
    return keys.contains(id) && keys.at(id) == key;
}

void bindGuest(Call& call) {
    Account& account = requireById(call.state.accounts, call.player.id, "没有这个帐号。");
    require(account.guest, "该帐号已经绑定过了！");
    // This replaces the whole account, the guest mark included, so the id has to be restored on
    // the next line. The player is untouched and keeps its progress.
    account = chosenLogin(call, "b", "p");
    account.id = call.player.id;
    call.reply.set("rs", 1);
    call.toast("绑定成功，请用新帐号登录。");
}

}  // namespace

Wire Accounts::signIn(const Visit& visit) {
    Wire reply;
    const Account& account = accountAskedFor(visit, reply);
    // A new sign-in also ends the running zone session, so the client must enter a zone again
    // before it can act.
    zoneKeys.erase(account.id);
    return reply.add({{"bvuid", account.id},
                      {"bvusk", accountKeys[account.id] = randomKey(visit.dice)},
                      {"bvflag", account.guest},
                      {"version", versionBlock(visit.request.origin())}});
}

// The account key remains usable afterwards, so a player can change zones without signing in
// again. The new zone key replaces the one from the zone before.
Wire Accounts::enterZone(const Visit& visit) {
    const int id = visit.request.number("bvuid");
    require(holdsKey(accountKeys, id, visit.request.text("bvusk")), "登录已失效，请返回重新登录。");
    require(requireById(catalogue().zones, visit.request.number("bvsid"), "没有这个服务器。").open(),
            "服务器正在维护，请选择其他服务器。");
    return {{"sguid", id}, {"sgusk", zoneKeys[id] = randomKey(visit.dice)}};
}

// The pointer leads into the visit's state and is null when the key does not match.
Player* Accounts::playerInSession(const Visit& visit) const {
    const int id = visit.request.number("uid");
    return holdsKey(zoneKeys, id, visit.request.text("usk")) ? &visit.state.player(id) : nullptr;
}

Routes accountRoutes() {
    return {{"m3", bindGuest}};
}

}  // namespace standin
