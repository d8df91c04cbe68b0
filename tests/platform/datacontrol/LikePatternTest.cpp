/*
 * Runs matchesLike over a table of texts, patterns and results, in which * stands for any run of
 * characters, ? for one, # for a digit and brackets for a set.
 */
#include "LikePattern.h"

#include <gtest/gtest.h>

namespace {

struct LikeCase
{
    const char* text;
    const char* pattern;
    bool matches;
};

class LikePatternTest : public testing::TestWithParam<LikeCase>
{
};

TEST_P(LikePatternTest, MatchesAsTheDatabaseDoes)
{
    const LikeCase& c = GetParam();
    EXPECT_EQ(datacontrol::matchesLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
        << c.text << " LIKE " << c.pattern;
}

// Letter case is ignored, in sets too, so [!AB] refuses b. An unclosed [ stands for itself, as do
// % and _. For "aaab" the star must take two letters before "ab" fits.
INSTANTIATE_TEST_SUITE_P(Patterns, LikePatternTest,
    testing::Values(LikeCase {"North face", "*face*", true}, LikeCase {"North face", "*FACE*", true},
        LikeCase {"North face", "*south*", false}, LikeCase {"", "**", true}, LikeCase {"abc", "a?c", true},
        LikeCase {"ac", "a?c", false}, LikeCase {"Sector 7", "*#*", true}, LikeCase {"Sector", "*#*", false},
        LikeCase {"Tower B", "*[AB]", true}, LikeCase {"Tower C", "*[AB]", false},
        LikeCase {"Tower C", "*[!AB]", true}, LikeCase {"Tower b", "*[!AB]", false},
        LikeCase {"Mast 3", "*[0-5]", true}, LikeCase {"Mast 8", "*[0-5]", false},
        LikeCase {"a[b", "*[b*", true}, LikeCase {"ab", "*[b*", false}, LikeCase {"aaab", "*ab", true},
        LikeCase {"O'Neil", "*'*", true}, LikeCase {"100%", "*%*", true}, LikeCase {"a_b", "a_b", true},
        LikeCase {"axb", "a_b", false}));

} // namespace
