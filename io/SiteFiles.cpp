#include "io/SiteFiles.h"

#include "io/InputFile.h"
#include "io/SiteCsv.h"
#include "io/SizingFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

bool IsSizingFile(QFile& f) {
    QByteArray head = f.peek(4096);
    if (head.startsWith("\xEF\xBB\xBF")) {
        head.remove(0, 3);
    }
    for (char c : head) {
        if (c == '{') {
            return true;
        }
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return false;
        }
    }
    return false;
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
            site.request.strSite = QFileInfo(strPath).fileName().toStdString();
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
