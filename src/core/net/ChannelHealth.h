#pragma once

#include <string>
#include <string_view>

/// Tells the log when a channel starts failing and when it works again, not at every poll in between.
class ChannelHealth {
public:
    explicit ChannelHealth(std::string channel) : channel(std::move(channel)) {}

    /// One warning for the first failure in a row; a debug line for each further one.
    void failed(std::string_view why);
    void worked();

private:
    std::string channel;
    bool isFailing = false;
};
