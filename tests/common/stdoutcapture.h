#ifndef TESTS_COMMON_STDOUTCAPTURE_H
#define TESTS_COMMON_STDOUTCAPTURE_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// What statement() printed on standard output (the program's console messages).
template <typename Statement>
std::string PrintedBy(Statement statement) {
    testing::internal::CaptureStdout();
    statement();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Death tests match only standard error; call this first in the dying statement so that the
// messages the program prints on standard output can be matched too.
inline void SendStdoutToStderr() {
    fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

#endif
