#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Calls `probe` with the error stream shut. The system's libraries complain at length of a missing display or sound
/// device, where one line of ours says it all.
template <class Probe>
auto Quietly(Probe probe) {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const auto result = probe();
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return result;
}

}  // namespace engine
