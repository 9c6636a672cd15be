/*
 * Enforces a character limit on a plain-text editor where text enters it, from typed keys and from
 * pasted or dropped data. Both paths ask Room how many characters may still go in. Characters are
 * counted as code points by skipping low surrogates, so an emoji counts once. A paste that would
 * overflow is cut with Cut before insertion, and LimitReached is emitted whenever typing or
 * pasting is refused or shortened.
 */
#include "toolkit/LimitedTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

CLimitedTextEdit::CLimitedTextEdit(QWidget* pParent) : QPlainTextEdit(pParent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

int CLimitedTextEdit::Characters(const QString& text) {
    int n = 0;
    for (const QChar c : text) {
        // A surrogate pair's low half adds nothing: "a😀" is three QChars but two characters.
        n += c.isLowSurrogate() ? 0 : 1;
    }
    return n;
}

QString CLimitedTextEdit::Cut(const QString& text, int nMax) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // n counts the characters before i, and the cut falls only at a character's first unit.
        // For nMax 1 and "a😀": i=1 finds n==1, so "a" is returned.
        if (!text[i].isLowSurrogate() && n++ == nMax) {
            return text.left(i);
        }
    }
    return text;
}

int CLimitedTextEdit::Room() const {
    // -1 means no limit, and callers then pass everything through.
    if (m_nMax <= 0) {
        return -1;
    }
    // The document's size is an upper bound of the characters: count only near the limit.
    if (document()->characterCount() - 1 <= m_nMax / 2) {
        return m_nMax;
    }
    // A selection is replaced by what comes in, so its characters count as free.
    const int nSelected = Characters(textCursor().selectedText());
    return std::max(0, m_nMax - (Characters(toPlainText()) - nSelected));
}

void CLimitedTextEdit::insertFromMimeData(const QMimeData* pSource) {
    const int nRoom = Room();
    if (nRoom < 0 || pSource == nullptr || !pSource->hasText()) {
        QPlainTextEdit::insertFromMimeData(pSource);
        return;
    }
    const QString text = pSource->text();
    const QString kept = Cut(text, nRoom);
    if (kept.size() == text.size()) {
        QPlainTextEdit::insertFromMimeData(pSource);
        return;
    }
    textCursor().insertText(kept);
    ensureCursorVisible();
    emit LimitReached();
}

void CLimitedTextEdit::keyPressEvent(QKeyEvent* pEvent) {
    const QString text = pEvent->text();
    // Only printable text is refused at the limit, so Backspace, Delete and arrows still work.
    const bool bInserts = !text.isEmpty() && text.at(0).isPrint();
    if (bInserts && Room() == 0) {
        emit LimitReached();
        pEvent->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(pEvent);
}
