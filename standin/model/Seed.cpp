/*
 * Builds the servers' first state out of the seed's models. Accounts get their passwords hashed,
 * then the rivals and the veteran join the ladder in order, and the guilds come last because their
 * figures are derived from players already admitted. Relative moments are shifted by the current
 * time. Every roll comes from the same Dice, so adding or reordering rolls changes all that
 * follows for a given seed.
 */
#include "standin/model/Seed.h"

#include "standin/model/Catalogue.h"
#include "standin/model/Secrets.h"

namespace standin {
namespace {

// Invents a rival's cards and scores from little more than a level and a list of characters. At
// level 50, each card has 5 stars, grade 10 and growth 25.
Player rivalFrom(const RivalSeed& model, Dice& dice) {
    Player rival{.id = model.id, .name = model.name, .level = model.level, .toppedUp = model.toppedUp};
    const std::vector<int> skills = catalogue().designsOf(Kind::Skill);
    const auto addCard = [&](int design) {
        const int level = model.level;
        // Going through receive gives the card its id, which is then read back from lastCardId to
        // fill the team slot.
        rival.receive({.cards = {{.design = design,
                                  .level = level,
                                  .stars = level / 10,
                                  .grade = level / 5,
                                  .growth = level / 2}}});
        return rival.lastCardId;
    };
    for (std::size_t slot = 0; slot < model.characters.size(); ++slot) {
        // Throws if the model lists more characters than the team has slots.
        rival.team.at(slot) = {.character = addCard(model.characters[slot]),
                               .skills = {addCard(dice.pick(skills))}};
    }
    rival.arenaPoints = rival.level * dice.between(30, 40);
    // Power is read from the team, so the slots must be filled by now. The damage lies between one
    // and two times the power.
    rival.today.bossDamage = rival.power() + dice.between(0, rival.power());
    return rival;
}

void hashInPlace(std::string& secret, Dice& dice) {
    // An empty secret stays empty and so still means that none is set; hashing it would give a
    // non-empty text.
    if (!secret.empty()) secret = hashSecret(secret, dice);
}

// Each member must already be a player in the state, or the lookup refuses.
Guild guildFrom(Guild guild, const State& state, Seconds now, Dice& dice) {
    hashInPlace(guild.mail, dice);
    guild.flagPlantedAt += now;
    for (GuildLine& line : guild.news) {
        line.at += now;
    }
    for (Member& member : guild.members) {
        hashInPlace(member.password, dice);
        member.since = now - dice.between(kHour, 20 * kDay);
        member.contribution = state.player(member.id).level * dice.between(10, 30);
        const int power = state.player(member.id).power();
        for (int boss = 1; boss <= std::ssize(catalogue().guildBosses); ++boss) {
            member.bossDamage[boss] = dice.between(power / 2, power);
        }
        // Flag fights are made up just for rivals, and only while a flag stands; other members
        // keep the figures of the seed.
        if (guild.flagBuilding == 0 || !state.isRival(member.id)) continue;
        member.flagFights = dice.between(1, 4);
        member.flagDamage = member.flagFights * dice.between(power / 2, power);
    }
    return guild;
}

}  // namespace

Player playerFrom(Player model, Seconds now) {
    PalaceClocks& palace = model.palace;
    // Every moment counted from the start must be in this list: -3600 becomes an hour before now,
    // while one left out would stay a tiny number near the epoch.
    for (Seconds* moment :
         {&model.staminaCountedAt, &model.registeredAt, &model.keepGiftOpensAt, &palace.restingSince,
          &palace.alchemyReadyAt, &palace.huntingReadyAt, &palace.fishingReadyAt}) {
        *moment += now;
    }
    for (Mail& letter : model.mail) {
        letter.sentAt += now;
    }
    // Marking the day as today keeps catchUp from starting a new one at once and wiping the daily
    // progress that the model brings.
    model.today.dayNumber = Date(now).dayNumber;
    model.checkIns = {model.today.dayNumber};
    return model;
}

State seedState(Seconds now, Dice& dice) {
    const Seed& model = seed();
    State state{.accounts = model.accounts, .messages = model.messages, .lastId = model.lastId};
    for (Account& account : state.accounts) {
        hashInPlace(account.password, dice);
    }
    for (const RivalSeed& rival : model.rivals) {
        // With veteranPlace 3, the veteran enters once two rivals are in, ahead of the third. The
        // test runs just before each rival, so the place must lie between 1 and the number of
        // rivals.
        if (std::ssize(state.ladder) + 1 == model.veteranPlace) state.admit(playerFrom(model.veteran, now));
        state.admit(rivalFrom(rival, dice));
    }
    for (const Guild& guild : model.guilds) {
        state.guilds.push_back(guildFrom(guild, state, now, dice));
    }
    return state;
}

}  // namespace standin
