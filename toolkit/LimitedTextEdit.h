#pragma once

#include <QPlainTextEdit>
#include <QString>

// Free text with a limit in characters (code points: an emoji is one), enforced as the user
// types or pastes, so the field never holds what the program could not keep. Lines are not
// wrapped: laying out one very long wrapped line takes minutes, an unwrapped one is quick.
class CLimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CLimitedTextEdit(QWidget* pParent = nullptr);

    void SetMaxCharacters(int nMax) { m_nMax = nMax; }
    int MaxCharacters() const { return m_nMax; }

    // The characters of text, as the limit counts them.
    static int Characters(const QString& text);
    // text cut to at most nMax characters, never inside one.
    static QString Cut(const QString& text, int nMax);

signals:
    // Typed or pasted text was cut at the limit.
    void LimitReached();

protected:
    void insertFromMimeData(const QMimeData* pSource) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    int Room() const;

    int m_nMax = 0;
};
