/*
 * Saves the game state as one JSON file together with a checksum, and gives it back only when the
 * two still agree. The field lists tie the structs to JSON, and both directions work on that form.
 * The checksum covers the dumped text of the state alone, so saving and loading must arrive at the
 * same text for the same state. The seed comes from a data file of its own and is not written
 * here.
 */
#include "standin/model/StateFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "standin/model/DataFiles.h"
#include "standin/model/JsonForms.h"
#include "standin/model/Secrets.h"
#include "standin/model/Seed.h"

namespace standin {

STANDIN_KEPT_AS_JSON(TeamSlot, character, equipment, skills)
STANDIN_KEPT_AS_JSON(Today, dayNumber, deeds, claimedTasks, taskRefreshes, mealsEaten, worshipped,
                     greetingClaimed, bossDamage, arenaStreak, plunderedGold, treasuryCollected,
                     guildBossFights)
STANDIN_KEPT_AS_JSON(Mail, id, title, text, attachment, sentAt, claimed)
STANDIN_KEPT_AS_JSON(PalaceClocks, restingSince, alchemyReadyAt, huntingReadyAt, fishingReadyAt)
STANDIN_KEPT_AS_JSON(Player, id, name, level, experience, gold, silver, tokens, cultivationPoints, stamina,
                     staminaCountedAt, registeredAt, lesson, cards, lastCardId, team, items, difficulty,
                     gateStars, arenaPoints, today, palace, mail, greetings, mainTask, keepGift,
                     keepGiftOpensAt, redeemed, checkIns, toppedUp, topUpAwards, openOrders)
STANDIN_KEPT_AS_JSON(Member, id, role, contribution, password, since, bossDamage, flagFights, flagDamage)
STANDIN_KEPT_AS_JSON(GuildLine, author, text, at)
STANDIN_KEPT_AS_JSON(Guild, id, name, contribution, mail, members, applicants, news, board, flagBuilding,
                     flagPlantedAt)
STANDIN_KEPT_AS_JSON(Account, id, name, password, guest)
STANDIN_KEPT_AS_JSON(WorldMessage, sender, text, link)
STANDIN_KEPT_AS_JSON(State, accounts, players, ladder, guilds, messages, lastId)
STANDIN_READS_JSON(RivalSeed, id, name, level, toppedUp, characters)
STANDIN_READS_JSON(Seed, accounts, veteran, veteranPlace, newcomer, rivals, guilds, messages, lastId)

const Seed& seed() {
    // Parsed on the first call and shared by the later ones. A parse error leaves this function as
    // an exception, unlike damage in the state file.
    static const Seed parsed = nlohmann::json::parse(dataFile("seed.json"));
    return parsed;
}

std::optional<State> loadState(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    try {
        // The checksum also catches damage that leaves well-formed JSON, so the answers can trust the state.
        const nlohmann::json saved = nlohmann::json::parse(file);
        const State state = saved.at("state");
        // The parsed value is dumped again instead of comparing the file's bytes. Objects dump
        // with sorted keys, so extra blanks in the file do not matter, while one changed digit
        // does.
        if (saved.at("checksum") == fingerprint(saved.at("state").dump())) return state;
    } catch (const std::exception&) {
        // Reported below, like a wrong checksum.
    }
    std::fprintf(stderr, "stand-in: %s is damaged; starting afresh\n", path.c_str());
    return std::nullopt;
}

void saveState(const State& state, const std::string& path) {
    if (path.empty()) return;
    namespace fs = std::filesystem;
    // The checksum and the file both use this one string, so they cannot describe different
    // states.
    const std::string written = nlohmann::json(state).dump();
    const std::string draft = path + ".new";
    std::error_code error;
    // The error is not read here: without the directory the draft does not open, and the check at
    // the end reports that.
    fs::create_directories(fs::path(path).parent_path(), error);
    std::ofstream file(draft);
    // Set before any content is written; the rename below carries the permissions over to the
    // final file.
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
    file << R"({"checksum":")" << fingerprint(written) << R"(","state":)" << written << "}\n";
    // Closing flushes the last bytes, so it must come before the test that allows the rename.
    // After a failed write the old file stays in place.
    file.close();
    if (file) fs::rename(draft, path, error);
    if (!file || error) std::fprintf(stderr, "stand-in: cannot write %s\n", path.c_str());
}

}  // namespace standin
