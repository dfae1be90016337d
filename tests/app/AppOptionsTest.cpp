/*
 * Feeds argument lists to AppOptions::Parse and checks both sides of its limits. Refused lines
 * must return an error text with an expected phrase in it, while accepted ones must return no text
 * and leave their numbers in the options. An optional that holds a value therefore means refusal
 * throughout.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::optional<std::string> ParseArgs(std::vector<std::string> args, AppOptions& options) {
    // Parsing gets the program name first, as in a real argv. It is inserted before the pointers
    // are taken, because a later insertion could move the strings and leave them dangling.
    args.insert(args.begin(), "inkblade");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return options.Parse(static_cast<int>(argv.size()), argv.data());
}

struct Refused {
    std::vector<std::string> args;
    const char* says;  // a part of the error text
};

class AppOptionsRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(AppOptionsRefuses, WithAnErrorThatNamesTheFlag) {
    AppOptions options;
    const auto error = ParseArgs(GetParam().args, options);
    // Stops the case here when there is no error, since the next line dereferences it.
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(GetParam().says), std::string::npos) << *error;
}

// Values that used to wrap, clamp or fall back quietly.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppOptionsRefuses,
    ::testing::Values(Refused{{"--prefs", ""}, "--prefs"}, Refused{{"--prefs"}, "--prefs"},
                      Refused{{"--frames", "2147483648"}, "--frames"}, Refused{{"--frames", "99999999999999999999"}, "--frames"},
                      Refused{{"--frames", "-1"}, "--frames"}, Refused{{"--frames", "12x"}, "--frames"},
                      Refused{{"--seed", "4294967296"}, "--seed"}, Refused{{"--seed", "-1"}, "--seed"},
                      Refused{{"--seed", "18446744073709551616"}, "--seed"},
                      Refused{{"--screenshot", "a.png@-1"}, "--screenshot"},
                      Refused{{"--frames", "10", "--screenshot", "a.png@10"}, "past the end"},
                      Refused{{"--screenshot", "a.png@3", "--frames", "3"}, "past the end"}));

TEST(AppOptions, TakesTheEdgesOfEachRange) {
    AppOptions options;
    // A shot must lie below the frame count: of 2147483647 frames, 2147483646 is the last
    // accepted.
    ASSERT_FALSE(ParseArgs({"--frames", "2147483647", "--seed", "4294967295", "--screenshot", "a.png@2147483646"}, options));
    EXPECT_EQ(options.frames, 2147483647);
    EXPECT_EQ(options.seed, 4294967295u);
    ASSERT_EQ(options.screenshots.size(), 1u);
    EXPECT_EQ(options.screenshots[0].frame, 2147483646);

    AppOptions open;  // without --frames the run has no end to be past
    ASSERT_FALSE(ParseArgs({"--frames", "0", "--seed", "0"}, open));
    EXPECT_EQ(open.frames, 0);
    // Seed 0 counts as given, which the value alone could not show.
    EXPECT_TRUE(open.seedSet);
    AppOptions endless;
    EXPECT_FALSE(ParseArgs({"--screenshot", "a.png@100000"}, endless));
}

}  // namespace
