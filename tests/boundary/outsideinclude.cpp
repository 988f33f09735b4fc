// Compiled by the boundary tests with the include path of the engine or of its world, where it
// must fail: OUTSIDE_HEADER names a header from outside that library's own folders.
#include OUTSIDE_HEADER
