#include "platform/sdl/MutedErrors.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/io/Log.h"

MutedErrors::MutedErrors() {
    if (Log::isVerbose()) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    savedStream = dup(STDERR_FILENO);
    if (savedStream >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrors::~MutedErrors() {
    if (savedStream < 0) return;
    dup2(savedStream, STDERR_FILENO);
    close(savedStream);
}
