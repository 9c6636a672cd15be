#pragma once

#include "core/ProjectSizing.h"

#include <QWidget>

#include <vector>

class CSizingDocument;
class CStarView;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

// The sizing window's project tab: every site of the customer with its role, the model and
// licences it is sold, its link's verdict and its fullest budget; the hub's pooled trunk and
// uplink; and the bill of materials, with its spreadsheet.
class CProjectTab : public QWidget {
    Q_OBJECT

public:
    // pRoleRow: the site's role (CSiteStrip's), laid out beside the totals.
    CProjectTab(CSizingDocument& document, QWidget* pRoleRow, QWidget* pParent);

    void Retranslate();
    // The project changed: refreshed now where the tab is seen, else when it is shown or read.
    void Show(const CProjectSizing& sizing);
    std::vector<QWidget*> TabChain() const;
    // The site of the table's current row to the form.
    void ShowSite();
    // The spreadsheet of the project (file dialog first).
    void ExportSpreadsheet();
    // The same to path: false (and the reason shown) where it could not be written.
    bool ExportSpreadsheetTo(const QString& path);

    // Read while another tab is shown, they say the project as it is now.
    QTableWidget* Table();
    QLabel* Totals();
    CStarView* Star();

signals:
    // What to tell the user (a file written or not).
    void Told(const QString& text);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void CatchUp();
    void Refresh();
    // Gives a row the lines its cells need at the columns' widths.
    void FitRow(int nRow);

    CSizingDocument& m_doc;
    QTableWidget* m_pTable = nullptr;
    CStarView* m_pStar = nullptr;
    QLabel* m_pTotals = nullptr;
    QPushButton* m_pShow = nullptr;
    QPushButton* m_pXlsx = nullptr;
    QWidget* m_pRoleRow = nullptr;
    CProjectSizing m_sizing;
    QTimer* m_pFitRows = nullptr;
    int m_nMinRow = 0;
    bool m_bStale = false;
};
