#pragma once

#include <QComboBox>

#include <cstdint>
#include <string>
#include <vector>

class CListSource;

// A non-editable drop-down list that shows a CListSource. It remembers what it shows, so
// showing an unchanged list again touches no widget state at all: a model change runs
// many exchanges in a row and most of them find nothing to do.
class CDropDown : public QComboBox {
    Q_OBJECT
public:
    explicit CDropDown(QWidget* pParent);

    // Rows, current row and enabled flag of the list, each set only where it differs.
    void ShowList(const CListSource& list);
    // Selects row nIndex (-1: none) without raising a pick.
    void ShowCurrent(int nIndex);

    // Where the current row's text is drawn: the style's text box, widened into its padding
    // (up to the border and the arrow) where that is too small for the text.
    QRect LabelRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Refill(const std::vector<std::string>& items);

    // The rows as last filled; valid once m_bFilled.
    bool m_bFilled = false;
    std::vector<std::string> m_shownItems;
};
