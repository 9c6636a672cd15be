#include "toolkit/DropDown.h"

#include "toolkit/ListSource.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Some styles (Fusion among them) open a non-editable combo as a menu over the current row
// that grows to the screen's height. A drop-down list opens below itself and scrolls.
class CDropBelowStyle : public QProxyStyle {
public:
    explicit CDropBelowStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturn) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, pOption, pWidget, pReturn);
    }
};

QStyle* DropBelowStyle() {
    static QPointer<QStyle> s_pStyle;
    if (s_pStyle.isNull()) {
        s_pStyle = new CDropBelowStyle(QApplication::style()->name());
        s_pStyle->setParent(qApp);
    }
    return s_pStyle;
}

} // namespace

CDropDown::CDropDown(QWidget* pParent) : QComboBox(pParent) {
    setEditable(false);
    // Not Qt's wheel focus: a wheel turn over the list would focus it and then pick a row.
    setFocusPolicy(Qt::StrongFocus);
    // The combo's own item model stays: replacing it (setModel) rewires a dozen signals by
    // name for every drop-down at start-up, which costs more than all later refills.
    // No view(), setStyle() or setSizeAdjustPolicy() here: each of them makes the popup (a
    // window with its own list view) at once, for every drop-down on the form. Made on first
    // opening instead, see showPopup.
}

QSize CDropDown::sizeHint() const {
    // The form template places the drop-down; a hint from its rows would measure every row.
    return size();
}

QSize CDropDown::minimumSizeHint() const {
    return size();
}

void CDropDown::showPopup() {
    // The style only changes how the popup opens; the closed drop-down draws the same.
    if (style() != DropBelowStyle()) {
        setStyle(DropBelowStyle());
        // The list scrolls rather than growing to the screen's height.
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QComboBox::showPopup();
}

void CDropDown::wheelEvent(QWheelEvent* pEvent) {
    // A closed list changes with the wheel only while it has the focus, so scrolling past it
    // changes nothing. The event goes on to the form, which ignores it too.
    if (!hasFocus()) {
        pEvent->ignore();
        return;
    }
    QComboBox::wheelEvent(pEvent);
}

QRect CDropDown::LabelRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle* pStyle = style();
    QRect label =
        pStyle->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QRect arrow =
        pStyle->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    // The room there is: inside the border, left of the arrow.
    QRect room = rect().adjusted(2, 1, -2, -1);
    if (arrow.isValid() && arrow.left() > room.left()) {
        room.setRight(std::min(room.right(), arrow.left() - 1));
    }
    const QFontMetrics metrics = fontMetrics();
    const int nHeight = std::min(metrics.height(), room.height());
    if (label.height() < nHeight) {
        label.setTop(room.top() + (room.height() - nHeight) / 2);
        label.setHeight(nHeight);
    }
    const int nWidth = std::min(metrics.horizontalAdvance(currentText()) + 2, room.width());
    if (label.width() < nWidth) {
        label.setLeft(std::max(room.left(), std::min(label.left(), label.right() + 1 - nWidth)));
    }
    if (label.width() < nWidth) {
        label.setRight(std::min(room.right(), label.left() + nWidth - 1));
    }
    return label;
}

void CDropDown::paintEvent(QPaintEvent* /*pEvent*/) {
    // The style draws the box and its arrow; the text goes where LabelRect says, since some
    // styles pad a drop-down more than a box of the form's size has room for.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect label = LabelRect();
    painter.setClipRect(label);
    style()->drawItemText(&painter, label.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          option.palette, isEnabled(), option.currentText, QPalette::ButtonText);
}

void CDropDown::ShowList(const CListSource& list) {
    // Comparing at most a few hundred short texts costs far less than touching the widget.
    const std::vector<std::string>& items = list.Items();
    if (!m_bFilled || count() != static_cast<int>(items.size()) || m_shownItems != items) {
        Refill(items);
    }
    ShowCurrent(list.GetCurSel());
    // The widget's own flag, not isEnabled(): a disabled parent must not trigger writes.
    if (isEnabledTo(parentWidget()) != list.IsEnabled()) {
        setEnabled(list.IsEnabled());
    }
}

void CDropDown::ShowCurrent(int nIndex) {
    if (currentIndex() != nIndex) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(nIndex);
    }
}

void CDropDown::Refill(const std::vector<std::string>& items) {
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) {
        rows.append(QString::fromStdString(item));
    }
    const QSignalBlocker blocker(this);
    // One bulk insert; ShowList sets the real current row next.
    clear();
    addItems(rows);
    m_shownItems = items;
    m_bFilled = true;
}
