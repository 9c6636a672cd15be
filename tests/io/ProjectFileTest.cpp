/*
 * Checks that projects are written and read as the file format promises: a one-site project is
 * written byte for byte as a sizing file, while a hub, a breakout share or project notes need the
 * project form, which round-trips unchanged. Reading from disk takes two calls in order: ScanInput
 * first looks over the whole file (whether it is a project, its hub and the hub's uplink calls),
 * and ReadSites, given that scan, hands each site to one callback and each problem to another.
 * Parse failures are checked for their kind, field path, line and English and Spanish text. The
 * CSV form of sites is checked for hub, branch and breakout share.
 */
#include "IoTestSupport.h"

#include "io/ProjectFile.h"
#include "io/SiteFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A sizing whose Spanish language, two-line notes and three WAN calls must all survive the
// project's writer and reader.
CSizingFile Site(const std::string& strName, int32_t nIpPhones) {
    CSizingFile file;
    file.nProduct = 4;
    file.nIpPhonesKey = 32;
    file.mix.nIpPhones = nIpPhones;
    file.language = Labels::kSpanish;
    file.request.strSite = strName;
    file.request.requirement.nIpPhones = nIpPhones;
    file.request.requirement.nWanCalls = 3;
    file.request.strNotes = "line one\nline two";
    return file;
}

// A one-site project says nothing a sizing file cannot: it is written as one, byte for byte,
// and today's reader reads it as it was.
TEST(ProjectFile, OneSiteIsWrittenAsASizingFile) {
    CSizingFile site = Site("Office", 40);
    site.request.strCustomer = "ACME";
    const CProjectFile project = ProjectOfSizingFile(site);
    EXPECT_EQ(project.info.strCustomer, "ACME");
    ASSERT_TRUE(WrittenAsSizingFile(project));
    const QByteArray bytes = ProjectFileJson(project);
    // Byte equality means a reader of sizing files alone opens this project unchanged, as the two
    // reads below confirm.
    EXPECT_EQ(bytes, SizingFileJson(site));
    CSizingFile back;
    CReadProblem problem;
    ASSERT_TRUE(ParseSizingFile(bytes, QStringLiteral("one.orvane.json"), &back, &problem))
        << ProblemText(problem, Labels::kEnglish).toStdString();
    EXPECT_EQ(back, site);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.orvane.json"));
    QString error;
    ASSERT_TRUE(WriteProjectFile(path, project, &error)) << error.toStdString();
    ASSERT_TRUE(ReadSizingFile(path, &back, &problem));
    EXPECT_EQ(back, site);

    // A hub, a breakout share or project notes need the project's version.
    for (const auto& change : {+[](CProjectFile& p) { p.sites[0].role.eRole = ESiteRole::Hub; },
                               +[](CProjectFile& p) { p.sites[0].role.dBreakoutShare = 0.5; },
                               +[](CProjectFile& p) { p.info.strNotes = "two offices"; }}) {
        CProjectFile changed = project;
        change(changed);
        EXPECT_FALSE(WrittenAsSizingFile(changed));
        EXPECT_TRUE(ProjectFileJson(changed).contains("\"version\": " +
                                                      QByteArray::number(kProjectFormatVersion)));
    }
}

// A hub and two branches: one branch has a breakout share of 0.25, and the third site has no name,
// so the reader must supply one.
CProjectFile ThreeSites() {
    CProjectFile project;
    project.info = {"ACME", "Ana", "Q-17", "Head office and two branches"};
    project.sites.push_back({Site("HQ", 120), {ESiteRole::Hub, 0.0}});
    project.sites.push_back({Site("North", 20), {ESiteRole::Branch, 0.25}});
    project.sites.push_back({Site("", 10), {ESiteRole::Branch, 0.0}});
    return project;
}

TEST(ProjectFile, ProjectRoundTripsAndItsSitesAreHandedOn) {
    const CProjectFile project = ThreeSites();
    const QByteArray bytes = ProjectFileJson(project);
    CProjectFile back;
    CReadProblem problem;
    ASSERT_TRUE(ParseProjectFile(bytes, QStringLiteral("p.orvane.json"), &back, &problem))
        << ProblemText(problem, Labels::kEnglish).toStdString();
    EXPECT_EQ(back, project);
    // Never read as one site: programs from before projects (version 4) call it newer, and
    // the sizing file's reader names the project as no field of a sizing.
    EXPECT_TRUE(bytes.contains("\"version\": 5"));
    CSizingFile file;
    EXPECT_FALSE(ParseSizingFile(bytes, QStringLiteral("p.orvane.json"), &file, &problem));
    EXPECT_EQ(problem.kind, EProblem::UnknownField);
    EXPECT_EQ(problem.strField, QStringLiteral("project"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.orvane.json"));
    QString error;
    ASSERT_TRUE(WriteProjectFile(path, project, &error)) << error.toStdString();
    // The scan must come before ReadSites. It finds the project and its hub, and ReadSites is then
    // given that scan.
    const CInputScan scan = ScanInput(path);
    EXPECT_TRUE(scan.bProject);
    EXPECT_EQ(scan.strHub, "HQ");
    // Site gives each branch 3 WAN calls, so the hub's uplink is 3 + 3 = 6.
    EXPECT_EQ(scan.hub.nUplinkCalls, 6); // the branches' typed WAN calls, as they are
    std::vector<CSiteInput> sites;
    ASSERT_TRUE(ReadSites(
        path, [&](const CSiteInput& site) { sites.push_back(site); },
        [](const CReadProblem& p) {
            ADD_FAILURE() << ProblemText(p, Labels::kEnglish).toStdString();
        },
        &scan));
    ASSERT_EQ(sites.size(), 3u);
    // Only the hub's site carries hub data. The branches are marked as part of the project and
    // keep their share.
    EXPECT_TRUE(sites[0].hub.has_value());
    EXPECT_FALSE(sites[1].hub.has_value());
    EXPECT_TRUE(sites[1].bInProject);
    EXPECT_EQ(sites[1].role.dBreakoutShare, 0.25);
    // An unnamed site is named after the file and its 1-based place in the project.
    EXPECT_EQ(sites[2].request.strSite, "p.orvane.json:3");
    EXPECT_TRUE(sites[2].saved.has_value());
}

// Every bad field is one problem naming the site and the field, at its line in the project.
TEST(ProjectFile, ProblemsNameTheSiteAndField) {
    const QByteArray good = ProjectFileJson(ThreeSites());
    struct Row {
        const char* what;
        QByteArray from;
        QByteArray to;
        EProblem kind;
        const char* field;
    };
    const Row rows[] = {
        {"a second hub", "\"role\": \"branch\", \"breakout_share\": 0.25",
         "\"role\": \"hub\", \"breakout_share\": 0", EProblem::SecondHub, "sites[1].role"},
        {"a hub breaking out", "\"role\": \"hub\", \"breakout_share\": 0",
         "\"role\": \"hub\", \"breakout_share\": 0.5", EProblem::BreakoutOnHub,
         "sites[0].breakout_share"},
        {"a share beyond 1", "\"breakout_share\": 0.25", "\"breakout_share\": 1.5",
         EProblem::OutOfRange, "sites[1].breakout_share"},
        {"an unknown role", "\"role\": \"branch\", \"breakout_share\": 0.25",
         "\"role\": \"spoke\", \"breakout_share\": 0.25", EProblem::UnknownValue, "sites[1].role"},
        {"a bad field inside a site", "\"ip_phones\": 20", "\"ip_phones\": -20",
         EProblem::OutOfRange, "sites[1].sizing.choices.ip_phones"},
        {"an unknown project field", "\"reference\"", "\"referencia\"", EProblem::UnknownField,
         "project.referencia"},
    };
    // Each row replaces the first occurrence of from in the written JSON and expects exactly one
    // problem. Turning North into a hub gives a second hub, and giving the hub a share gives a
    // breakout on the hub.
    for (const Row& r : rows) {
        QByteArray bytes = good;
        const qsizetype at = bytes.indexOf(r.from);
        ASSERT_GE(at, 0) << r.what;
        bytes.replace(at, r.from.size(), r.to);
        CProjectFile project;
        CReadProblem problem;
        ASSERT_FALSE(ParseProjectFile(bytes, QStringLiteral("p.orvane.json"), &project, &problem))
            << r.what;
        EXPECT_EQ(problem.kind, r.kind) << r.what;
        EXPECT_EQ(problem.strField, QLatin1String(r.field)) << r.what;
        // The line of the changed text (the site's field may lie a line or two below it).
        const int64_t nLine = bytes.left(at).count('\n') + 1;
        EXPECT_GE(problem.nLine, nLine) << r.what;
        EXPECT_LE(problem.nLine, nLine + 30) << r.what;
        // The reported line must hold the start of the new text, except for OutOfRange, whose line
        // is only held to the range checked above.
        EXPECT_EQ(bytes.split('\n')[problem.nLine - 1].contains(r.to.left(8)) ||
                      problem.kind == EProblem::OutOfRange,
                  true)
            << r.what << ": line " << problem.nLine;
    }
}

// A file or a site's sizing this program does not read says which, the version it found and
// the version it reads.
TEST(ProjectFile, VersionAndFormatMessagesNameTheFileOrSite) {
    // Builds a version 5 project with one hub whose sizing is the given JSON text, so each row
    // tests how a site's nested sizing is read.
    const auto site = [](const char* sizing) {
        return QByteArray(R"({"format": "orvane-calc-sizing", "version": 5, "sites": [)"
                          R"({"role": "hub", "sizing": )") +
               sizing + "}]}";
    };
    const struct {
        QByteArray bytes;
        const char* english;
        const char* spanish;
    } rows[] = {
        {R"({"format": "orvane-calc-sizing", "version": 8, "sites": []})",
         "p.json:1:45: was written by a newer Orvane_Calc (file version 8; this one reads version "
         "7)",
         "p.json:1:45: lo escribió un Orvane_Calc más reciente (versión de archivo 8; este lee la "
         "versión 7)"},
        {site(R"({"format": "other", "version": 1})"),
         "p.json:1:95: site \"sites[0]\": its sizing is not an Orvane_Calc sizing (\"format\" is "
         "\"other\")",
         "p.json:1:95: sitio \"sites[0]\": su dimensionamiento no es de Orvane_Calc (\"format\" es "
         "\"other\")"},
        {site(R"({"format": "orvane-calc-sizing", "version": 7})"),
         "p.json:1:128: site \"sites[0]\": its sizing was written by a newer Orvane_Calc (version "
         "7; "
         "this one reads version 6)",
         "p.json:1:128: sitio \"sites[0]\": su dimensionamiento lo escribió un Orvane_Calc más "
         "reciente (versión 7; este lee la versión 6)"},
        {site(R"({"format": "orvane-calc-sizing", "version": 5, "sites": []})"),
         "p.json:1:140: site \"sites[0]\": its sizing is a whole project; a project's site is "
         "one sizing (open that project on its own)",
         "p.json:1:140: sitio \"sites[0]\": su dimensionamiento es un proyecto entero; el sitio de "
         "un proyecto es un solo dimensionamiento (abra ese proyecto por separado)"},
    };
    for (const auto& r : rows) {
        CProjectFile project;
        CReadProblem problem;
        ASSERT_FALSE(ParseProjectFile(r.bytes, QStringLiteral("p.json"), &project, &problem))
            << r.bytes.toStdString();
        EXPECT_EQ(ProblemText(problem, Labels::kEnglish).toStdString(), r.english);
        EXPECT_EQ(ProblemText(problem, Labels::kSpanish).toStdString(), r.spanish);
    }
}

// A hub whose trunk with the branches' breakout needs more calls than the program sizes is
// told and not sized, as any site beyond that is; its branches still are.
TEST(SiteCsv, AHubBeyondTheCallsTheProgramSizesIsTold) {
    // Each branch breaks out all 9999 of its WAN calls, so the hub's trunk needs 9999 + 9999 =
    // 19998, more than the 9999 the program sizes. The hub is reported without a line and is not
    // sized, both branches are sized, and ReadSites returns false.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hub.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("site,ip_phones,wan_calls,role,breakout_share\n"
            "HQ,10,,hub,\n"
            "B1,10,9999,branch,1\n"
            "B2,10,9999,branch,1\n");
    f.close();
    const CInputScan scan = ScanInput(path);
    std::vector<std::string> sized;
    std::vector<QString> told;
    EXPECT_FALSE(ReadSites(
        path, [&](const CSiteInput& site) { sized.push_back(site.request.strSite); },
        [&](const CReadProblem& p) { told.push_back(ProblemText(p, Labels::kEnglish)); }, &scan));
    EXPECT_EQ(sized, (std::vector<std::string>{"B1", "B2"}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], QStringLiteral("%1: column \"trunk_calls\": the traffic needs 19998 calls, "
                                      "beyond the 9999 the program sizes")
                           .arg(path));
}

// A CSV with a hub is one project; with a role column but no hub its sites stay independent.
TEST(SiteCsv, RoleAndBreakoutShare) {
    const CCsvResult r = ReadCsvText("site,wan_calls,role,breakout_share\n"
                                     "HQ,0,HUB,\n"
                                     "North,4,,0.3\n"
                                     "South,4,branch,\n"
                                     "Two,1,hub,\n"
                                     "Three,1,spoke,\n"
                                     "Four,1,,1.2\n"
                                     "Five,1,hub,0.1\n");
    ASSERT_EQ(r.sites.size(), 3u);
    EXPECT_EQ(r.sites[0].role.eRole, ESiteRole::Hub);
    EXPECT_EQ(r.sites[1].role, (CSiteRole{ESiteRole::Branch, 0.3}));
    EXPECT_EQ(r.sites[2].role, CSiteRole{});
    ASSERT_EQ(r.problems.size(), 4u);
    EXPECT_EQ(r.problems[0], QStringLiteral("sites.csv:5:3: column \"role\": \"hub\" would make a "
                                            "second hub; the project's hub is \"HQ\""));
    EXPECT_EQ(r.problems[1], QStringLiteral("sites.csv:6:3: column \"role\": \"spoke\" is not one "
                                            "of hub, branch or empty"));
    EXPECT_EQ(r.problems[2],
              QStringLiteral("sites.csv:7:4: column \"breakout_share\": \"1.2\" is out of range "
                             "(0–1)"));
    // Only the start of the hub-with-share message is pinned.
    EXPECT_TRUE(
        r.problems[3].startsWith(QStringLiteral("sites.csv:8:4: column \"breakout_share\"")))
        << r.problems[3].toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no-hub.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A role column with only branches leaves the sites independent, so the scan does not treat
    // the file as a project.
    f.write("site,wan_calls,role,breakout_share\nNorth,4,,0.3\n");
    f.close();
    EXPECT_FALSE(ScanInput(path).bProject);
}

} // namespace
