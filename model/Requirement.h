#pragma once

#include "model/ModelFit.h"
#include "model/RecordsTrace.h"
#include "model/SiteLink.h"
#include "model/TrafficSizing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a customer needs, independent of any model: the mix's numbers without the lists'
// caps, how they grow, and the calls derived from busy-hour traffic.

// Each number of a requirement lies in 0 .. kRequirementMax; the external memory is an
// index into the external memory list (kExternalMemoryKB).
inline constexpr int32_t kRequirementMax = 9999;
// A site's users, as far as the loss models count sources (Engset's 100,000); the calls
// they need are still at most kRequirementMax.
inline constexpr int32_t kUsersMax = kMaxSources;
static_assert(kUsersMax == 100000, "the README and the manual page state 100,000 users");
inline constexpr int32_t kMarginMaxPercent = 1000;

// Every number of mix (not the external memory) grown by nPercent and rounded up:
// ceil(n × (100 + nPercent) / 100), exact in integers. nPercent in 0 .. kMarginMaxPercent.
CMix WithMargin(const CMix& mix, int32_t nPercent);

// Busy-hour traffic of a site: how many users, how busy each is, how it splits between
// internal calls, the trunk and the WAN, the loss model and the grade of service both sides
// are sized for. The defaults are a sizing's before internal calls and other models were
// asked for: no internal calls, Erlang B.
struct CTrafficInput {
    int32_t nUsers = 0;
    // true: dCallsPerUser busy-hour calls of dMinutesPerCall minutes; false: as eGiven says
    // (dErlangsPerUser by default).
    bool bByCalls = false;
    double dErlangsPerUser = 0.1;
    double dCallsPerUser = 0.0; // busy-hour calls, call attempts or calls a day, as given
    double dMinutesPerCall = 0.0;
    // The share of all the traffic on the trunk, 0 .. 1; WAN calls take what internal calls
    // and the trunk leave.
    double dTrunkShare = 1.0;
    // The loss allowed in the busy hour, 0 < grade < 1 (ITU-T E.520: 1 % for trunks).
    double dGrade = 0.01;
    ETrafficGiven eGiven = ETrafficGiven::ErlangsPerUser;
    double dMinutes = 0.0; // per user, a day or a month
    int32_t nWorkingDays = kDefaultWorkingDays;
    double dBusyHourFactor = kDefaultBusyHourFactor;
    double dInternalShare = 0.0;
    ETrafficModelPick eModel = ETrafficModelPick::ErlangB;
    double dRecall = 0.0;
    bool operator==(const CTrafficInput&) const = default;
};

struct CTrafficChannels {
    double dErlangsPerUser = 0.0;
    double dTrunkErlangs = 0.0;
    double dWanErlangs = 0.0;
    double dInternalErlangs = 0.0; // on the PBX only: no channel
    // -1 where the input is out of range (see TrafficInputValid).
    int32_t nTrunkCalls = 0;
    int32_t nWanCalls = 0;
    // The model each side was sized with, and why.
    CModelChoice trunkModel;
    CModelChoice wanModel;
};

// The way the traffic per user was given (busy-hour calls where bByCalls says so).
ETrafficGiven GivenOf(const CTrafficInput& in);
// The input as the traffic sizing takes it.
CTrafficDemand DemandOf(const CTrafficInput& in);
// Whether every figure is finite and in range: users 0 .. kUsersMax, traffic per user
// 0 .. 60 E-minutes an hour (1 E), calls and minutes >= 0, shares 0 .. 1 and internal plus
// trunk at most 1 (SharesFit), recall 0 .. 1, 0 < grade < 1.
bool TrafficInputValid(const CTrafficInput& in);
double ErlangsPerUser(const CTrafficInput& in);
// The traffic given another way: the figure that way reads (calls or minutes) is set, to
// hundredths, so that each user's busy-hour Erlangs stay as they were. False where the other
// figures do not allow it (a way in calls without the minutes a call): the way changes and
// the figure is kept as it was.
bool GiveAnotherWay(CTrafficInput& in, ETrafficGiven to);
// Whether a way already has the figures it reads (above 0): a way picked without them takes
// the traffic over from the way before (GiveAnotherWay); one with them keeps them.
bool WayHasFigures(const CTrafficInput& in, ETrafficGiven way);
// The offered traffic on each side and the channels each needs at the grade, by the model
// picked or chosen.
CTrafficChannels ChannelsForTraffic(const CTrafficInput& in);

// One budget of a model and how much of it a mix uses; the call budget in fifths of a call
// (a call to the AA weighs 1.2), as in ExceededLimits.
struct CBudget {
    ELimit limit;
    int32_t nUsed;
    int32_t nAllowed;
    bool operator==(const CBudget&) const = default;
};

// How full a budget is: up to 80 %, up to 100 %, over. A budget of 0 used by nothing is Ample.
enum class EBudgetLevel { Ample, Tight, Over };
EBudgetLevel LevelOf(const CBudget& budget);

// A budget's use in whole percent, the one rounding every view shows: to the nearest, halves
// up, except that a budget not yet full never reads 100 % and one over its limit never reads
// 100 % either (7 of 8: 88 %; 199 of 200: 99 %; 201 of 200: 101 %). -1 where nothing is
// allowed and something is used (over by all of it); 0 for nothing used of nothing.
int32_t PercentOf(const CBudget& budget);

// Whether a is fuller than b (used / allowed), exactly; a budget that allows nothing but is
// used is fuller than any other, and the larger use among those.
bool FullerThan(const CBudget& a, const CBudget& b);

// The fullest of the budgets (the first of equals); nullptr for none.
const CBudget* FullestOf(const std::vector<CBudget>& budgets);

// The ten budgets with a capacity (extension pool, IP phone licence with the key, FXS
// ports, call budget, trunk channels, fax, calls to the AA, VM, recording with the key, G.729
// channels with the key), in ELimit order, for model nProduct with the given key amounts.
// Empty for no model.
inline constexpr size_t kBudgetsPerModel = 10;
std::vector<CBudget> BudgetsOf(const CMix& mix, int32_t nProduct, int32_t nKeyIpPhones,
                               int32_t nKeyRecording, int32_t nKeyG729 = 0);

// One model as it is sold: the model, the amounts its licences add (0 for none) and the
// external memory (an index of kExternalMemoryKB).
struct CConfiguration {
    int32_t nProduct = 0;
    int32_t nG729Key = 0;
    int32_t nIpPhonesKey = 0;
    int32_t nRecordingKey = 0;
    int32_t nExternalMemoryIndex = 0;
    bool operator==(const CConfiguration&) const = default;
};

// Where the requirement's trunk or WAN calls come from: typed, or derived from the busy-hour
// traffic or from call records, and then kept in step with them.
enum class ECallSource { Typed, Traffic, Records };

// Everything a sizing asks beside the form's own choices: the customer's requirement, the
// growth margin, the busy-hour traffic the calls may be derived from, and what it is for.
struct CSizingRequest {
    CMix requirement;
    int32_t nMarginPercent = 0;
    CTrafficInput traffic;
    std::string strSite;  // UTF-8
    std::string strNotes; // UTF-8, free text
    // Who the sizing is for and by, and the quote it belongs to (UTF-8, one line each).
    std::string strCustomer;
    std::string strPreparedBy;
    std::string strReference;
    // Whom to call at the site, and the number (UTF-8, one line each).
    std::string strContact;
    std::string strContactPhone;
    // The user gave busy-hour traffic (typed in it, or took its calls): only then is it
    // shown as an input of the sizing.
    bool bTrafficEntered = false;
    // The site's WAN link, where the sizing says what it is; none judges no link.
    std::optional<CSiteLink> link;
    // The configuration the user chose for the sizing; none: the recommended one.
    std::optional<CConfiguration> chosen;
    // Where the trunk and the WAN calls come from. From records, the busy-hour Erlangs the
    // records measured on each route are kept, and the channels follow the model and grade.
    ECallSource eTrunkCallsFrom = ECallSource::Typed;
    ECallSource eWanCallsFrom = ECallSource::Typed;
    double dRecordsTrunkErlangs = 0.0;
    double dRecordsWanErlangs = 0.0;
    // How the customer's call records are read, and what they said when their calls were
    // taken (its choice says which channels the routes from records take).
    CRecordsSetup records;
    std::optional<CRecordsTrace> recordsTrace;
    bool operator==(const CSizingRequest&) const = default;
};
