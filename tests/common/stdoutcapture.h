#ifndef TESTS_COMMON_DEATHOUTPUT_H
#define TESTS_COMMON_DEATHOUTPUT_H

#include <unistd.h>

#include <cstdio>

// Death tests match only standard error; call this first in the dying statement so that the
// messages the program prints on standard output can be matched too.
inline void SendStdoutToStderr() {
    fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

#endif
