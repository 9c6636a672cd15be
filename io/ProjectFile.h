#pragma once

#include "io/LabelLanguage.h"

#include "io/InputFile.h"
#include "io/ReadProblem.h"
#include "io/SizingFile.h"
#include "model/KeptQuote.h"
#include "model/Project.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A project file: the sizing file's next version, a customer's sites in one document.
//   {"format": "orvane-calc-sizing", "version": kProjectFormatVersion,
//    "project": {"customer", "prepared_by", "reference", "notes"},      (each optional)
//    "sites": [{"role": "hub" | "branch", "breakout_share": 0.2,     (both optional)
//               "sizing": {a whole sizing file as SizingFile.h describes it}}, …],
//    "quote": {the prices and terms, io/ProjectQuoteFile.h}}                  (optional)
// Each site's "sizing" is read as a sizing file is, so every site holds what a sizing holds
// and its problems are named at their place ("sites[2].sizing.request.traffic.gos", with
// the line and column in the project file). Today's sizing files open as one-site projects,
// and a one-site project that says nothing a sizing file cannot (a branch without a breakout
// share, no project notes, no quote) is written as a sizing file, byte for byte, so that programs
// that read only sizing files still read it.

// The version that brought projects; a sizing file's newer fields take versions after it
// (a site's contact: 6), which each site's sizing says for itself. A project with a quote is
// written in the quote's version (7), one without in this one, so that a program older than
// the quote calls the file newer rather than dropping its prices.
inline constexpr int32_t kProjectFormatVersion = 5;
// A project of many sites is one document held in memory while it is read.
inline constexpr int64_t kProjectFileMaxBytes = int64_t{64} * 1024 * 1024;

struct CProjectFileSite {
    CSizingFile file;
    CSiteRole role;
    bool operator==(const CProjectFileSite&) const = default;
};

// One of a project's alternatives: a name and a whole copy of its sites.
struct CProjectFileAlternative {
    std::string strName;                 // UTF-8; empty: the first alternative's own word ("Today")
    std::vector<CProjectFileSite> sites; // empty for the one shown: its sites are the project's
    bool operator==(const CProjectFileAlternative&) const = default;
};

inline constexpr int32_t kAlternativeNameMaxChars = 80;

struct CProjectFile {
    CProjectInfo info;
    std::vector<CProjectFileSite> sites;
    // The alternatives (empty: one, the sites above). Written after "sites":
    //   "alternatives": [{"name": "Today", "sold": true}, {"name": "+3 years", "sites": […]}]
    // where the one entry without "sites" is the alternative shown, whose sites are the
    // project's, so that the project reads the same with its alternatives left out.
    std::vector<CProjectFileAlternative> alternatives;
    int32_t nShownAlternative = 0;
    int32_t nSoldAlternative = -1; // none chosen yet
    std::optional<CKeptQuote> quote;
    bool operator==(const CProjectFile&) const = default;
};

// A sizing file as a one-site project: the customer, prepared by and reference are the
// project's; the site a branch.
CProjectFile ProjectOfSizingFile(const CSizingFile& file);
// Whether the project is written as a sizing file (one branch without a breakout share, no
// project notes, no quote); it then holds the project's customer, prepared by and reference.
bool WrittenAsSizingFile(const CProjectFile& project);
QByteArray ProjectFileJson(const CProjectFile& project);

// A project file, or a sizing file as a one-site project. strFile names the file in problems.
bool ParseProjectFile(const QByteArray& bytes, const QString& strFile, CProjectFile* pOut,
                      CReadProblem* pProblem);
bool ReadProjectFile(const QString& strPath, CProjectFile* pOut, CReadProblem* pProblem,
                     EInputKinds kinds = EInputKinds::RegularFiles);
// Atomic, as WriteSizingFile; a project the reader would refuse is not written.
bool WriteProjectFile(const QString& strPath, const CProjectFile& project, QString* pError,
                      ELanguage language = Labels::kEnglish);
