#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <vector>

// A short note laid over a form: what a change did, a control's explanation, a brief status.
// It is a child widget of the form, not a tooltip window: the mouse passes through it to the
// control below, it takes no focus, and it does not vanish when the pointer rests on the
// form or a popup closes. It stays until the user acts (a key, a click, the focus moving
// elsewhere) or, for a status, until its time is up. Screen readers meet it as a notification
// whose name is the text.
class CFormNote : public QLabel {
    Q_OBJECT
public:
    explicit CFormNote(QWidget* pForm);

    // Shows text at rect (the form's coordinates); nMilliseconds 0: until the user acts.
    // pAnchorFocus is the widget whose focus keeps the note: focus elsewhere closes it.
    void Show(const QString& text, const QRect& rect, QWidget* pAnchorFocus, int nMilliseconds);
    void Dismiss();
    // The size the note takes for text, at most nMaxWidth wide.
    QSize SizeFor(const QString& text, int nMaxWidth);
    const QString& Text() const { return m_strText; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnFocusChanged(QWidget* pOld, QWidget* pNow);

    QString m_strText;
    QPointer<QWidget> m_pAnchorFocus;
    QTimer m_timer;
    bool m_bFiltering = false;
};

// Where a note of size goes: inside bounds, overlapping none of forbidden, as close to anchor
// as it can while covering little weight of the others (each rect with its weight, one unit
// worth 100 pixels of distance). Below the anchor is preferred to above at equal cost. Falls back
// to just below the anchor when every place overlaps something forbidden.
struct CWeightedRect {
    QRect rect;
    int nWeight;
};
QRect PlaceNote(QSize size, const QRect& anchor, const QRect& bounds,
                const std::vector<QRect>& forbidden, const std::vector<CWeightedRect>& covered);
