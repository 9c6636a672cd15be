/*
 * Checks the verdict sentences for three requirement mixes, in English and Spanish: a model that
 * carries it at a margin while fewer keys would do today, one that carries it with no room left
 * and a roomier one named, and none that carries it, where the nearest model and its shortfall are
 * named.
 */
#include "core/Verdict.h"

#include <gtest/gtest.h>

namespace {

// WAN calls and recording sessions default to zero, so most mixes give only three counts.
CMix Mix(int32_t ip, int32_t analog, int32_t trunk, int32_t wan = 0, int32_t recording = 0) {
    CMix mix;
    mix.nIpPhones = ip;
    mix.nAnalogPhones = analog;
    mix.nTrunkCalls = trunk;
    mix.nWanCalls = wan;
    mix.nRecordingSessions = recording;
    return mix;
}

// Always evaluates at grade 0.01; language 0 gives English and 1 Spanish.
std::string Say(const CMix& mix, int32_t margin, int language = 0) {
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
    EXPECT_EQ(Say(Mix(150, 4, 24), 25, 1),
              "Ningún modelo lo admite. El más cercano es Ivrel; se queda corto en puertos FXS "
              "(necesita 4, tiene 2).");
    const CRequirementEvaluation e = EvaluateRequirement(Mix(150, 4, 24), 25, 0.01);
    // The margin is applied to each count: 150 at +25 % is 187.5, shown as 188.
    EXPECT_EQ(Verdict::Requirement(e, 0).toStdString(),
              "150 IP phones (188 at +25 %), 4 analog phones (5 at +25 %), 24 trunk calls "
              "(30 at +25 %)");
    EXPECT_EQ(Verdict::ModelVerdict(e, 0, 0).toStdString(),
              "misses extension pool (needs 154, has 100) (and 4 more)");
}
