#include "report/ReportWriter.h"

#include "report/ReportTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>

namespace {

QString NoPages(ELanguage language) {
    return QString::fromUtf8(ReportTexts::kNoPages.In(language));
}

// Why writing failed, in words. Behind QPdfWriter, Qt 6.4's file device keeps the kind of a
// failed write but sometimes loses its words ("Unknown error", seen on a full disk).
QString WriteError(const QSaveFile& file) {
    const int nErrno = errno;
    if (file.errorString() != QFile().errorString()) {
        return file.errorString();
    }
    if (file.error() == QFileDevice::ResourceError) {
        return qt_error_string(ENOSPC);
    }
    if (nErrno == ENOSPC || nErrno == EFBIG || nErrno == EDQUOT || nErrno == EIO) {
        return qt_error_string(nErrno);
    }
    return QStringLiteral("the file could not be written");
}

} // namespace

// Destroyed in reverse: the painter ends, then the writer, then the file (cancelled unless
// committed).
struct CReportPdf::CState {
    explicit CState(const QString& path) : file(path) {}
    QSaveFile file;
    std::unique_ptr<QPdfWriter> pWriter;
    QPainter painter;
};

CReportPdf::CReportPdf(QString path, const QPageSize& pageSize)
    : m_path(std::move(path)), m_pageSize(pageSize) {}

CReportPdf::~CReportPdf() {
    if (m_pState != nullptr) {
        if (m_pState->painter.isActive()) {
            m_pState->painter.end();
        }
        m_pState->file.cancelWriting();
    }
}

bool CReportPdf::Fail(const QString& why) {
    if (m_error.isEmpty()) {
        m_error = why;
    }
    if (m_pState != nullptr) {
        m_pState->file.cancelWriting();
    }
    return false;
}

bool CReportSheets::Add(const CReportPage& page) {
    QSizeF area;
    QPainter* pPainter = NewSheet(page.language, &area);
    if (pPainter == nullptr) {
        return false;
    }
    PaintReportPage(*pPainter, area, page, Pages());
    return true;
}

QPainter* CReportPdf::NewSheet(ELanguage language, QSizeF* pArea) {
    if (!m_error.isEmpty()) {
        return nullptr;
    }
    if (m_pState == nullptr) {
        // Fonts need the GUI application; without one Qt aborts in the font database.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
            Fail(QStringLiteral("a PDF needs a QGuiApplication (the offscreen platform will do)"));
            return nullptr;
        }
        m_language = language;
        m_pState = std::make_unique<CState>(m_path);
        if (!m_pState->file.open(QIODevice::WriteOnly)) {
            Fail(WriteError(m_pState->file));
            return nullptr;
        }
        m_pState->pWriter = std::make_unique<QPdfWriter>(&m_pState->file);
        QPdfWriter& writer = *m_pState->pWriter;
        writer.setCreator(QCoreApplication::applicationName());
        writer.setTitle(QString::fromUtf8(ReportTexts::kReportTitle.In(language)));
        writer.setPageLayout(ReportPageLayout(m_pageSize));
        // As a printer set to high resolution prints to a file: the same page, word for word
        // in the same places.
        writer.setResolution(1200);
        if (!m_pState->painter.begin(&writer)) {
            Fail(WriteError(m_pState->file));
            return nullptr;
        }
    } else {
        // The writer does not look at what its writes return; the file keeps the first error
        // (a full disk, say), and drawing more pages into it would be wasted.
        if (m_pState->file.error() != QFileDevice::NoError || !m_pState->pWriter->newPage()) {
            Fail(WriteError(m_pState->file));
            return nullptr;
        }
    }
    ++m_nPages;
    *pArea = QSizeF(m_pState->pWriter->width(), m_pState->pWriter->height());
    return &m_pState->painter;
}

bool CReportPdf::Add(const CReportPage& page) {
    if (!CReportSheets::Add(page)) {
        return false;
    }
    if (m_pState->file.error() != QFileDevice::NoError) {
        return Fail(WriteError(m_pState->file));
    }
    return true;
}

bool CReportPdf::Commit(QString* pError) {
    auto fail = [&](const QString& why) {
        Fail(why);
        if (pError != nullptr) {
            *pError = m_error;
        }
        return false;
    };
    if (!m_error.isEmpty()) {
        return fail(m_error);
    }
    if (m_pState == nullptr) {
        return fail(NoPages(m_language));
    }
    m_pState->painter.end();
    m_pState->pWriter.reset();
    if (m_pState->file.error() != QFileDevice::NoError) {
        return fail(WriteError(m_pState->file));
    }
    if (!m_pState->file.commit()) {
        return fail(WriteError(m_pState->file));
    }
    m_pState.reset();
    return true;
}

bool WriteReportPdf(const QString& path, const std::vector<CReportPage>& pages, QString* pError,
                    const QPageSize& pageSize) {
    CReportPdf pdf(path, pageSize);
    for (const CReportPage& page : pages) {
        if (!pdf.Add(page)) {
            break;
        }
    }
    return pdf.Commit(pError);
}
