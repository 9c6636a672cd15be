/*
 * Checks the English and Spanish wording that Verdict builds from EvaluateRequirement's result:
 * the one-sentence answer, the requirement line with its margin, and one model's shortfall. Each
 * test builds a call mix, evaluates it at a margin and compares whole strings, so any change of
 * wording, order or rounding in Verdict shows here.
 */
#include "core/Verdict.h"

#include <gtest/gtest.h>

namespace {

// Builds a mix from counts alone; WAN calls and recording sessions default to none, and flags such
// as bWanG729 are set by the caller afterwards.
CMix Mix(int32_t ip, int32_t analog, int32_t trunk, int32_t wan = 0, int32_t recording = 0) {
    CMix mix;
    mix.nIpPhones = ip;
    mix.nAnalogPhones = analog;
    mix.nTrunkCalls = trunk;
    mix.nWanCalls = wan;
    mix.nRecordingSessions = recording;
    return mix;
}

// Evaluates and words the answer in one step, returning std::string so EXPECT_EQ compares it with
// a literal and prints both on failure.
std::string Say(const CMix& mix, int32_t margin, ELanguage language = Labels::kEnglish) {
    return Verdict::Sentence(EvaluateRequirement(mix, margin, 0.01), language).toStdString();
}

} // namespace

// The sentences of the customers the one answer was made for, in both languages.
TEST(Verdict, TheAnswerSaysModelKeysRoomAndWhy) {
    EXPECT_EQ(Say(Mix(60, 0, 4, 0, 4), 25),
              "Elvar with IP phone licence 64 and recording licence 8 carries it at +25 %. "
              "Today IP phone licence 32 and recording licence 4 would do.");
    EXPECT_EQ(Say(Mix(25, 0, 8, 5), 0),
              "Elvar carries it. Trunk channels 8 of 8: no room to grow. Fosk carries it "
              "with room to grow.");
    EXPECT_EQ(Say(Mix(150, 4, 24), 25),
              "No model carries it. Ivrel comes nearest: it misses FXS ports (needs 4, has 2).");
    EXPECT_EQ(Say(Mix(150, 4, 24), 25, Labels::kSpanish),
              "Ningún modelo lo admite. El más cercano es Ivrel; se queda corto en puertos FXS "
              "(necesita 4, tiene 2).");
    const CRequirementEvaluation e = EvaluateRequirement(Mix(150, 4, 24), 25, 0.01);
    // Each figure is raised by the 25 % margin: 150 × 1.25 = 187.5 appears as 188, 4 gives 5 and
    // 24 gives 30.
    EXPECT_EQ(Verdict::Requirement(e, Labels::kEnglish).toStdString(),
              "150 IP phones (188 at +25 %), 4 analog phones (5 at +25 %), 24 trunk calls "
              "(30 at +25 %)");
    EXPECT_EQ(Verdict::ModelVerdict(e, 0, Labels::kEnglish).toStdString(),
              "misses extension pool (needs 154, has 100) (and 4 more)");
}

// A larger licence before a larger model; a G.729 branch's channels named where they miss and
// the licence in the answer where it is enough.
TEST(Verdict, LicencesGiveRoomAndG729ChannelsAreALimit) {
    EXPECT_EQ(Say(Mix(32, 0, 9), 0),
              "Fosk carries it. IP phones with the licence 32 of 32: no room to grow. Fosk with "
              "IP phone licence 32 carries it with room to grow.");
    CMix branch = Mix(10, 0, 1, 7);
    branch.bWanG729 = true;
    const CRequirementEvaluation e = EvaluateRequirement(branch, 0, 0.01);
    // The index passed after the evaluation changes the answer for the same branch: 2 gives 6
    // channels, and 0 gives 5 and names the G.729 licence.
    EXPECT_EQ(Verdict::ModelVerdict(e, 2, Labels::kEnglish).toStdString(),
              "misses G.729 channels for the WAN calls (needs 7, has 6)");
    EXPECT_EQ(Verdict::ModelVerdict(e, 0, Labels::kEnglish).toStdString(),
              "misses G.729 channels for the WAN calls (needs 7, has 5 with the G.729 licence)");
    EXPECT_EQ(Verdict::ModelVerdict(e, 2, Labels::kSpanish).toStdString(),
              "no cabe: canales G.729 para las llamadas WAN (necesita 7, tiene 6)");
    CMix small = Mix(4, 0, 0, 4);
    small.bWanG729 = true;
    EXPECT_EQ(Say(small, 0), "Avlo with G.729 licence 2 carries it.");
}
