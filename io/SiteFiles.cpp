#include "io/SiteFiles.h"

#include "io/FileName.h"
#include "io/InputFile.h"
#include "io/ProjectFile.h"
#include "io/SiteCsv.h"
#include "io/SizingFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

namespace {

// Told by the first bytes, however a pipe hands them over: peeked until a byte order mark
// is whole and the first character that is not blank has come (or the input ends).
bool IsSizingFile(QIODevice& f) {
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

namespace {

// Opens the input as the readers take it; false with the problem otherwise.
bool OpenSites(const QString& strPath, QFile* pFile, CReadProblem* pProblem) {
    if (strPath == QLatin1String("-")) {
        if (!pFile->open(stdin, QIODevice::ReadOnly)) {
            *pProblem = CReadProblem{
                EProblem::CannotOpen, strPath, {}, {}, pFile->errorString(), 0, 0, 0, false};
            return false;
        }
        return true;
    }
    // Pipes are a normal input here ("<(command)" gives /dev/fd/N).
    return OpenInput(strPath, EInputKinds::AlsoStreams, pFile, pProblem);
}

// Every good row of a CSV: the branches pooled, the hub kept.
void ScanCsv(QIODevice& device, const QString& strPath, CInputScan* pScan) {
    CSiteCsvReader reader(device, strPath);
    CReadProblem problem;
    if (!reader.ReadHeader(&problem)) {
        return;
    }
    CHubPool pool;
    std::optional<CSizingRequest> hub;
    CSiteInput site;
    for (;;) {
        const CSiteCsvReader::ERow row = reader.Next(&site, &problem);
        if (row == CSiteCsvReader::ERow::End || row == CSiteCsvReader::ERow::Stop) {
            break;
        }
        if (row != CSiteCsvReader::ERow::Site) {
            continue;
        }
        if (site.role.eRole == ESiteRole::Hub) {
            hub = site.request;
        }
        AddToPool(pool, site.request, site.role);
    }
    if (hub) {
        pScan->bProject = true;
        pScan->strHub = hub->strSite;
        pScan->hub = pool.Figures(*hub);
    }
}

void ScanProject(const CProjectFile& project, const QString& strPath, CInputScan* pScan) {
    CHubPool pool;
    const CProjectFileSite* pHub = nullptr;
    for (const CProjectFileSite& site : project.sites) {
        if (site.role.eRole == ESiteRole::Hub) {
            pHub = &site;
        }
        AddToPool(pool, site.file.request, site.role);
    }
    if (pHub != nullptr) {
        pScan->bProject = true;
        pScan->info = project.info;
        pScan->strHub = pHub->file.request.strSite;
        if (pScan->strHub.empty()) {
            const auto n = static_cast<int64_t>(pHub - project.sites.data()) + 1;
            pScan->strHub =
                (FileName::Shown(QFileInfo(strPath).fileName()) + u':' + QString::number(n))
                    .toStdString();
        }
        pScan->hub = pool.Figures(pHub->file.request);
    }
}

} // namespace

CInputScan ScanInput(const QString& strPath) {
    CInputScan scan;
    auto file = std::make_shared<QFile>();
    CReadProblem problem;
    if (!OpenSites(strPath, file.get(), &problem)) {
        return scan;
    }
    const bool bOnce = file->isSequential();
    if (IsSizingFile(*file)) {
        QByteArray bytes;
        if (!ReadAtMost(*file, strPath, kProjectFileMaxBytes, &bytes, &problem)) {
            return scan; // told when read again
        }
        if (bOnce || strPath == QLatin1String("-")) {
            // Kept for the second reading: the document is held in memory anyway.
            auto buffer = std::make_shared<QBuffer>();
            buffer->setData(bytes);
            buffer->open(QIODevice::ReadOnly);
            scan.device = buffer;
        }
        auto project = std::make_shared<CProjectFile>();
        if (ParseProjectFile(bytes, strPath, project.get(), &problem)) {
            ScanProject(*project, strPath, &scan);
            scan.file = std::move(project);
        }
        return scan;
    }
    if (!bOnce) {
        ScanCsv(*file, strPath, &scan);
        // The standard input cannot be opened again: it is read again from this file.
        if (strPath == QLatin1String("-")) {
            scan.device = file;
        }
        return scan;
    }
    // A pipe: its header, peeked, says whether it can be a project; only then is it copied
    // aside to be read twice, else it is read once, as it comes.
    QByteArray head = file->peek(CSiteCsvReader::kMaxRecordBytes + 4);
    for (qsizetype nHad = -1; head.size() > nHad && !head.contains('\n') &&
                              head.size() <= CSiteCsvReader::kMaxRecordBytes;) {
        nHad = head.size();
        head = file->peek(CSiteCsvReader::kMaxRecordBytes + 4);
    }
    QBuffer headBuffer(&head);
    headBuffer.open(QIODevice::ReadOnly);
    CSiteCsvReader headReader(headBuffer, strPath);
    if (!headReader.ReadHeader(&problem) || !headReader.HasRoleColumn()) {
        scan.device = file;
        return scan;
    }
    auto spool = std::make_shared<QTemporaryFile>();
    if (!spool->open()) {
        scan.device = file; // read once, as independent sites
        return scan;
    }
    for (int64_t nCopied = 0; nCopied <= CSiteCsvReader::kMaxFileBytes;) {
        const QByteArray piece = file->read(1 << 20);
        if (piece.isEmpty()) {
            break;
        }
        if (spool->write(piece) != piece.size()) {
            scan.device.reset();
            return scan; // the rows read are gone: told as an input that cannot be read
        }
        nCopied += piece.size();
    }
    spool->seek(0);
    ScanCsv(*spool, strPath, &scan);
    scan.device = spool;
    return scan;
}

bool ReadSites(const QString& strPath, const std::function<void(const CSiteInput&)>& onSite,
               const std::function<void(const CReadProblem&)>& onProblem, const CInputScan* pScan) {
    CReadProblem problem;
    QFile file;
    QIODevice* pDevice = &file;
    if (pScan != nullptr && pScan->device) {
        pDevice = pScan->device.get();
        if (!pDevice->isSequential()) {
            pDevice->seek(0);
        }
    } else if (!OpenSites(strPath, &file, &problem)) {
        onProblem(problem);
        return false;
    }
    QIODevice& f = *pDevice;
    const bool bProject = pScan != nullptr && pScan->bProject;
    bool bAllRead = true;
    // False for a hub whose trunk is beyond what the program sizes: told, not handed on.
    auto inProject = [&](CSiteInput& site) {
        site.bInProject = bProject;
        if (bProject && site.role.eRole == ESiteRole::Hub) {
            if (HubTrunkBeyondRequirement(pScan->hub)) {
                CReadProblem beyond;
                beyond.kind = EProblem::TooManyCalls;
                beyond.strFile = strPath;
                beyond.bCsv = !IsSizingFile(f);
                beyond.strField = beyond.bCsv ? QStringLiteral("trunk_calls")
                                              : QStringLiteral("requirement.trunk_calls");
                beyond.strValue = QString::number(pScan->hub.nTrunkCalls);
                beyond.nLimit = kRequirementMax;
                onProblem(beyond);
                return false;
            }
            site.hub = pScan->hub;
        }
        return true;
    };

    if (IsSizingFile(f)) {
        // From the open file: a pipe gives its bytes once.
        CProjectFile project;
        QByteArray bytes;
        if (!ReadAtMost(f, strPath, kProjectFileMaxBytes, &bytes, &problem) ||
            !ParseProjectFile(bytes, strPath, &project, &problem)) {
            onProblem(problem);
            return false;
        }
        // A name's bytes that are not UTF-8 as "\xNN", not as "?".
        const QString shown = FileName::Shown(QFileInfo(strPath).fileName());
        const bool bOneSite = project.sites.size() == 1;
        for (size_t i = 0; i < project.sites.size(); ++i) {
            CProjectFileSite& saved = project.sites[i];
            CSiteInput site;
            site.request = saved.file.request;
            site.bHasMargin = true;
            site.language = saved.file.language;
            site.role = saved.role;
            if (site.request.strSite.empty()) {
                site.request.strSite =
                    (bOneSite ? shown : shown + u':' + QString::number(i + 1)).toStdString();
            }
            site.saved = std::move(saved.file);
            if (inProject(site)) {
                onSite(site);
            } else {
                bAllRead = false;
            }
        }
        return bAllRead;
    }

    CSiteCsvReader reader(f, strPath);
    if (!reader.ReadHeader(&problem)) {
        onProblem(problem);
        return false;
    }
    CSiteInput site;
    for (;;) {
        switch (reader.Next(&site, &problem)) {
        case CSiteCsvReader::ERow::Site:
            if (inProject(site)) {
                onSite(site);
            } else {
                bAllRead = false;
            }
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
