// One site sized once says the same everywhere: a hub's trunk with calls taken from records
// or typed, the hub link's figures adding up, one percentage and one wording, and a site that
// only its margin lets a model carry, through the summary, the project page and every fit
// output.
#include "app/FitText.h"
#include "core/ProjectContent.h"
#include "core/ProjectContentTexts.h"
#include "core/ProjectSizing.h"
#include "core/SiteWords.h"
#include "core/SummaryContent.h"
#include "core/Verdict.h"
#include "io/FitOutput.h"
#include "io/LabelLanguage.h"
#include "io/LinkOutput.h"
#include "io/LinkText.h"
#include "model/CapacityModel.h"
#include "tests/core/ProjectFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}
// QString in a failure's message (found beside QString, in the global namespace).
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}

namespace {

CCapacityModel FreshModel() {
    CCapacityModel model;
    model.StartUp();
    return model;
}

// The site as the command line hands it on: its request, and a hub's pooled figures.
CSiteInput InputOf(const CProject& project, const CProjectSizing& sizing, size_t i) {
    CSiteInput input;
    input.request = project.sites[i].request;
    input.role = project.sites[i].role;
    input.bInProject = sizing.nHub >= 0;
    if (const CHubFigures* pHub = sizing.HubFiguresFor(i)) {
        input.hub = *pHub;
    }
    return input;
}

std::string FitJson(const CSiteInput& site, int32_t nMargin = -1) {
    std::string out;
    CFitWriter writer(EFitFormat::Json, nMargin);
    writer.Begin(out);
    writer.Site(out, site);
    writer.End(out);
    return out;
}

std::string FitText(EFitText format, const CSiteInput& site, int32_t nMargin = -1,
                    ELanguage language = Labels::kEnglish) {
    std::string out;
    CFitTextWriter writer(format, nMargin, language);
    writer.Begin(out);
    writer.Site(out, site);
    writer.End(out);
    return out;
}

QJsonObject FirstSite(const std::string& json) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(json))
        .object()["sites"]
        .toArray()
        .at(0)
        .toObject();
}

// A hub whose own trunk calls are 24, typed or taken from its call records in each way.
CProject HubTaking(ECallSource source, ERecordsChoice eChoice) {
    CProject project = HubWithThreeBranches();
    CSizingRequest& hub = project.sites[0].request;
    hub.eTrunkCallsFrom = source;
    hub.requirement.nTrunkCalls = 24;
    if (source == ECallSource::Records) {
        hub.dRecordsTrunkErlangs = 8.95; // what the records measured in their busy hour
        CRecordsTrace trace;
        trace.nCalls = 5704;
        trace.nDays = 22;
        trace.trunk.nCalls = 5704;
        trace.trunk.dBusyErlangs = 8.95;
        trace.trunk.nPeak = 24;
        trace.eChoice = eChoice;
        hub.recordsTrace = trace;
    }
    return project;
}

} // namespace

// Calls taken from records as the most at once or the fewest within the grade stay as taken,
// as typed ones do: the hub adds the channels of its branches' breakout to them. Only the loss
// model's choice follows the records' Erlangs, pooled with the breakout. Every view says the
// same number.
TEST(SiteResultViews, HubTrunkWithCallsTakenOrTypedIsTheSameEverywhere) {
    const CProject typed = HubTaking(ECallSource::Typed, ERecordsChoice::Model);
    const CProjectSizing typedSizing = SizeProject(typed);
    const int32_t nBreakout = typedSizing.hub.nTrunkCalls - 24;
    ASSERT_GT(nBreakout, 0);
    const struct {
        const char* name;
        ECallSource source;
        ERecordsChoice eChoice;
        bool bTaken; // the hub's trunk is 24 plus the breakout's channels
    } cases[] = {
        {"typed", ECallSource::Typed, ERecordsChoice::Model, true},
        {"most at once", ECallSource::Records, ERecordsChoice::Peak, true},
        {"fewest within the grade", ECallSource::Records, ERecordsChoice::Replay, true},
        {"the loss model's", ECallSource::Records, ERecordsChoice::Model, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CProject project = HubTaking(c.source, c.eChoice);
        const CProjectSizing sizing = SizeProject(project);
        const CSiteResult hub = SizeProjectSite(project, sizing, 0);
        const int32_t nTrunk = hub.request.requirement.nTrunkCalls;
        if (c.bTaken) {
            EXPECT_EQ(nTrunk, 24 + nBreakout);
        } else {
            EXPECT_NE(nTrunk, 24 + nBreakout); // Erlang B of 8.95 E and the breakout, pooled
            EXPECT_EQ(nTrunk, sizing.hub.nTrunkCalls);
        }
        const QString calls = QStringLiteral("%1 trunk calls").arg(nTrunk);

        const CCapacityModel model = FreshModel();
        const CSummaryContent summary = SummaryContent({model, Labels::kEnglish, &hub});
        EXPECT_TRUE(summary.requirement.contains(calls)) << summary.requirement;

        const CProjectContent page = ProjectContent(project, sizing, Labels::kEnglish);
        ASSERT_FALSE(page.hub.isEmpty());
        EXPECT_TRUE(page.hub[0].contains(QStringLiteral(": %1 calls at").arg(nTrunk)))
            << page.hub[0];

        const CSiteInput input = InputOf(project, sizing, 0);
        EXPECT_EQ(FirstSite(FitJson(input))["requirement"].toObject()["trunk_calls"].toInt(),
                  nTrunk);
        const QString text = QString::fromStdString(FitText(EFitText::Text, input));
        EXPECT_TRUE(text.contains(calls)) << text;
        // One line says the trunk calls sized and, where the breakout adds any, their parts:
        // the hub's own (with where they came from) and the breakout's.
        const int32_t nOwn = c.bTaken ? 24 : hub.hub.nOwnTrunkCalls;
        const QString source = c.source == ECallSource::Records
                                   ? QStringLiteral(", from call records")
                                   : QStringLiteral(", typed");
        if (nTrunk > nOwn) {
            EXPECT_TRUE(summary.callSources.startsWith(
                QStringLiteral("Trunk calls: %1: its own %2%3").arg(nTrunk).arg(nOwn).arg(source)))
                << summary.callSources;
            EXPECT_TRUE(summary.callSources.contains(
                QStringLiteral("and %1 for the branches' breakout.").arg(nTrunk - nOwn)))
                << summary.callSources;
        } else {
            // The loss model's channels for the traffic pooled, fewer than its own alone here.
            EXPECT_FALSE(c.bTaken);
            EXPECT_TRUE(summary.callSources.startsWith(
                QStringLiteral("Trunk calls: %1: its own traffic pooled with the branches' "
                               "breakout (its own alone: %2%3")
                    .arg(nTrunk)
                    .arg(nOwn)
                    .arg(source)))
                << summary.callSources;
        }
    }
}

// The hub's link needs the sum of its rows (WAN calls at its branches' largest stream, its
// SIP trunk at its own, the fax), exactly in the model, within the rounding of each figure in
// the JSON, and exactly as the text shows them.
TEST(SiteResultViews, HubLinkRowsAddUpToItsTotalInEveryFormat) {
    std::mt19937 rng(33);
    const ECodec codecs[] = {ECodec::G711, ECodec::G729, ECodec::G722, ECodec::Ilbc};
    const int32_t intervals[] = {20, 30, 40};
    for (int nProject = 0; nProject < 60; ++nProject) {
        CProject project;
        CProjectSite hub;
        hub.role.eRole = ESiteRole::Hub;
        hub.request.requirement.nTrunkCalls = static_cast<int32_t>(rng() % 40);
        hub.request.requirement.nFaxSessions = static_cast<int32_t>(rng() % 4);
        CSiteLink link;
        link.dUplinkKbps = 64.0 * static_cast<double>(1 + rng() % 64);
        link.dDownlinkKbps = link.dUplinkKbps;
        link.bSipTrunkOverLink = rng() % 2 == 0;
        hub.request.link = link;
        project.sites.push_back(hub);
        const int nBranches = 1 + static_cast<int>(rng() % 5);
        for (int b = 0; b < nBranches; ++b) {
            CProjectSite branch;
            branch.request.requirement.nWanCalls = static_cast<int32_t>(rng() % 20);
            CSiteLink own;
            own.stack.codec = codecs[rng() % 4];
            own.stack.nIntervalMs = intervals[rng() % 3];
            if (!IntervalAllowed(own.stack.codec, own.stack.nIntervalMs)) {
                own.stack.nIntervalMs = 20;
            }
            own.dUplinkKbps = own.dDownlinkKbps = 1024.0;
            branch.request.link = own;
            branch.role.dBreakoutShare = 0.25 * static_cast<double>(rng() % 5);
            project.sites.push_back(branch);
        }
        const CProjectSizing sizing = SizeProject(project);
        const CSiteResult result = SizeProjectSite(project, sizing, 0);
        ASSERT_TRUE(result.link.today.has_value());
        const CLinkVerdict& v = *result.link.today;
        ASSERT_EQ(v.problem, ELinkProblem::None);
        int64_t nBits = 0;
        int32_t nCalls = 0;
        for (const CLinkStreamRow& row : v.rows) {
            nBits += row.nPeakBitsPer120Ms;
            EXPECT_EQ(row.nPeakBitsPer120Ms, row.nCalls * row.per.nPeakBitsPer120Ms);
            nCalls += row.eCarries == ELinkCarries::Fax ? 0 : row.nCalls;
        }
        EXPECT_DOUBLE_EQ(static_cast<double>(nBits) / 120.0, v.up.dNeededKbps);
        EXPECT_EQ(nCalls, v.nCalls);

        std::string json = "{\"x\": 0";
        AppendStreamsJson(json, v);
        json += '}';
        double dSum = 0.0;
        const QJsonArray streams =
            QJsonDocument::fromJson(QByteArray::fromStdString(json)).object()["streams"].toArray();
        ASSERT_EQ(streams.size(), static_cast<qsizetype>(v.rows.size()));
        for (const QJsonValue& row : streams) {
            dSum += row.toObject()["kbps"].toDouble();
        }
        EXPECT_NEAR(dSum, v.up.dNeededKbps, 0.0005 * static_cast<double>(v.rows.size()) + 1e-9);

        for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
            const QString text = QString::fromStdString(LinkStreamsText(v, language));
            if (v.rows.empty()) {
                EXPECT_TRUE(text.isEmpty());
                continue;
            }
            // "(1015.2)" per row, then ": 3096.0 kbit/s": the parts shown make the total shown.
            const QChar mark = language == Labels::kSpanish ? u',' : u'.';
            int64_t nTenths = 0;
            const QRegularExpression part(QStringLiteral("\\((\\d+)[.,](\\d)\\)"));
            for (const QRegularExpressionMatch& m : part.globalMatch(text)) {
                nTenths += m.captured(1).toLongLong() * 10 + m.captured(2).toLongLong();
            }
            const QRegularExpressionMatch total =
                QRegularExpression(QStringLiteral(": (\\d+)[.,](\\d) kbit/s")).match(text);
            ASSERT_TRUE(total.hasMatch()) << text;
            EXPECT_EQ(nTenths, total.captured(1).toLongLong() * 10 + total.captured(2).toLongLong())
                << text;
            EXPECT_TRUE(text.contains(mark)) << text;
        }
    }
}

// One rounding for a budget's percentage, and the fullest budget named, whatever shows it.
TEST(SiteResultViews, OnePercentageAndOneWordingPerBudget) {
    const struct {
        int32_t nUsed;
        int32_t nAllowed;
        int32_t nPercent;
    } cases[] = {{7, 8, 88},      {1, 3, 33}, {2, 3, 67}, {199, 200, 99}, {200, 200, 100},
                 {201, 200, 101}, {0, 0, 0},  {1, 0, -1}, {24, 8, 300}};
    for (const auto& c : cases) {
        const CBudget budget{ELimit::TrunkChannels, c.nUsed, c.nAllowed};
        EXPECT_EQ(PercentOf(budget), c.nPercent) << c.nUsed << " of " << c.nAllowed;
        if (c.nPercent >= 0) {
            EXPECT_EQ(Verdict::Fullest(budget, Labels::kEnglish),
                      QStringLiteral("trunk channels %1 %").arg(c.nPercent));
            EXPECT_EQ(Verdict::Fullest(budget, Labels::kSpanish),
                      QStringLiteral("canales troncales %1 %").arg(c.nPercent));
        }
    }

    // A site whose fullest budget is 7 trunk calls of a model's 8 channels: 88 % on the project
    // page, the spreadsheet's figure and the summary's budget line alike.
    int32_t nProduct = -1;
    for (int32_t p = 0; p < kProductCount && nProduct < 0; ++p) {
        CMix mix;
        mix.nIpPhones = 8;
        mix.nTrunkCalls = 7;
        for (const CBudget& b : BudgetsOf(mix, p, 0, 0)) {
            if (b.limit == ELimit::TrunkChannels && b.nAllowed == 8) {
                nProduct = p;
            }
        }
    }
    ASSERT_GE(nProduct, 0) << "a model with 8 trunk channels";
    CSizingRequest request;
    request.strSite = "Arequipa";
    request.requirement.nIpPhones = 8;
    request.requirement.nTrunkCalls = 7;
    request.chosen = CConfiguration{nProduct, 0, 0, 0, 0};
    const CSiteResult site = SizeSite(request, nullptr);
    const CSiteBill bill = SiteBillOf(site, CSiteRole{});
    ASSERT_TRUE(bill.bFullest);
    EXPECT_EQ(bill.fullest.limit, ELimit::TrunkChannels);
    EXPECT_EQ(bill.nFullestPercent, 88);
    EXPECT_EQ(ProjectRow(bill, false, Labels::kEnglish).cells.last(),
              QStringLiteral("trunk channels 88 %"));
    const CCapacityModel model = FreshModel();
    const CSummaryContent summary = SummaryContent({model, Labels::kEnglish, &site});
    bool bFound = false;
    for (const CBudgetLine& line : summary.budgets) {
        if (line.name.toLower() == Verdict::BudgetName(ELimit::TrunkChannels, Labels::kEnglish)) {
            bFound = true;
            EXPECT_TRUE(line.figures.contains(QStringLiteral("(88 %)"))) << line.figures;
        }
    }
    EXPECT_TRUE(bFound);
}

// 5 IP phones, 1 analog phone and 7 WAN calls: no model carries them today, but at +10 % the
// phones round up to 6 and 2, enough for 8 calls, so a model carries the grown site. Every
// output names that model, names no "nearest" beside it and says why today misses.
TEST(SiteResultViews, ASiteCarriedOnlyAtItsMarginReadsTheSameEverywhere) {
    CSiteInput site;
    site.request.strSite = "Margin";
    site.request.requirement.nIpPhones = 5;
    site.request.requirement.nAnalogPhones = 1;
    site.request.requirement.nWanCalls = 7;
    CSiteLink link;
    link.dUplinkKbps = link.dDownlinkKbps = 2048.0;
    for (const bool bLink : {false, true}) {
        SCOPED_TRACE(bLink);
        site.request.link = bLink ? std::optional<CSiteLink>(link) : std::nullopt;
        const CSiteResult sized = SizeSiteInput(site, 10);
        ASSERT_LT(sized.e.nSmallestToday, 0);
        ASSERT_GE(sized.answer.nProduct, 0);
        EXPECT_EQ(sized.answer.nNearest, -1);
        EXPECT_EQ(sized.sold.nProduct, sized.answer.nProduct);
        const QString model = Verdict::ModelName(sized.answer.nProduct);

        const QJsonObject recommended = FirstSite(FitJson(site, 10))["recommended"].toObject();
        EXPECT_EQ(recommended["model"].toString(), model);
        EXPECT_TRUE(recommended["nearest"].isNull());
        for (const EFitFormat format : {EFitFormat::Csv, EFitFormat::SummaryCsv}) {
            std::string out;
            CFitWriter writer(format, 10);
            writer.Begin(out);
            writer.Site(out, site);
            writer.End(out);
            EXPECT_NE(out.find(model.toStdString()), std::string::npos);
        }
        for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
            for (const EFitText format : {EFitText::Text, EFitText::Summary}) {
                const QString text = QString::fromStdString(FitText(format, site, 10, language));
                EXPECT_TRUE(text.contains(model)) << text;
                EXPECT_FALSE(text.contains(QStringLiteral("  carries"))) << text;
                EXPECT_TRUE(text.contains(language == Labels::kEnglish
                                              ? QStringLiteral("Today no model carries it")
                                              : QStringLiteral("Hoy ningún modelo lo admite")))
                    << text;
            }
        }
        const CCapacityModel fresh = FreshModel();
        const CSummaryContent summary = SummaryContent({fresh, Labels::kEnglish, &sized});
        EXPECT_EQ(summary.verdict, SiteWords::Answer(sized, Labels::kEnglish));
        const CSiteBill bill = SiteBillOf(sized, CSiteRole{});
        EXPECT_TRUE(bill.bCarried);
        EXPECT_EQ(
            ProjectRow(bill, false, Labels::kEnglish).cells[ProjectContentTexts::kModelColumn],
            model);
    }
}
