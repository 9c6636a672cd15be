/*
 * Keeps a horizontal header tall enough for its longest word-wrapped caption. FitCaptions
 * recomputes the minimum height whenever a section's size or the section count changes. Through
 * setModel, it also reruns whenever the model's header data changes. The old model is disconnected
 * first, so a replaced model no longer triggers the fit.
 */
#include "toolkit/WrappingHeader.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <limits>

CWrappingHeader::CWrappingHeader(QWidget* pParent) : QHeaderView(Qt::Horizontal, pParent) {
    // TextWordWrap is a text flag rather than an alignment, so it is cast in beside the alignment
    // bits.
    setDefaultAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | int(Qt::TextWordWrap)));
    // A column's width changes with the window's and the captions with the language.
    connect(this, &QHeaderView::sectionResized, this, &CWrappingHeader::FitCaptions);
    connect(this, &QHeaderView::sectionCountChanged, this, &CWrappingHeader::FitCaptions);
}

void CWrappingHeader::setModel(QAbstractItemModel* pModel) {
    if (model() != nullptr) {
        disconnect(model(), &QAbstractItemModel::headerDataChanged, this,
                   &CWrappingHeader::FitCaptions);
    }
    QHeaderView::setModel(pModel);
    if (pModel != nullptr) {
        connect(pModel, &QAbstractItemModel::headerDataChanged, this,
                &CWrappingHeader::FitCaptions);
    }
}

void CWrappingHeader::FitCaptions() {
    if (model() == nullptr) {
        return;
    }
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int nMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // Starts at one line, so a header with no sections keeps its single-line height.
    int nLines = metrics.height();
    for (int i = 0; i < count(); ++i) {
        const QString text = model()->headerData(i, orientation(), Qt::DisplayRole).toString();
        // At least one pixel, so a section narrower than its margins can still be measured.
        const int nWidth = std::max(1, sectionSize(i) - 2 * nMargin);
        const QRect r = metrics.boundingRect(QRect(0, 0, nWidth, std::numeric_limits<int>::max()),
                                             int(Qt::AlignLeft | Qt::TextWordWrap), text);
        nLines = std::max(nLines, r.height());
    }
    // The style's own height for one line, and the further lines on top of it.
    const int nHeight = QHeaderView::sizeHint().height() + nLines - metrics.height();
    // Set only on a change, since this runs on every section resize.
    if (minimumHeight() != nHeight) {
        setMinimumHeight(nHeight);
    }
}
