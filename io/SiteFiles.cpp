#include "io/SiteFiles.h"

#include "io/FileName.h"
#include "io/InputFile.h"
#include "io/SiteCsv.h"
#include "io/SizingFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

// Told by the first bytes, however a pipe hands them over: peeked until a byte order mark
// is whole and the first character that is not blank has come (or the input ends).
bool IsSizingFile(QFile& f) {
    constexpr qsizetype kMostBlanks = 64 * 1024;
    const QByteArray bom("\xEF\xBB\xBF");
    qsizetype nHad = -1;
    for (qsizetype nWanted = 4096;;) {
        const QByteArray head = f.peek(nWanted);
        if (head.size() < bom.size() && bom.startsWith(head) && head.size() > nHad) {
            nHad = head.size();
            continue; // a mark cut short (or nothing yet): its rest is on its way
        }
        for (qsizetype i = head.startsWith(bom) ? bom.size() : 0; i < head.size(); ++i) {
            const char c = head[i];
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
                return c == '{';
            }
        }
        // Only blanks so far: more, unless the input has ended or is blank beyond reason.
        if (head.size() <= nHad || head.size() >= kMostBlanks) {
            return false;
        }
        nHad = head.size();
        nWanted = std::max<qsizetype>(nWanted, head.size() + 4096);
    }
}

} // namespace

bool ReadSites(const QString& strPath, const std::function<void(const CSiteInput&)>& onSite,
               const std::function<void(const CReadProblem&)>& onProblem) {
    CReadProblem problem;
    const bool bStdin = strPath == QLatin1String("-");
    QFile f;
    if (bStdin) {
        if (!f.open(stdin, QIODevice::ReadOnly)) {
            onProblem(CReadProblem{
                EProblem::CannotOpen, strPath, {}, {}, f.errorString(), 0, 0, 0, false});
            return false;
        }
    } else if (!OpenInput(strPath, EInputKinds::AlsoStreams, &f, &problem)) {
        // Pipes are a normal input here ("<(command)" gives /dev/fd/N).
        onProblem(problem);
        return false;
    }

    if (IsSizingFile(f)) {
        // From the open file: a pipe gives its bytes once.
        CSizingFile file;
        QByteArray bytes;
        if (!ReadAtMost(f, strPath, kSizingFileMaxBytes, &bytes, &problem) ||
            !ParseSizingFile(bytes, strPath, &file, &problem)) {
            onProblem(problem);
            return false;
        }
        CSiteInput site;
        site.request = file.request;
        site.bHasMargin = true;
        site.nLanguage = file.nLanguage;
        site.saved = file;
        if (site.request.strSite.empty()) {
            // A name's bytes that are not UTF-8 as "\xNN", not as "?".
            site.request.strSite = FileName::Shown(QFileInfo(strPath).fileName()).toStdString();
        }
        onSite(site);
        return true;
    }

    CSiteCsvReader reader(f, strPath);
    if (!reader.ReadHeader(&problem)) {
        onProblem(problem);
        return false;
    }
    bool bAllRead = true;
    CSiteInput site;
    for (;;) {
        switch (reader.Next(&site, &problem)) {
        case CSiteCsvReader::ERow::Site:
            onSite(site);
            continue;
        case CSiteCsvReader::ERow::Bad:
            onProblem(problem);
            bAllRead = false;
            continue;
        case CSiteCsvReader::ERow::Stop:
            onProblem(problem);
            return false;
        case CSiteCsvReader::ERow::End:
            return bAllRead;
        }
    }
}
