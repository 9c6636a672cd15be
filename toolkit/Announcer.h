#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

// A polite live region: text that changed while the user works elsewhere in the window (an
// answer recomputed as they type, a file saved) is spoken once the changes pause, as a
// notification, without taking the focus. It draws nothing.
class CAnnouncer : public QLabel {
    Q_OBJECT

public:
    // nPauseMs: how long the text must stay the same before it is spoken.
    explicit CAnnouncer(QWidget* pParent, int nPauseMs = 700);

    // The text to speak after the pause; the same text again is not spoken twice.
    void Announce(const QString& text);
    // Speaks text at once (a confirmation the user just asked for).
    void AnnounceNow(const QString& text);
    // The text last spoken.
    const QString& Spoken() const { return m_strSpoken; }

private:
    void Speak();

    QTimer m_pause;
    QString m_strPending;
    QString m_strSpoken;
};
