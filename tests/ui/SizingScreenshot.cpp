// Renders the sizing window beside the form to a PNG, for the README:
//   sizing_screenshot <file.png> [english|spanish] [customer|office|branch] [summary.txt]
//   sizing_screenshot <file.png> [english|spanish] records <calls.csv>
// customer: 150 IP phones, 4 analog phones, 24 trunk calls, 25 % growth.
// office: 25 users on the phone 9 minutes each in the busy hour (0.15 E), 20 % internal,
// 70 % on the trunk, 1 % loss, the model chosen by the users per channel, the calls taken.
// records: the office's requirement, its call records read in their tab and the calls taken.
// branch: 5 WAN calls over a 384 kbit/s uplink, G.729 at 20 ms over IPsec AES-CBC and
// Ethernet, 25 % growth, the link tab shown.
// compare: the customer beside its alternative of 3 years at 10 % a year, the compare tab shown.
#include "SizingPage.h"

#include "core/CustomerSummary.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/CallRecordsTab.h"
#include "ui/sizing/CompareTab.h"
#include "ui/sizing/LinkTab.h"
#include "ui/sizing/SizingWindow.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: %s <file.png> [english|spanish] [customer|office|branch] [summary.txt]\n",
            argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane_Calc"));
    const QString file = QString::fromLocal8Bit(argv[1]);
    const bool bSpanish = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("spanish");
    const bool bRecords = argc > 4 && QString::fromLocal8Bit(argv[3]) == QLatin1String("records");
    const bool bOffice =
        bRecords || (argc > 3 && QString::fromLocal8Bit(argv[3]) == QLatin1String("office"));
    const QString recordsFile = bRecords ? QString::fromLocal8Bit(argv[4]) : QString();
    const QString summaryFile = argc > 4 && !bRecords ? QString::fromLocal8Bit(argv[4]) : QString();
    const bool bBranch = argc > 3 && QString::fromLocal8Bit(argv[3]) == QLatin1String("branch");
    const bool bCompare = argc > 3 && QString::fromLocal8Bit(argv[3]) == QLatin1String("compare");

    COrvane_CalcDlg dlg;
    bool bSaved = false;
    QTimer::singleShot(0, &dlg, [&] {
        dlg.PickAsUser(1031, bSpanish ? 1 : 0);
        CSizingRequest request;
        if (bOffice) {
            request.strSite = "Office, 25 users";
            request.requirement.nIpPhones = 23;
            request.requirement.nAnalogPhones = 2;
            request.requirement.nAa = 1;
            request.requirement.nVmSessions = 2;
            request.requirement.nAaCalls = 1;
            request.traffic.nUsers = 25;
            request.traffic.dErlangsPerUser = 0.15;
            request.traffic.dInternalShare = 0.2;
            request.traffic.dTrunkShare = 0.7;
            request.traffic.eModel = ETrafficModelPick::Auto;
        } else if (bBranch) {
            request.strSite = bSpanish ? "Sucursal" : "Branch office";
            request.requirement.nIpPhones = 10;
            request.requirement.nAnalogPhones = 2;
            request.requirement.nTrunkCalls = 2;
            request.requirement.nWanCalls = 5;
            request.nMarginPercent = 25;
            request.traffic.nUsers = 12;
            CSiteLink link;
            link.stack.codec = ECodec::G729;
            link.stack.tunnel = ETunnel::Ipsec;
            link.stack.cipher = ECipher::AesCbc;
            link.dUplinkKbps = 384.0;
            link.dDownlinkKbps = 384.0;
            request.link = link;
        } else {
            request.strSite = "Customer site";
            request.requirement.nIpPhones = 150;
            request.requirement.nAnalogPhones = 4;
            request.requirement.nTrunkCalls = 24;
            request.nMarginPercent = 25;
            request.traffic.nUsers = 154;
        }
        dlg.SetRequest(request);
        CSizingWindow* window = CSizingPage::Open(dlg);
        const CSizingPage page(window);
        if (window != nullptr && bOffice && !bRecords) {
            page.UseTrafficCalls();
            page.Tabs()->setCurrentIndex(1);
        }
        if (window != nullptr && bBranch) {
            page.PickTab(page.LinkTab());
        }
        if (window != nullptr && bCompare) {
            CCompareTab* compare = page.CompareTab();
            page.PickTab(compare);
            compare->Grow()->click();
        }
        if (window != nullptr) {
            window->SelectModel(bOffice ? 4 : bBranch ? 6 : 8);
        }
        auto grab = [&, window] {
            if (window != nullptr) {
                bSaved = window->grab().save(file);
                if (!summaryFile.isEmpty()) {
                    const CSiteResult site = SizeSite(dlg.Request(), nullptr);
                    const CSizingSummary summary = CustomerSummary(CSummaryInput{
                        dlg.Model(), bSpanish ? Labels::kSpanish : Labels::kEnglish, &site});
                    QFile out(summaryFile);
                    bSaved = bSaved && out.open(QIODevice::WriteOnly) &&
                             out.write(summary.text.toUtf8()) > 0;
                }
                window->close();
            }
            dlg.EndDialog(CForm::kCancel);
        };
        if (window == nullptr || !bRecords) {
            QTimer::singleShot(50, &dlg, grab);
            return;
        }
        CCallRecordsTab* tab = page.CallRecords();
        page.PickTab(tab);
        QObject::connect(tab, &CCallRecordsTab::ReadingDone, &dlg, [tab, grab, &dlg] {
            tab->UseCalls();
            QTimer::singleShot(50, &dlg, grab);
        });
        tab->ReadFiles({recordsFile});
    });
    dlg.DoModal();
    if (!bSaved) {
        std::fprintf(stderr, "could not render the sizing window\n");
        return 1;
    }
    return 0;
}
