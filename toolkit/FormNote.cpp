#include "toolkit/FormNote.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

// The note on the accessibility bus: a notification, which screen readers speak when it
// appears, named by its text.
class CAccessibleNote : public QAccessibleWidget {
public:
    explicit CAccessibleNote(QWidget* pWidget)
        : QAccessibleWidget(pWidget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const CFormNote*>(widget())->Text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NoteAccessibleFactory(const QString& className, QObject* pObject) {
    if (className == QLatin1String("CFormNote") && pObject != nullptr && pObject->isWidgetType()) {
        return new CAccessibleNote(static_cast<QWidget*>(pObject));
    }
    return nullptr;
}

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R;
}

} // namespace

CFormNote::CFormNote(QWidget* pForm) : QLabel(pForm) {
    static const bool s_bFactory = [] {
        QAccessible::installFactory(NoteAccessibleFactory);
        return true;
    }();
    static_cast<void>(s_bFactory);

    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(4);
    // A tooltip's colours and font: read as a note, not as one of the form's captions.
    setPalette(QToolTip::palette());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setFont(QToolTip::font());
    hide();

    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CFormNote::Dismiss);
    connect(qApp, &QApplication::focusChanged, this, &CFormNote::OnFocusChanged);
}

QSize CFormNote::SizeFor(const QString& text, int nMaxWidth) {
    if (m_strText != text) {
        setText(text);
    }
    // As wide as its longest line, up to nMaxWidth, so that a note reads in few lines.
    const QFontMetrics metrics(font());
    int nTextWidth = 0;
    for (const QString& line : text.split(u'\n')) {
        nTextWidth = std::max(nTextWidth, metrics.horizontalAdvance(line));
    }
    const int nFrame = 2 * (margin() + frameWidth()) + 2;
    const int nWidth = std::min(nTextWidth + nFrame, nMaxWidth);
    return {nWidth, heightForWidth(nWidth)};
}

void CFormNote::Show(const QString& text, const QRect& rect, QWidget* pAnchorFocus,
                     int nMilliseconds) {
    // Hidden first, so that screen readers hear a new note as one that appears.
    if (isVisible()) {
        hide();
    }
    m_strText = text;
    setText(text);
    setGeometry(rect);
    m_pAnchorFocus = pAnchorFocus;
    raise();
    show();
    // From the next turn of the event loop: the key or click that made the note (Enter in a
    // list's popup, say) is still on its way to the form and must not close it again.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !m_bFiltering) {
            qApp->installEventFilter(this);
            m_bFiltering = true;
        }
    });
    if (nMilliseconds > 0) {
        m_timer.start(nMilliseconds);
    } else {
        m_timer.stop();
    }
}

void CFormNote::Dismiss() {
    m_timer.stop();
    if (m_bFiltering) {
        qApp->removeEventFilter(this);
        m_bFiltering = false;
    }
    if (isVisible()) {
        hide();
    }
}

bool CFormNote::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // The window system hands keys and clicks to a window first, which passes them on to the
    // widget: only the widget's turn counts, or Escape would close the note at the window's
    // turn and then the form at the widget's.
    if (!pWatched->isWidgetType()) {
        return QLabel::eventFilter(pWatched, pEvent);
    }
    switch (pEvent->type()) {
    case QEvent::KeyPress: {
        const auto* pKey = static_cast<const QKeyEvent*>(pEvent);
        if (IsModifierKey(pKey->key())) {
            break;
        }
        // Escape on the note's own window closes the note and nothing else; any other key, and
        // Escape meant for another window, goes on to do its work.
        const bool bEscape = pKey->key() == Qt::Key_Escape && pKey->modifiers() == Qt::NoModifier &&
                             static_cast<QWidget*>(pWatched)->window() == window();
        Dismiss();
        return bEscape;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        // The click itself goes on to the control under the pointer.
        Dismiss();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(pWatched, pEvent);
}

void CFormNote::OnFocusChanged(QWidget*, QWidget* pNow) {
    if (!isVisible() || pNow == nullptr || pNow == m_pAnchorFocus) {
        return;
    }
    // A drop-down's popup list takes the focus while it is open: its own opening was a key or
    // a click, which already closed the note, and the focus comes back to the list.
    if (pNow->window()->windowType() == Qt::Popup) {
        return;
    }
    Dismiss();
}

QRect PlaceNote(QSize size, const QRect& anchor, const QRect& bounds,
                const std::vector<QRect>& forbidden, const std::vector<CWeightedRect>& covered) {
    const int w = std::min(size.width(), bounds.width());
    const int h = std::min(size.height(), bounds.height());
    const auto clampX = [&](int x) { return std::clamp(x, bounds.left(), bounds.right() + 1 - w); };
    const int xs[] = {clampX(anchor.left()), clampX(anchor.right() + 1 - w),
                      clampX(anchor.center().x() - w / 2), clampX(bounds.left()),
                      clampX(bounds.right() + 1 - w)};
    QRect best(
        QPoint(xs[0], std::clamp(anchor.bottom() + 3, bounds.top(), bounds.bottom() + 1 - h)),
        QSize(w, h));

    // Nearer is better; above the anchor costs a little more than below it.
    const auto gapAt = [&](int y) {
        return y > anchor.bottom()        ? y - anchor.bottom()
               : y + h - 1 < anchor.top() ? anchor.top() - (y + h - 1) + 20
                                          : 0;
    };
    // Every few pixels from top to bottom, nearest first: the cost of a place is at least its
    // gap, so the search stops at the first row farther away than the best place found.
    constexpr int kStep = 3;
    std::vector<std::pair<int, int>> rows; // gap, y
    for (int y = bounds.top(); y + h <= bounds.bottom() + 1; y += kStep) {
        rows.emplace_back(gapAt(y), y);
    }
    std::sort(rows.begin(), rows.end());

    long long nBestCost = LLONG_MAX;
    std::vector<const QRect*> bandForbidden;
    std::vector<const CWeightedRect*> bandCovered;
    for (const auto& [nGap, y] : rows) {
        if (nGap >= nBestCost) {
            break;
        }
        // What lies across this row at all; each place in it then checks only that.
        const auto across = [&](const QRect& r) { return r.top() < y + h && r.bottom() >= y; };
        bandForbidden.clear();
        for (const QRect& r : forbidden) {
            if (across(r)) {
                bandForbidden.push_back(&r);
            }
        }
        bandCovered.clear();
        for (const CWeightedRect& c : covered) {
            if (across(c.rect)) {
                bandCovered.push_back(&c);
            }
        }
        for (const int x : xs) {
            const auto overlaps = [&](const QRect& r) {
                return r.left() < x + w && r.right() >= x;
            };
            if (std::any_of(bandForbidden.begin(), bandForbidden.end(),
                            [&](const QRect* r) { return overlaps(*r); })) {
                continue;
            }
            long long nWeight = 0;
            for (const CWeightedRect* c : bandCovered) {
                if (overlaps(c->rect)) {
                    nWeight += c->nWeight;
                }
            }
            // A unit of weight (a caption half hidden) is worth 100 pixels of distance: a note
            // may go a little further to leave a caption whole, never far to spare a control.
            const long long nCost = nWeight * 100 + nGap + std::abs(x - anchor.left()) / 4;
            if (nCost < nBestCost) {
                nBestCost = nCost;
                best = QRect(x, y, w, h);
            }
        }
    }
    return best;
}
