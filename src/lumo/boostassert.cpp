#include <boost/assert.hpp>

#include <cstdio>

// BOOST_ENABLE_ASSERT_HANDLER is defined for the whole build, so every program linking the
// engine needs these. A failed Boost assertion is reported and the program goes on.
namespace boost {

void assertion_failed(char const* expr, char const* function, char const* file, long line) {
    printf("%s @ line %li: %s %s\n", file, line, expr, function);
}

void assertion_failed_msg(char const* expr, char const* msg, char const* function, char const* file,
                          long line) {
    printf("%s @ line %li: %s %s\n", file, line, expr, function);
    printf("%s\n", msg);
}

}  // namespace boost
