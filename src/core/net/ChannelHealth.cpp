/*
 * One flag holds the channel's state: five failures and then a success give two warnings and four
 * debug lines.
 */
#include "core/net/ChannelHealth.h"

#include "platform/io/Log.h"

void ChannelHealth::failed(std::string_view why) {
    if (isFailing) return Log::debug(why);
    isFailing = true;
    Log::warning("the " + channel + " channel fails: " + std::string(why));
}

void ChannelHealth::worked() {
    if (!isFailing) return;
    isFailing = false;
    Log::warning("the " + channel + " channel works again");
}
