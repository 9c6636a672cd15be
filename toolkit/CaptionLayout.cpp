#include "toolkit/CaptionLayout.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace {

constexpr qreal kSmallestPointSize = 6.0;
constexpr qreal kPointStep = 0.5;

// Greedy breaking that also tells the widest line, from the measurements the breaking made:
// whether the caption fits then needs no second measurement of every line.
QStringList Wrap(const QString& text, const QFontMetrics& fm, int nWidth, int& nWidest) {
    QStringList lines;
    nWidest = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // Most captions fit on one line: one measurement instead of one per word.
        const int nWhole = fm.horizontalAdvance(paragraph);
        if (nWhole <= nWidth) {
            lines.append(paragraph);
            nWidest = std::max(nWidest, nWhole);
            continue;
        }
        QString line;
        int nLine = -1; // -1: not measured yet (a word that starts a line)
        bool bFirst = true;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            if (bFirst) {
                line = word;
                bFirst = false;
                continue;
            }
            const QString candidate = line + QLatin1Char(' ') + word;
            const int nCandidate = fm.horizontalAdvance(candidate);
            if (nCandidate <= nWidth || line.trimmed().isEmpty()) {
                line = candidate;
                nLine = nCandidate;
            } else {
                lines.append(line);
                nWidest = std::max(nWidest, nLine >= 0 ? nLine : fm.horizontalAdvance(line));
                line = word;
                nLine = -1;
            }
        }
        lines.append(line);
        nWidest = std::max(nWidest, nLine >= 0 ? nLine : fm.horizontalAdvance(line));
    }
    return lines;
}

// The caption set in font: its lines, and whether they fit the box.
CCaptionLayout SetIn(const QString& text, const QFont& font, int nWidth, int nHeight) {
    const QFontMetrics fm(font);
    int nWidest = 0;
    QStringList lines = Wrap(text, fm, nWidth, nWidest);
    const bool bTooTall =
        lines.size() > 1 && static_cast<int>(lines.size()) * fm.height() > nHeight;
    return {font, std::move(lines), !bTooTall && nWidest <= nWidth};
}

} // namespace

QStringList WrapAtBlanks(const QString& text, const QFont& font, int nWidth) {
    int nWidest = 0;
    return Wrap(text, QFontMetrics(font), nWidth, nWidest);
}

CCaptionLayout LayOutCaption(const QString& text, const QFont& font, int nWidth, int nHeight) {
    CCaptionLayout layout = SetIn(text, font, nWidth, nHeight);
    if (layout.bFits) {
        return layout;
    }
    QFont smaller = font;
    for (qreal size = font.pointSizeF() - kPointStep; size >= kSmallestPointSize;
         size -= kPointStep) {
        smaller.setPointSizeF(size);
        layout = SetIn(text, smaller, nWidth, nHeight);
        if (layout.bFits) {
            break;
        }
    }
    return layout;
}

const CCaptionLayout& CCaptionLayoutCache::Get(const QString& text, const QFont& font, int nWidth,
                                               int nHeight) {
    if (!m_bValid || nWidth != m_nWidth || nHeight != m_nHeight || text != m_text ||
        font != m_font) {
        m_layout = LayOutCaption(text, font, nWidth, nHeight);
        m_text = text;
        m_font = font;
        m_nWidth = nWidth;
        m_nHeight = nHeight;
        m_bValid = true;
        ++m_nGeneration;
    }
    return m_layout;
}
