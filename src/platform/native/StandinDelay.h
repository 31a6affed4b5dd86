#pragma once

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/Timer.h"

/// Makes a stand-in answer a moment later, as the real thing would, unless the stand-in has gone by then.
class StandinDelay {
public:
    static constexpr Milliseconds kDelay = 600;

    void then(std::function<void()> answer) const {
        delayCall(Runtime::current().stage(), kDelay, [answer, owner = std::weak_ptr(alive)] {
            if (!owner.expired()) answer();
        });
    }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>();
};
