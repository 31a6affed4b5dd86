/*
 * Reads the day's main and side tasks from a reply, turning each task's flag into a state and the
 * side counter into leave to refresh.
 */
#pragma once

#include "core/records/Attempts.h"
#include "core/records/Record.h"

class DailyTask : public Record {
public:
    using Record::Record;

    /// Each but `Unknown` numbers the card's picture.
    enum class State { Unknown, Open, Done, Claimed };

    Value id() const { return data["i"]; }
    /// Says where the task is done.
    int type() const { return data["t"].toInt(); }
    Value title() const { return data["c"]; }
    Value progress() const { return data["m"]; }
    Value gold() const { return data["g"]; }
    Value silver() const { return data["s"]; }
    State state() const {
        const Value flag = data["f"];
        // Tested first, or a task without a flag would pass for one of the real states.
        if (flag.text().empty()) return State::Unknown;
        // The state is the flag plus one: 0 is `Open`, picture 1. Any flag besides 0 and 1 counts
        // as `Claimed`.
        return flag == 0 ? State::Open : flag == 1 ? State::Done : State::Claimed;
    }
};

/// The day's tasks: `oDaily`.
class DailyTasks : public Record {
public:
    using Record::Record;

    Value mainTasks() const { return data["ts"]; }
    Value sideTasks() const { return data["zs"]; }
    /// A text such as "2/3".
    Value sideCounter() const { return data["p"]; }
    // "2/3" allows another refresh, "3/3" does not.
    bool canRefresh() const { return Attempts{sideCounter()}.areLeft(); }
    Value refreshPrice() const { return data["g"]; }
};
