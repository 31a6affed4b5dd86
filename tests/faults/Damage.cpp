/*
 * Makes a copy of a reply with one spot damaged. The damage starts at one top-level member and
 * walks down through lists and objects, one random child at a time, until it drops, cuts or
 * replaces something. Lists and members hand their chosen child back to damagedPart, which may
 * stop at any level. Every choice comes from the caller's dice, so the same seed gives the same
 * damage.
 */
#include "faults/Damage.h"

namespace {

/// Most replies repeat these, so they get less than their share of the damage.
constexpr std::string_view kCommonKeys[] = {"key", "step", "cub", "cph", "ctm", "ctb", "stat", "empty"};

Value wrongValue(Dice& dice) {
    // The table is built once, and each entry is equally likely. It mixes wrong types with numbers
    // at the edge of what fits: 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits. The text
    // with the NUL needs its length of 7 bytes, 3 + 1 + 3, or it would end at the NUL.
    static const Value kWrong[] = {
        Value(),
        Value::list(),
        Value::object(),
        Value::list({"7", Value()}),
        Value::object({{"ts", 1}}),
        "",
        "无",
        ",",
        "/",
        "{≮",
        "🇨🇳👍🏽\uFFFF",
        // An escaped NUL, which a name may hold.
        std::string("沈\0棠", 7),
        "1/0",
        std::string(3000, '9'),
        0,
        "0",
        0.5,
        7,
        19,
        99,
        -1,
        "-500",
        -2147483648.0,
        -1e300,
        2147483647,
        "4294967297",
        "99999999999999999999",
        1e300,
    };
    return dice.pick(kWrong);
}

/// Lists also come as texts: "12,3,1", "30/120", "201,35,0;202,80,1".
Value damagedFields(const Value& text, char separator, Dice& dice) {
    // The caller has made sure that there are at least two fields. For "12,3,1" and position 1, a
    // cut leaves "12". A replacement may itself hold the separator, so that "," there gives
    // "12,,,1" and more fields than before.
    Value::List fields = text.split(separator).items();
    const int at = dice.below(fields.size());
    if (dice.oneIn(3)) {
        fields.resize(at);
    } else {
        fields[at] = wrongValue(dice);
    }
    std::string joined;
    for (const Value& field : fields) {
        // The address tells the first field from the rest, which works because the loop goes by
        // reference.
        joined += (&field == fields.data() ? "" : std::string(1, separator)) + field.text();
    }
    return joined;
}

Value damagedPart(const Value& part, Dice& dice);

// The list must not be empty, as the dice cannot choose from zero entries. It is passed by value,
// so the reply it came from stays whole.
Value damagedList(Value::List items, Dice& dice) {
    // Screens mostly show the first few entries.
    const int at = dice.below(dice.oneIn(4) ? items.size() : std::min<std::size_t>(items.size(), 3));
    if (dice.oneIn(8)) {
        items.resize(at);
    } else {
        items[at] = damagedPart(items[at], dice);
    }
    return Value::list(std::move(items));
}

Value damagedMember(Value::Members members, int at, Dice& dice) {
    if (dice.oneIn(10)) {
        members.erase(members.begin() + at);
    } else {
        members[at].second = damagedPart(members[at].second, dice);
    }
    return Value::object(std::move(members));
}

Value damagedPart(const Value& part, Dice& dice) {
    if (dice.oneIn(12)) return wrongValue(dice);
    if (part.size() > 0) return damagedList(part.items(), dice);
    const Value::Members& members = part.members();
    if (!members.empty()) {
        // What holds more fields is hit more often.
        int at = dice.below(members.size());
        // Up to three draws look for a list or object. With one among four members, it is found
        // with a chance of 1 - (3/4)^3, about 58%.
        for (int retry = 0; retry < 2 && !members[at].second.isList() && !members[at].second.isObject();
             ++retry) {
            at = dice.below(members.size());
        }
        return damagedMember(members, at, dice);
    }
    // The comma is tried first, so "201,35,0;202,80,1" falls into five fields, one of them
    // "0;202".
    for (const char separator : {',', '/'}) {
        if (part.split(separator).size() > 1 && !dice.oneIn(4)) return damagedFields(part, separator, dice);
    }
    return wrongValue(dice);
}

}  // namespace

Value damaged(const Value& reply, Dice& dice) {
    const Value::Members& members = reply.members();
    if (members.empty()) return reply;
    const auto isCommon = [&](int at) { return std::ranges::count(kCommonKeys, members[at].first) > 0; };
    int at = dice.below(members.size());
    // The limit ends the search when a reply has nothing but common keys; one of those is then
    // damaged. If half the keys are common, all nine draws hit one only once in 512 replies.
    for (int retry = 0; retry < 8 && isCommon(at); ++retry) {
        at = dice.below(members.size());
    }
    return damagedMember(members, at, dice);
}
