#ifndef TESTS_COMMON_CHILDRUN_H
#define TESTS_COMMON_CHILDRUN_H

// Runs code in a forked child, optionally as an unprivileged user, and collects what it printed.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

struct ChildRun {
    int exitCode;
    std::string output;  // what the child printed on standard output
};

constexpr int _CHILD_COULD_NOT_DROP_ROOT = 77;
constexpr uid_t _NOBODY = 65534;

// Runs statement in a forked child and collects its output. With unprivileged set, a child of
// root first becomes the user nobody: root reads and writes files whatever their permissions.
template <typename Statement>
ChildRun RunInChild(bool unprivileged, Statement statement) {
    int ends[2];
    if (pipe(ends) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        dup2(ends[1], STDOUT_FILENO);
        if (unprivileged && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(_NOBODY) != 0 || setuid(_NOBODY) != 0)) {
            _exit(_CHILD_COULD_NOT_DROP_ROOT);
        }
        statement();
        fflush(stdout);
        _exit(0);
    }
    close(ends[1]);
    ChildRun run{-1, ""};
    char buffer[256];
    ssize_t count;
    while ((count = read(ends[0], buffer, sizeof buffer)) > 0) {
        run.output.append(buffer, static_cast<std::size_t>(count));
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

#endif
