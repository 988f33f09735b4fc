#ifndef TESTS_COMMON_REQUIRESDL_H
#define TESTS_COMMON_REQUIRESDL_H

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

// Without SDL no drawing test means anything, so a fixture whose SDL call failed stops at once
// and says which call and why.
inline void RequireSDL(bool ok, const char* fixture, const char* call) {
    if (!ok) {
        fprintf(stderr, "%s: %s failed: %s\n", fixture, call, SDL_GetError());
        abort();
    }
}

#endif
