#pragma once

#include <QHeaderView>

// A table's column header whose captions wrap at their column's width: the header grows to
// the lines of its longest caption instead of cutting it, and shrinks again when the columns
// widen. Captions are measured in bold, as a highlighted section draws them.
class CWrappingHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit CWrappingHeader(QWidget* pParent);
    void setModel(QAbstractItemModel* pModel) override;

private:
    void FitCaptions();
};
