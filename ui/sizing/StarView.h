#pragma once

#include "core/NetworkStar.h"

#include <QWidget>

// The project's network drawn (the report's drawing, at the window's font), reachable by the
// keyboard and read by a screen reader as the star's lines.
class CStarView : public QWidget {
    Q_OBJECT

public:
    explicit CStarView(QWidget* pParent);

    void Show(const CNetworkStar& star);
    const CNetworkStar& Star() const { return m_star; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int nWidth) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    CNetworkStar m_star;
};
