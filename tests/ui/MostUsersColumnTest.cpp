/*
 * Opens the sizing window from the form and checks its "Most users" column in English and in
 * Spanish. A request typed as phones and trunk calls keeps the column hidden. A request whose
 * trunk calls come from users' traffic shows it. The heading, each model's cell and each cell's
 * accessible text must then match WhatFitsWords for a site result sized from the same request.
 */
#include "ModalRun.h"
#include "SizingPage.h"

#include "core/WhatFitsWords.h"
#include "model/UsersHeld.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/SizingTableModel.h"
#include "ui/sizing/SizingWindow.h"

#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The nine models' "Most users" column: shown only for a site whose calls follow its users,
// each cell heard with its model and heading, the figures the site's result holds.
TEST(MostUsersColumn, ShownForUsersAndHeardWithItsModel) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        QTableView* table = page.Table();
        for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
            // Picks the language row in list 1031 as a user would, so the form and the window both
            // switch language.
            dlg.PickAsUser(1031, Labels::RowOf(language));
            CSizingRequest typed;
            typed.requirement.nIpPhones = 20;
            typed.requirement.nTrunkCalls = 4;
            dlg.SetRequest(typed);
            // Waits briefly so the window has taken the new request in before its column is
            // checked.
            QTest::qWait(20);
            EXPECT_TRUE(table->isColumnHidden(CSizingTableModel::kUsersColumn));

            CSizingRequest users = typed;
            users.traffic.nUsers = 20;
            users.traffic.dErlangsPerUser = 0.1;
            users.eTrunkCallsFrom = ECallSource::Traffic;
            users.bTrafficEntered = true;
            // WithUsers must succeed for the column to have figures to show.
            ASSERT_TRUE(WithUsers(users, 20, &users));
            dlg.SetRequest(users);
            QTest::qWait(20);
            EXPECT_FALSE(table->isColumnHidden(CSizingTableModel::kUsersColumn));
            // The expected figures come from sizing the form's current request directly, not from
            // the table.
            const CSiteResult site = SizeSite(dlg.Request(), nullptr);
            ASSERT_EQ(site.users.why, EUsersHeldWhy::Held);
            const QAbstractItemModel* model = table->model();
            EXPECT_EQ(model->headerData(CSizingTableModel::kUsersColumn, Qt::Horizontal).toString(),
                      WhatFitsWords::MostUsersHeading(language));
            for (int32_t p = 0; p < kProductCount; ++p) {
                const QModelIndex cell = model->index(p, CSizingTableModel::kUsersColumn);
                const QString shown = WhatFitsWords::MostUsersCell(site.users, p, language);
                EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), shown);
                const QString heard = cell.data(Qt::AccessibleTextRole).toString();
                // Each cell's accessible text starts with its model's row heading and ends with
                // the shown figure.
                EXPECT_TRUE(heard.startsWith(model->headerData(p, Qt::Vertical).toString()))
                    << heard.toStdString();
                EXPECT_TRUE(heard.endsWith(shown)) << heard.toStdString();
            }
            // The answer says how many more the configuration sold holds.
            EXPECT_TRUE(page.Answer()->text().contains(WhatFitsWords::Users(site, language)))
                << page.Answer()->text().toStdString();
        }
        // The sizing window is closed before the form ends.
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

} // namespace
