/*
 * Checks the assertion handler in use for BOOST_ASSERT. A failed assertion prints the file name,
 * line, expression and function to stdout and then returns, so the code goes on past it. The
 * message form reports the same way and adds its message.
 */
#include <gtest/gtest.h>

#include <boost/assert.hpp>
#include <string>

namespace {

// The BOOST_ASSERT in CheckedHalf is exactly three lines below, so adding or removing a line
// between them breaks the expected text.
const long _CHECKED_HALF_ASSERT_LINE = __LINE__ + 3;

int CheckedHalf(int value) {
    BOOST_ASSERT(value % 2 == 0);
    return value / 2;
}

TEST(BoostAssert, ReportsFileLineExpressionAndFunctionAndGoesOn) {
    testing::internal::CaptureStdout();
    // Execution goes on past the failed check, so 3 / 2 gives 1.
    const int result = CheckedHalf(3);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(1, result);
    const std::string expected = "boostassert_test.cpp @ line " +
                                 std::to_string(_CHECKED_HALF_ASSERT_LINE) + ": value % 2 == 0 ";
    EXPECT_NE(std::string::npos, output.find(expected)) << output;
    EXPECT_NE(std::string::npos, output.find("CheckedHalf")) << output;
    EXPECT_EQ('\n', output.back());
}

TEST(BoostAssert, MessageFormReportsTheSameWay) {
    testing::internal::CaptureStdout();
    // The assertion is on the next line, so its line number is one more than this one.
    const long line = __LINE__ + 1;
    BOOST_ASSERT_MSG(1 + 1 == 3, "arithmetic");
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, output.find("@ line " + std::to_string(line) + ": 1 + 1 == 3 "))
        << output;
    EXPECT_NE(std::string::npos, output.find("arithmetic\n")) << output;
}

}  // namespace
