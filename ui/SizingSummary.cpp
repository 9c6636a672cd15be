/*
 * Builds the sizing summary in two formats from one list of sections. Sections reads the model's
 * fixed figures and list picks into titled rows under the form's captions, and SizingSummary
 * writes those sections as indented plain text and as a two-column HTML table. When a comparison
 * table is passed, AddComparisonText and AddComparisonHtml append it after a heading: the text as
 * one block per model, the HTML as a full table. SummaryMimeData puts both texts onto a new
 * QMimeData.
 */
#include "ui/SizingSummary.h"

#include "ui/CompareRows.h"
#include "ui/CompareTexts.h"

#include <QMimeData>

#include <vector>

using namespace CompareTexts;

namespace {

// One label and value pair of a section.
struct CRow {
    QString label;
    QString value;
};

// A section with an empty title is written with no heading and, in the text, no indent.
struct CSection {
    QString title;
    std::vector<CRow> rows;
};

// The text in nLanguage, read as UTF-8.
QString Tr(const Text& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

// The form's captions are written for two-line boxes; the summary reads them on one line.
QString Caption(const std::map<int, QString>& labels, int id) {
    // An id with no caption gives an empty label; the row is still written.
    const auto it = labels.find(id);
    QString text = it != labels.end() ? it->second : QString();
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A list's current item, or that the model offers no such choice.
QString Chosen(const CChoiceList& list, int nLanguage) {
    // A disabled list reads as not offered rather than showing its current item.
    if (!list.IsEnabled()) {
        return Tr(kNotOffered, nLanguage);
    }
    return QString::fromStdString(list.GetText(list.GetCurSel()));
}

// The order built here is the order of both outputs. The index rows write a list's selected
// position as a number, not its text, so a mix list with its fourth entry picked prints "3"; key
// and memory rows use Chosen and print the entry's text.
std::vector<CSection> Sections(const CCapacityModel& m, const std::map<int, QString>& labels,
                               int nLanguage) {
    auto row = [&](int id, const QString& value) { return CRow{Caption(labels, id), value}; };
    auto number = [&](int id, int32_t n) { return row(id, QString::number(n)); };
    auto index = [&](int id, const CChoiceList& list) { return number(id, list.GetCurSel()); };
    return {
        // The model opens the summary on a line of its own, without a heading.
        {QString(), {row(1038, QString::fromStdString(m.m_strProduct))}},
        {Caption(labels, 1045),
         {number(1046, m.m_nG729Basic), row(1047, Chosen(m.m_listG729Key, nLanguage)),
          row(1048, Chosen(m.m_listIpPhonesKey, nLanguage)),
          row(1049, Chosen(m.m_listRecordingKey, nLanguage))}},
        {Caption(labels, 1050),
         {index(1051, m.m_listIpPhones), index(1052, m.m_listAnalogPhones), index(1053, m.m_listAa),
          index(1069, m.m_listVirtualExt)}},
        {Caption(labels, 1061),
         {index(1034, m.m_listWanCalls), index(1033, m.m_listTrunkCalls),
          index(1063, m.m_listFaxSessions), index(1062, m.m_listAaCalls),
          index(1064, m.m_listVmSessions), index(1065, m.m_listRecordingSessions)}},
        {Caption(labels, 1035),
         {number(1002, m.m_nTrunkPorts), number(1004, m.m_nFxsPorts),
          number(1043, m.m_nIpPhonesBasic), number(1044, m.m_nVirtualExtMax),
          number(1070, m.m_nAudioLineIn), number(1072, m.m_nAudioLineOut)}},
        {Caption(labels, 1058),
         {number(1020, m.m_nMaxCalls), number(1022, m.m_nMaxFaxSessions),
          number(1059, m.m_nMaxAaCalls), number(1060, m.m_nMaxVmSessions),
          number(1042, m.m_nMaxSubscriptions)}},
        {Caption(labels, 1054),
         {number(1055, m.m_nOnBoardMemoryMB), row(1056, Chosen(m.m_listExternalMemory, nLanguage)),
          number(1057, m.m_nAvgUserMemoryKB)}},
        {Caption(labels, 1066), {number(1027, m.m_nTrafficG729), number(1037, m.m_nTrafficG711)}},
    };
}

// Escapes &, <, > and quotes for HTML.
QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Each model gives its first cell as a line of its own, then every other non-empty cell under its
// column header, indented two spaces, with line breaks in a cell turned into "; ", so "A\nB" under
// "Lacks" prints "  Lacks: A; B".
void AddComparisonText(QString& text, const CCompareTable& table) {
    text += table.intro + QLatin1Char('\n') + table.verdict + QLatin1Char('\n');
    for (const QStringList& cells : table.rows) {
        text += QLatin1Char('\n') + cells.value(0) + QLatin1Char('\n');
        for (qsizetype i = 1; i < cells.size(); ++i) {
            if (cells[i].isEmpty()) {
                continue;
            }
            QString cell = cells[i];
            cell.replace(QLatin1Char('\n'), QStringLiteral("; "));
            text += QStringLiteral("  ") + table.headers.value(i) + QStringLiteral(": ") + cell +
                    QLatin1Char('\n');
        }
    }
}

// Every cell is written, empty ones too, so cells stay under their headers.
void AddComparisonHtml(QString& html, const CCompareTable& table) {
    html += QStringLiteral("<p>") + Escaped(table.intro) + QStringLiteral("<br>") +
            Escaped(table.verdict) + QStringLiteral("</p>\n");
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
    for (const QString& header : table.headers) {
        html += QStringLiteral("<th>") + Escaped(header) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>\n");
    for (const QStringList& cells : table.rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : cells) {
            // Escaping comes first so the inserted <br> tags are not escaped themselves.
            QString escaped = Escaped(cell);
            escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
            html += QStringLiteral("<td>") + escaped + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
}

} // namespace

// Both formats are built from the same sections, so they list the same rows in the same order.
CSizingSummary SizingSummary(const CCapacityModel& model, const std::map<int, QString>& labels,
                             int nLanguage, const CCompareTable* pComparison) {
    const QString title = Tr(kSummaryTitle, nLanguage);
    const std::vector<CSection> sections = Sections(model, labels, nLanguage);

    CSizingSummary summary;
    QString& text = summary.text;
    text = title + QLatin1Char('\n');
    for (const CSection& section : sections) {
        text += QLatin1Char('\n');
        if (!section.title.isEmpty()) {
            text += section.title + QLatin1Char('\n');
        }
        // Rows of a titled section are indented two spaces; the untitled model line is not.
        const QString indent = section.title.isEmpty() ? QString() : QStringLiteral("  ");
        for (const CRow& row : section.rows) {
            text += indent + row.label + QStringLiteral(": ") + row.value + QLatin1Char('\n');
        }
    }

    QString& html = summary.html;
    // The charset is declared so non-ASCII captions paste correctly.
    html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n<p><b>") +
           Escaped(title) + QStringLiteral("</b></p>\n");
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
    html += QStringLiteral("<tr><th>") + Escaped(Tr(kItem, nLanguage)) +
            QStringLiteral("</th><th>") + Escaped(Tr(kValue, nLanguage)) +
            QStringLiteral("</th></tr>\n");
    for (const CSection& section : sections) {
        if (!section.title.isEmpty()) {
            // The section title spans both columns as a heading row.
            html += QStringLiteral("<tr><th colspan=\"2\" align=\"left\">") +
                    Escaped(section.title) + QStringLiteral("</th></tr>\n");
        }
        for (const CRow& row : section.rows) {
            html += QStringLiteral("<tr><td>") + Escaped(row.label) + QStringLiteral("</td><td>") +
                    Escaped(row.value) + QStringLiteral("</td></tr>\n");
        }
    }
    html += QStringLiteral("</table>\n");

    // The comparison goes after the main table in both formats, before the body is closed.
    if (pComparison != nullptr) {
        const QString heading = Tr(kSummaryComparison, nLanguage);
        text += QLatin1Char('\n') + heading + QLatin1Char('\n');
        AddComparisonText(text, *pComparison);
        html += QStringLiteral("<p><b>") + Escaped(heading) + QStringLiteral("</b></p>\n");
        AddComparisonHtml(html, *pComparison);
    }
    html += QStringLiteral("</body></html>\n");
    return summary;
}

// The QMimeData has no parent; the caller owns it, or the clipboard once it is passed to
// setMimeData.
QMimeData* SummaryMimeData(const CSizingSummary& summary) {
    auto* pData = new QMimeData;
    pData->setText(summary.text);
    pData->setHtml(summary.html);
    return pData;
}
