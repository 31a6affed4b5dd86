#pragma once

/// Mutes standard error while it lives, unless the log is verbose. The system's sound and display libraries
/// print a screenful there while SDL looks for a device that works.
class MutedErrors {
public:
    MutedErrors();
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors();

private:
    int savedStream = -1;
};
