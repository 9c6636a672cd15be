// A project file's alternatives: each a name and its own sites, the one shown holding the
// project's; kept whole, and every bad entry named at its place.
#include "IoTestSupport.h"

#include "io/ProjectFile.h"
#include "io/SiteFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Builds one project site from a sizing with a fixed product and key, the given IP phone count and
// margin, and the default role.
CProjectFileSite Site(const std::string& strName, int32_t nIpPhones, int32_t nMargin) {
    CSizingFile file;
    file.nProduct = 4;
    file.nIpPhonesKey = 32;
    file.mix.nIpPhones = nIpPhones;
    file.request.strSite = strName;
    file.request.requirement.nIpPhones = nIpPhones;
    file.request.nMarginPercent = nMargin;
    return {file, {}};
}

// Two project sites with margin 34, and three alternatives. Today has its own sites with margin 0.
// The second has none and so holds the project's sites. The third's name carries quotes and a
// newline to exercise escaping. The shown index 1 is the alternative without sites, and
// alternative 2 is marked sold.
CProjectFile WithAlternatives() {
    CProjectFile project;
    project.info.strCustomer = "ACME";
    project.sites = {Site("HQ", 30, 34), Site("North", 10, 34)};
    project.alternatives = {{"Today", {Site("HQ", 30, 0), Site("North", 12, 0)}},
                            {"+3 years at 10 % a year", {}},
                            {"G.729 \"branches\"\n", {Site("HQ", 30, 0)}}};
    project.nShownAlternative = 1;
    project.nSoldAlternative = 2;
    return project;
}

// Parses bytes that must fail and returns the problem. A parse that succeeds counts as a failure
// of the calling test.
CReadProblem ProblemOf(const QByteArray& bytes) {
    CProjectFile project;
    CReadProblem problem;
    EXPECT_FALSE(ParseProjectFile(bytes, QStringLiteral("p.json"), &project, &problem));
    return problem;
}

} // namespace

TEST(ProjectAlternativesFile, RoundTripAndOlderFiles) {
    const CProjectFile project = WithAlternatives();
    // A sizing file cannot hold alternatives, so the project form is written.
    EXPECT_FALSE(WrittenAsSizingFile(project));
    const QByteArray bytes = ProjectFileJson(project);
    CProjectFile back;
    CReadProblem problem;
    ASSERT_TRUE(ParseProjectFile(bytes, QStringLiteral("p.json"), &back, &problem))
        << ProblemText(problem, Labels::kEnglish).toStdString();
    EXPECT_EQ(back, project);

    // The command line's reader hands on the sites of the alternative shown.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.orvane.json"));
    QString error;
    ASSERT_TRUE(WriteProjectFile(path, project, &error)) << error.toStdString();
    std::vector<int32_t> margins;
    const CInputScan scan = ScanInput(path);
    // Margins of 34 show that the sites handed on are the project's, held by the shown
    // alternative, not Today's with margin 0.
    EXPECT_TRUE(ReadSites(
        path, [&](const CSiteInput& site) { margins.push_back(site.request.nMarginPercent); },
        [](const CReadProblem& p) {
            ADD_FAILURE() << ProblemText(p, Labels::kEnglish).toStdString();
        },
        &scan));
    EXPECT_EQ(margins, (std::vector<int32_t>{34, 34}));

    // Without its alternatives the file is the project it shows, as before them.
    CProjectFile plain = project;
    plain.alternatives.clear();
    plain.nShownAlternative = 0;
    // -1 marks that no alternative is sold. With no alternatives the writer leaves the key out,
    // and the file reads back equal.
    plain.nSoldAlternative = -1;
    ASSERT_TRUE(ParseProjectFile(ProjectFileJson(plain), {}, &back, &problem));
    EXPECT_EQ(back, plain);
    EXPECT_FALSE(ProjectFileJson(plain).contains("alternatives"));
}

TEST(ProjectAlternativesFile, BadEntriesAreNamed) {
    const QByteArray good = ProjectFileJson(WithAlternatives());
    struct CRow {
        const char* from;
        const char* to;
        EProblem kind;
        const char* field;
    };
    // Each row edits the written JSON at the first occurrence of from. Adding sold to Today makes
    // two sold alternatives, and the problem is reported at index 2, the one the file already
    // marks. That marker is then the only "sold": true, so the second row can replace it with a
    // number. "ip_phones": 12 appears only at Today's North site.
    for (const CRow& r : {
             CRow{"{\"name\": \"Today\"", "{\"name\": \"Today\", \"sold\": true",
                  EProblem::UnknownValue, "alternatives[2].sold"},
             {"\"sold\": true", "\"sold\": 1", EProblem::WrongType, "alternatives[2].sold"},
             {"{\"name\": \"Today\"", "{\"name\": 7", EProblem::WrongType, "alternatives[0].name"},
             {"{\"name\": \"Today\"", "{\"nombre\": \"Today\"", EProblem::UnknownField,
              "alternatives[0].nombre"},
             {"\"ip_phones\": 12", "\"ip_phones\": -12", EProblem::OutOfRange,
              "alternatives[0].sites[1].sizing.choices.ip_phones"},
         }) {
        SCOPED_TRACE(r.to);
        QByteArray bytes = good;
        const qsizetype at = bytes.indexOf(r.from);
        ASSERT_GE(at, 0);
        bytes.replace(at, qsizetype(qstrlen(r.from)), r.to);
        const CReadProblem problem = ProblemOf(bytes);
        EXPECT_EQ(problem.kind, r.kind);
        EXPECT_EQ(problem.strField, QLatin1String(r.field));
        // Each problem carries a line of the file as well as a field path.
        EXPECT_GT(problem.nLine, 0);
    }
    // Two alternatives without sites of their own: only one holds the project's.
    QJsonObject root = QJsonDocument::fromJson(good).object();
    QJsonArray alternatives = root.value(QLatin1String("alternatives")).toArray();
    QJsonObject today = alternatives.at(0).toObject();
    today.remove(QLatin1String("sites"));
    alternatives.replace(0, today);
    root.insert(QLatin1String("alternatives"), alternatives);
    // Without Today's sites, two alternatives lack sites of their own. The reader reports the
    // second one it meets, at index 1.
    const CReadProblem twoShown = ProblemOf(QJsonDocument(root).toJson());
    EXPECT_EQ(twoShown.kind, EProblem::Missing);
    EXPECT_EQ(twoShown.strField, QStringLiteral("alternatives[1].sites"));
    // Every alternative with sites of its own leaves none to be the project's.
    QByteArray bytes = good;
    // The writer writes the siteless alternative as its name alone, so this exact text exists.
    // Giving it an empty array leaves every alternative with sites of its own.
    bytes.replace("{\"name\": \"+3 years at 10 % a year\"}",
                  "{\"name\": \"+3 years at 10 % a year\", \"sites\": []}");
    EXPECT_EQ(ProblemOf(bytes).kind, EProblem::WrongType);
}
