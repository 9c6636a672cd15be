#include "model/Recommendation.h"

#include <gtest/gtest.h>

namespace {

CMix Mix(int32_t ip, int32_t analog, int32_t trunk, int32_t wan = 0, int32_t recording = 0) {
    CMix mix;
    mix.nIpPhones = ip;
    mix.nAnalogPhones = analog;
    mix.nTrunkCalls = trunk;
    mix.nWanCalls = wan;
    mix.nRecordingSessions = recording;
    return mix;
}

} // namespace

// "Above 80 %" is used / allowed > 0.8 exactly, for every budget; nothing of nothing is 0 %.
TEST(Recommendation, HeadroomIsExactlyAboveFourFifths) {
    struct Case {
        int32_t used, allowed;
        bool above;
    };
    const Case cases[] = {{79, 100, false}, {80, 100, false}, {81, 100, true}, {100, 100, true},
                          {4, 5, false},    {5, 5, true},     {0, 0, false},   {1, 0, true},
                          {8, 8, true},     {8, 12, false}};
    for (ELimit limit : {ELimit::ExtensionPool, ELimit::IpPhones, ELimit::FxsPorts,
                         ELimit::CallBudget, ELimit::TrunkChannels, ELimit::FaxSessions,
                         ELimit::AaCalls, ELimit::VmSessions, ELimit::RecordingSessions}) {
        for (const Case& c : cases) {
            EXPECT_EQ(AboveHeadroom({limit, c.used, c.allowed}), c.above)
                << c.used << " of " << c.allowed;
        }
    }
}

// The answers the customers got wrong: the margin's keys are quoted, a full budget is
// named and the smallest model with room beside it, and without any fit the nearest.
TEST(Recommendation, MarginKeysHeadroomAndNearest) {
    // 60 IP phones, 4 recordings, 4 trunk calls at +25 %: 75 and 5 need licences 64 and 8.
    const CRequirementEvaluation growing = EvaluateRequirement(Mix(60, 0, 4, 0, 4), 25, 0.01);
    const CRecommendation g = Recommend(growing);
    EXPECT_EQ(g.nProduct, 4); // Elvar
    EXPECT_TRUE(g.bCarriesGrown);
    EXPECT_EQ(g.nIpPhonesKey, 64);
    EXPECT_EQ(g.nRecordingKey, 8);
    EXPECT_EQ(g.nTodayIpPhonesKey, 32);
    EXPECT_EQ(g.nTodayRecordingKey, 4);

    // The 25-user office: 8 trunk calls fill Elvar's 8 channels; Fosk has room.
    const CRecommendation office = Recommend(EvaluateRequirement(Mix(25, 0, 8, 5), 0, 0.01));
    EXPECT_EQ(office.nProduct, 4);
    ASSERT_FALSE(office.tight.empty());
    EXPECT_EQ(office.tight.front(), (CBudget{ELimit::TrunkChannels, 8, 8}));
    EXPECT_EQ(office.nRoomy, 5); // Fosk

    // 150 IP, 4 analog, 24 trunk calls at +25 %: none carries it; the nearest is named, and
    // "use this model" on it takes the key the grown 188 phones need.
    const CRequirementEvaluation customer = EvaluateRequirement(Mix(150, 4, 24), 25, 0.01);
    const CRecommendation c = Recommend(customer);
    EXPECT_EQ(c.nProduct, -1);
    EXPECT_EQ(c.nNearest, 8); // Ivrel
    EXPECT_EQ(IpPhonesKeyAmount(KeysFitOf(customer.rows[8])), 160);

    // Fits today only: today's answer and keys, budgets measured on the grown numbers.
    // 30 trunk calls fill Ivrel's E1; at +25 % no model has 38 channels.
    const CRecommendation t = Recommend(EvaluateRequirement(Mix(40, 0, 30), 25, 0.01));
    EXPECT_EQ(t.nProduct, 8);
    EXPECT_FALSE(t.bCarriesGrown);
    ASSERT_FALSE(t.tight.empty());
    EXPECT_EQ(t.tight.back(), (CBudget{ELimit::TrunkChannels, 38, 30}));
    EXPECT_EQ(t.nRoomy, -1);
}

// A branch whose WAN link uses G.729: the PBX encodes each WAN call, so 7 of them need 7 G.729
// channels. Avlo's 3 and its licence of 2, Casko's and Dremi's 6 are too few; Elvar's 22 do.
// Where the licence is enough, it is recommended.
TEST(Recommendation, G729WanCallsNeedTheModelsG729Channels) {
    CMix branch = Mix(10, 0, 1, 7);
    EXPECT_EQ(Recommend(EvaluateRequirement(branch, 0, 0.01)).nProduct, 0); // no G.729: Avlo
    branch.bWanG729 = true;
    const CRequirementEvaluation e = EvaluateRequirement(branch, 0, 0.01);
    const std::vector<CLimitExceeded> avlo = e.rows[0].today.exceeded;
    ASSERT_EQ(avlo.size(), 1u);
    EXPECT_EQ(avlo[0], (CLimitExceeded{ELimit::G729Channels, 7, 5}));
    const std::vector<CLimitExceeded> casko = e.rows[2].today.exceeded;
    ASSERT_EQ(casko.size(), 1u);
    EXPECT_EQ(casko[0], (CLimitExceeded{ELimit::G729Channels, 7, 6}));
    EXPECT_FALSE(e.rows[3].today.bFits); // Dremi
    const CRecommendation r = Recommend(e);
    EXPECT_EQ(r.nProduct, 4); // Elvar
    EXPECT_EQ(r.budgets.back(), (CBudget{ELimit::G729Channels, 7, 22}));

    // 4 G.729 WAN calls: Avlo with its G.729 licence of 2 beside its 3 channels.
    CMix small = Mix(4, 0, 0, 4);
    small.bWanG729 = true;
    const CRecommendation s = Recommend(EvaluateRequirement(small, 0, 0.01));
    EXPECT_EQ(s.nProduct, 0);
    EXPECT_EQ(s.nG729Key, 2);
    EXPECT_EQ(s.nG729KeyIndex, 1);
}

// Room to grow comes from a larger licence on the answer's model before a larger model: 32 IP
// phones fill Fosk's 32 basic ones, and its IP phone licence of 32 gives the room.
TEST(Recommendation, HeadroomTriesTheModelsLargerLicencesFirst) {
    const CRecommendation r = Recommend(EvaluateRequirement(Mix(32, 0, 9), 0, 0.01));
    EXPECT_EQ(r.nProduct, 5); // Fosk: Elvar's 8 trunk channels are too few
    EXPECT_EQ(r.nIpPhonesKey, 0);
    ASSERT_EQ(r.tight.size(), 1u);
    EXPECT_EQ(r.tight[0], (CBudget{ELimit::IpPhones, 32, 32}));
    EXPECT_EQ(r.nRoomy, 5);
    EXPECT_EQ(r.nRoomyIpPhonesKey, 32);
    EXPECT_EQ(r.nRoomyRecordingKey, 0);
}
