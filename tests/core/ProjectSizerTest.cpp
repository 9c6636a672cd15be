// The project's sizer, which sizes again only the sites an edit changed.
#include "core/ProjectSizer.h"
#include "core/ProjectSizing.h"
#include "core/ProjectState.h"
#include "core/SizingDocument.h"
#include "io/SizingFile.h"

#include <gtest/gtest.h>

#include <random>

// The sizer that keeps unchanged sites' figures says what sizing the whole project anew says,
// edit after edit: sites changed, given roles, removed and added.
TEST(ProjectSizer, KeptFiguresEqualAWholeSizing) {
    // The fixed seed makes the 300 random edits the same on every run, so the step number streamed
    // by a failing assert names an edit that can be replayed.
    std::mt19937_64 rng(27);
    CSizingFile base;
    base.request = NewSizingRequest(CMix{});
    CProjectState state = ProjectState::OneSite(base);
    // Each pass appends one site, leaving 31, so the random picks below land on many different
    // sites.
    for (int i = 0; i < 30; ++i) {
        state =
            ProjectState::Added(state, state.sites[static_cast<size_t>(state.nCurrent)].file, base);
    }
    CProjectSizer sizer;
    for (int step = 0; step < 300; ++step) {
        // The project always has at least two sites (case 4 removes only above two), so the modulo
        // never divides by zero.
        const auto nSite = static_cast<int32_t>(rng() % state.sites.size());
        // r points into state.sites and is used only by cases 0 and 1, which change a request
        // directly rather than through ProjectState, so the sizer has to notice edits in the site
        // files themselves.
        CSizingRequest& r = state.sites[static_cast<size_t>(nSite)].file.request;
        // rng() % 6 gives 0 to 5, and the default branch takes 5, the add.
        switch (rng() % 6) {
        case 0:
            r.requirement.nIpPhones = static_cast<int32_t>(rng() % 300);
            break;
        case 1:
            r.traffic.nUsers = static_cast<int32_t>(rng() % 300);
            r.requirement.nWanCalls = static_cast<int32_t>(rng() % 20);
            // Both sources are drawn independently, so all four pairings of traffic-derived and
            // typed call counts get sized.
            r.eWanCallsFrom = rng() % 2 == 0 ? ECallSource::Traffic : ECallSource::Typed;
            r.eTrunkCallsFrom = rng() % 2 == 0 ? ECallSource::Traffic : ECallSource::Typed;
            break;
        case 2:
            // rng() % 4 != 0 passes true three times in four.
            state = ProjectState::WithHub(state, nSite, rng() % 4 != 0);
            break;
        case 3:
            // rng() % 11 gives 0 to 10, so the share runs from 0.0 to 1.0 in steps of 0.1.
            state = ProjectState::WithBreakout(state, nSite, static_cast<double>(rng() % 11) / 10);
            break;
        case 4:
            if (state.sites.size() > 2) {
                state = ProjectState::Removed(
                    state, state.sites[static_cast<size_t>(state.nCurrent)].file, nSite);
            }
            break;
        default:
            state = ProjectState::Added(
                state, state.sites[static_cast<size_t>(state.nCurrent)].file, base);
            break;
        }
        // The one sizer lives across all 300 steps and carries what it kept from earlier ones;
        // whole is a fresh SizeProject of the same project, the reference it must match.
        const CProjectSizing kept = sizer.Size(state);
        const CProjectSizing whole = SizeProject(ProjectState::ProjectOf(state));
        // ASSERT rather than EXPECT stops at the first mismatch, because every later step builds
        // on the state that diverged.
        ASSERT_EQ(kept.nHub, whole.nHub) << step;
        ASSERT_EQ(kept.sites, whole.sites) << step;
        ASSERT_EQ(kept.totals, whole.totals) << step;
        ASSERT_EQ(kept.hub.nTrunkCalls, whole.hub.nTrunkCalls) << step;
        ASSERT_EQ(kept.hub.nUplinkCalls, whole.hub.nUplinkCalls) << step;
    }
}

// A new site goes at the end whichever site is shown; a copy is named after its site, counted
// on past the names the project has, within what a site's name holds.
TEST(ProjectState, AddAppendsAndACopyIsNumbered) {
    CSizingFile base;
    base.request = NewSizingRequest(CMix{});
    CSizingFile lima = base;
    lima.request.strSite = "Lima";
    CProjectState state = ProjectState::OneSite(lima);
    // Added appends after the shown site and makes the new one current.
    state = ProjectState::Added(state, lima, base);
    state = ProjectState::Chosen(state, state.sites[1].file, 0);
    state = ProjectState::Added(state, lima, base);
    ASSERT_EQ(state.sites.size(), 3u);
    EXPECT_EQ(state.nCurrent, 2);
    EXPECT_EQ(state.sites[0].file.request.strSite, "Lima");

    state = ProjectState::Chosen(state, state.sites[2].file, 0);
    // With site 0 shown in three sites, the copy lands at index 1, right after it.
    state = ProjectState::Duplicated(state, lima);
    EXPECT_EQ(state.sites[1].file.request.strSite, "Lima (2)");
    // "Lima (2)" is already taken, so copying it counts on to "Lima (3)".
    state = ProjectState::Duplicated(state, state.sites[1].file);
    EXPECT_EQ(state.sites[2].file.request.strSite, "Lima (3)");
    EXPECT_EQ(ProjectState::CopyName(state, ""), "");
    // A trailing "(x)" isn't read as a counter, so " (2)" goes after it.
    EXPECT_EQ(ProjectState::CopyName(state, "Año (x)"), "Año (x) (2)");
    // The name is kSiteMaxChars characters, its last a two-byte "ñ"; making room for the four
    // characters of " (2)" cuts the ñ whole with three a's, leaving kSiteMaxChars - 4 a's.
    const std::string longest = std::string(kSiteMaxChars - 1, 'a') + "\xC3\xB1";
    EXPECT_EQ(ProjectState::CopyName(state, longest), std::string(kSiteMaxChars - 4, 'a') + " (2)");
}
