/*
 * Renders a sizing summary, and a project summary, both as plain text and as HTML, and packs the
 * pair into clipboard data. CustomerSummary builds the content once with SummaryContent, then
 * writes it through SummaryText and SummaryHtml. ProjectSummary writes the project's content the
 * same way and appends the shown site's already rendered summary, text after text and HTML body
 * after HTML body. The text form drops empty lines and pads its tables. The HTML form escapes
 * every text before adding tags.
 */
#include "core/CustomerSummary.h"

#include "core/ProjectContent.h"
#include "core/SummaryContent.h"

#include <QMimeData>

#include <algorithm>

namespace {

QString Escaped(const QString& text) {
    // Every text placed in the HTML passes through here, so characters such as < and & in names
    // stay text.
    return text.toHtmlEscaped();
}

void AddLine(QString& text, const QString& line) {
    // Empty parts leave no blank line, so a summary without some section shows no gap for it.
    if (!line.isEmpty()) {
        text += line + QLatin1Char('\n');
    }
}

// Columns padded to their widest cell: reads as a table in a fixed-width e-mail font and
// still as rows in any other.
template <class CRow>
void AddTextTable(QString& text, const QStringList& headers, const std::vector<CRow>& rows) {
    std::vector<qsizetype> widths;
    for (const QString& header : headers) {
        // Widths start at the headers' lengths and widen to each row's longest cell; cells beyond
        // the headers do not affect the widths.
        widths.push_back(header.size());
    }
    for (const CRow& row : rows) {
        for (qsizetype i = 0; i < row.cells.size() && i < qsizetype(widths.size()); ++i) {
            widths[size_t(i)] = std::max(widths[size_t(i)], row.cells[i].size());
        }
    }
    auto addRow = [&](const QStringList& cells) {
        QString line = QStringLiteral("  ");
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // Each cell but the last is padded to its column's width plus two spaces, and the last
            // is not padded. E.g. headers "Model", "Cost" and a row "X1", "100" give "  Model
            // Cost" and "  X1     100".
            line += i + 1 < cells.size() ? cells[i].leftJustified(widths[size_t(i)] + 2) : cells[i];
        }
        // Empty trailing cells would leave spaces at the line's end; these are cut off.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        text += line + QLatin1Char('\n');
    };
    addRow(headers);
    for (const CRow& row : rows) {
        addRow(row.cells);
    }
}

// The notes' own lines stay lines, indented under their caption so that none reads as a
// line of the summary.
void AddBlock(QString& text, const QString& block) {
    if (!block.isEmpty()) {
        // E.g. "a\nb" gives "a", then "  b", so each later line of the notes is indented.
        text +=
            QString(block).replace(QLatin1Char('\n'), QStringLiteral("\n  ")) + QLatin1Char('\n');
    }
}

QString SummaryText(const CSummaryContent& c) {
    QString text;
    AddLine(text, c.verdict);
    // A blank line sets the verdict apart from the rest, and it is written even when the verdict
    // is empty.
    text += QLatin1Char('\n');
    AddLine(text, c.title);
    for (const QString& line : c.who) {
        AddLine(text, line);
    }
    AddLine(text, c.site);
    AddBlock(text, c.notes);
    AddLine(text, c.requirement);
    AddLine(text, c.callSources);
    AddLine(text, c.recordsTrace);
    AddLine(text, c.traffic);
    AddLine(text, c.users);
    for (const QString& line : c.link) {
        AddLine(text, line);
    }
    AddLine(text, c.quoteTotal);

    // The budgets section is written only when there are budgets, while models and capacities
    // always get their titles.
    if (!c.budgets.empty()) {
        text += QLatin1Char('\n') + c.budgetsTitle + QLatin1Char('\n');
        for (const CBudgetLine& budget : c.budgets) {
            text += QStringLiteral("  ") + budget.name + QStringLiteral(": ") + budget.figures +
                    QLatin1Char('\n');
        }
    }

    text += QLatin1Char('\n') + c.modelsTitle + QLatin1Char('\n');
    AddTextTable(text, c.headers, c.models);

    text += QLatin1Char('\n') + c.capacitiesTitle + QLatin1Char('\n');
    for (const CCapacitySection& section : c.capacities) {
        text += section.title + QLatin1Char('\n');
        for (const CCapacityLine& line : section.lines) {
            text += QStringLiteral("  ") + line.label + QStringLiteral(": ") + line.value +
                    QLatin1Char('\n');
        }
    }
    text += QLatin1Char('\n');
    AddLine(text, c.footnote);
    AddLine(text, c.trafficUnits);
    return text;
}

QString Paragraph(const QStringList& lines) {
    QStringList escaped;
    for (const QString& line : lines) {
        if (!line.isEmpty()) {
            escaped << Escaped(line);
        }
    }
    // When all lines are empty, no paragraph is written at all.
    return escaped.isEmpty() ? QString()
                             : QStringLiteral("<p>") + escaped.join(QStringLiteral("<br>")) +
                                   QStringLiteral("</p>\n");
}

QString Heading(const QString& text) {
    return QStringLiteral("<p><b>") + Escaped(text) + QStringLiteral("</b></p>\n");
}

QString SummaryHtml(const CSummaryContent& c) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") +
                   Escaped(c.title) + QStringLiteral("</title></head><body>\n");
    html += Heading(c.verdict);
    html += Paragraph(QStringList{c.title} + c.who + QStringList{c.site});
    if (!c.notes.isEmpty()) {
        // The text is escaped before line breaks become <br>, so the tags themselves are not
        // escaped.
        html += QStringLiteral("<p>") +
                Escaped(c.notes).replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                QStringLiteral("</p>\n");
    }
    html +=
        Paragraph(QStringList{c.requirement, c.callSources, c.recordsTrace, c.traffic, c.users} +
                  c.link + QStringList{c.quoteTotal});

    if (!c.budgets.empty()) {
        html += Heading(c.budgetsTitle);
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n");
        for (const CBudgetLine& budget : c.budgets) {
            html += QStringLiteral("<tr><td>") + Escaped(budget.name) +
                    QStringLiteral("</td><td>") + Escaped(budget.figures) +
                    QStringLiteral("</td></tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }

    html += Heading(c.modelsTitle);
    html += QStringLiteral(
        "<table class=\"models\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
    for (const QString& header : c.headers) {
        html += QStringLiteral("<th align=\"left\">") + Escaped(header) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>\n");
    for (const CModelLine& row : c.models) {
        html += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            const QString cell = Escaped(row.cells[i]);
            html += QStringLiteral("<td>") +
                    (i == 0 && row.bChosen ? QStringLiteral("<b>") + cell + QStringLiteral("</b>")
                                           : cell) +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");

    html += Heading(c.capacitiesTitle);
    for (const CCapacitySection& section : c.capacities) {
        html += QStringLiteral("<p><i>") + Escaped(section.title) + QStringLiteral("</i>");
        for (const CCapacityLine& line : section.lines) {
            html += QStringLiteral("<br>") + Escaped(line.label) + QStringLiteral(": ") +
                    Escaped(line.value);
        }
        html += QStringLiteral("</p>\n");
    }
    html += Paragraph({c.footnote, c.trafficUnits});
    html += QStringLiteral("</body></html>\n");
    return html;
}

// Used for the project's site table, where, unlike SummaryHtml's models table, no cell is made
// bold.
template <class CRow> QString HtmlTable(const QStringList& headers, const std::vector<CRow>& rows) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>");
    for (const QString& header : headers) {
        html += QStringLiteral("<th align=\"left\">") + Escaped(header) + QStringLiteral("</th>");
    }
    html += QStringLiteral("</tr>\n");
    for (const CRow& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row.cells) {
            html += QStringLiteral("<td>") + Escaped(cell) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

} // namespace

CSizingSummary ProjectSummary(const CProjectContent& p, const CSizingSummary& site) {
    QString text;
    AddLine(text, p.title);
    for (const QString& line : p.who) {
        AddLine(text, line);
    }
    AddBlock(text, p.notes);
    AddLine(text, p.overview);
    text += QLatin1Char('\n');
    AddLine(text, p.sitesTitle);
    AddTextTable(text, p.headers, p.rows);
    text += QLatin1Char('\n');
    AddLine(text, p.totalsTitle);
    for (const QString& line : p.totals) {
        AddLine(text, QStringLiteral("  ") + line);
    }
    // The hub section appears only when the project has a hub title.
    if (!p.hubTitle.isEmpty()) {
        text += QLatin1Char('\n');
        AddLine(text, p.hubTitle);
        for (const QString& line : p.hub) {
            AddLine(text, QStringLiteral("  ") + line);
        }
    }
    // Then the site shown, as its own summary says it.
    text += QLatin1Char('\n') + site.text;

    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"><title>") +
                   Escaped(p.title) + QStringLiteral("</title></head><body>\n");
    html += Heading(p.title);
    html += Paragraph(p.who + QStringList{p.overview});
    html += Heading(p.sitesTitle) + HtmlTable(p.headers, p.rows);
    html += Heading(p.totalsTitle) + Paragraph(p.totals);
    if (!p.hubTitle.isEmpty()) {
        html += Heading(p.hubTitle) + Paragraph(p.hub);
    }
    // The site's own body after the project's.
    const qsizetype nBody = site.html.indexOf(QStringLiteral("<body>\n"));
    // Appends the site's HTML after its opening body tag and newline (seven characters), which
    // brings its own closing tags. Without that tag, only the closing tags are added.
    html += nBody >= 0 ? site.html.mid(nBody + 7) : QStringLiteral("</body></html>\n");
    return {text, html};
}

CSizingSummary CustomerSummary(const CSummaryInput& input) {
    const CSummaryContent content = SummaryContent(input);
    return {SummaryText(content), SummaryHtml(content)};
}

QMimeData* SummaryMimeData(const CSizingSummary& summary) {
    // Allocated with new and returned with both the text and HTML forms set; nothing here keeps
    // it, so the caller holds it.
    auto* pData = new QMimeData;
    pData->setText(summary.text);
    pData->setHtml(summary.html);
    return pData;
}
