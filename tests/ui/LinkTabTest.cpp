// The WAN link tab of the sizing window: its edits (one undo step each, only what can be
// sent), its place in a sizing file, and the same words for the link in the window, the
// summary, the report and the command line.
#include "ModalRun.h"
#include "SizingPage.h"
#include "core/SiteWords.h"

#include "app/FitText.h"
#include "core/CustomerSummary.h"
#include "io/SizingFile.h"
#include "report/ReportPage.h"
#include "report/ReportWriter.h"
#include "toolkit/DecimalSpinBox.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/LinkTab.h"
#include "ui/sizing/SizingWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr auto Type = &CSizingPage::Type;

// A pick from a closed list, as the arrow keys make it.
void Pick(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
}

QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

const CSiteLink& Link(const COrvane_CalcDlg& dlg) {
    static const CSiteLink kNone;
    return dlg.Request().link ? *dlg.Request().link : kNone;
}

} // namespace

// Every edit is one undo step (keystrokes in one field merged), the downlink follows the
// uplink until typed, and the lists offer only what can be sent with the rest.
TEST(LinkTab, EditsAreUndoStepsAndOnlyWhatCanBeSentIsOffered) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        page.PickTab(page.LinkTab());
        CLinkTab* tab = page.LinkTab();
        EXPECT_FALSE(tab->HasLink()->isChecked());
        EXPECT_FALSE(tab->Uplink()->isEnabled());
        EXPECT_FALSE(dlg.Request().link.has_value());
        page.PickTab(tab);
        QTest::qWait(20);
        const int nTabsHeight = page.Tabs()->sizeHint().height();

        tab->HasLink()->click();
        ASSERT_TRUE(dlg.Request().link.has_value());
        EXPECT_EQ(*dlg.Request().link, CSiteLink{});
        EXPECT_TRUE(tab->Uplink()->isEnabled());
        EXPECT_FALSE(tab->Crtp()->isEnabled()); // Ethernet
        EXPECT_FALSE(tab->NatT()->isEnabled()); // no tunnel
        EXPECT_FALSE(tab->OpusBitrate()->isEnabled());

        Type(tab->Uplink(), QStringLiteral("384"));
        EXPECT_EQ(Link(dlg).dUplinkKbps, 384.0);
        // The verdict and its figures take the room the fields leave: the tabs want no more
        // height than before, and the table does not move.
        QTest::qWait(20);
        EXPECT_EQ(page.Tabs()->sizeHint().height(), nTabsHeight);
        EXPECT_EQ(Link(dlg).dDownlinkKbps, 384.0);
        EXPECT_EQ(tab->Downlink()->value(), 384.0);
        dlg.Undo(); // the three keystrokes at once
        EXPECT_EQ(Link(dlg).dUplinkKbps, 0.0);
        EXPECT_TRUE(dlg.Request().link.has_value());
        dlg.Redo();
        EXPECT_EQ(tab->Uplink()->value(), 384.0);
        Type(tab->Downlink(), QStringLiteral("1024"));
        Type(tab->Uplink(), QStringLiteral("256"));
        EXPECT_EQ(Link(dlg).dDownlinkKbps, 1024.0); // typed: no longer follows
        EXPECT_EQ(Link(dlg).dUplinkKbps, 256.0);

        // iLBC has no 10 or 40 ms packets: the interval moves to the nearest it has.
        Pick(tab->Interval(), QStringLiteral("10 ms"));
        Pick(tab->Codec(), QStringLiteral("iLBC"));
        EXPECT_EQ(Items(tab->Interval()),
                  (QStringList{QStringLiteral("20 ms"), QStringLiteral("30 ms"),
                               QStringLiteral("60 ms")}));
        EXPECT_EQ(Link(dlg).stack.nIntervalMs, 20);
        EXPECT_EQ(tab->Interval()->currentText(), QStringLiteral("20 ms"));
        Pick(tab->Codec(), QStringLiteral("G.726"));
        EXPECT_EQ(Link(dlg).stack.codec, ECodec::G726);
        EXPECT_EQ(Items(tab->Interval()).size(), 5);
        Pick(tab->Codec(), QStringLiteral("Opus"));
        EXPECT_TRUE(tab->OpusBitrate()->isEnabled());

        // Compressed RTP only on PPP, MLPPP and Frame Relay without a tunnel.
        Pick(tab->Layer(), QStringLiteral("PPP"));
        ASSERT_TRUE(tab->Crtp()->isEnabled());
        Pick(tab->Crtp(), QStringLiteral("2 bytes"));
        EXPECT_EQ(Link(dlg).stack.nCrtpBytes, 2);
        Pick(tab->Tunnel(), QStringLiteral("IPsec AES-CBC"));
        EXPECT_EQ(Link(dlg).stack.nCrtpBytes, 0);
        EXPECT_FALSE(tab->Crtp()->isEnabled());
        EXPECT_EQ(Link(dlg).stack.tunnel, ETunnel::Ipsec);
        EXPECT_EQ(Link(dlg).stack.cipher, ECipher::AesCbc);
        // NAT-T only with IPsec.
        ASSERT_TRUE(tab->NatT()->isEnabled());
        tab->NatT()->click();
        EXPECT_TRUE(Link(dlg).stack.bNatT);
        Pick(tab->Tunnel(), QStringLiteral("GRE"));
        EXPECT_FALSE(Link(dlg).stack.bNatT);
        EXPECT_FALSE(tab->NatT()->isEnabled());
        Pick(tab->Layer(), QStringLiteral("ATM LLC/SNAP"));
        EXPECT_EQ(Link(dlg).stack.link, ELinkLayer::AtmLlc);
        EXPECT_EQ(SiteLinkProblem(Link(dlg)), ELinkProblem::None);

        // Off forgets the link; undo brings it back whole, with the tab as it was.
        const CSiteLink before = Link(dlg);
        tab->HasLink()->click();
        EXPECT_FALSE(dlg.Request().link.has_value());
        EXPECT_FALSE(tab->Codec()->isEnabled());
        dlg.Undo();
        ASSERT_TRUE(dlg.Request().link.has_value());
        EXPECT_EQ(*dlg.Request().link, before);
        EXPECT_TRUE(tab->HasLink()->isChecked());
        EXPECT_EQ(tab->Layer()->currentText(), QStringLiteral("ATM LLC/SNAP"));
        EXPECT_EQ(tab->Uplink()->value(), 256.0);
        EXPECT_EQ(tab->Downlink()->value(), 1024.0);

        // A link with no speed yet is not judged: the tab says what to type, the answer
        // says nothing of it.
        tab->HasLink()->click();
        tab->HasLink()->click();
        EXPECT_EQ(*dlg.Request().link, CSiteLink{});
        EXPECT_TRUE(tab->Results()->text().contains(QStringLiteral("uplink")));
        EXPECT_FALSE(page.Answer()->text().contains(QStringLiteral("WAN link")));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// An old file without a link opens with the tab off and unchanged; a file saved with a link
// opens with the same tab.
TEST(LinkTab, SizingFilesKeepTheLinkOrItsAbsence) {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("old.orvane.json"));
    CSizingFile file;
    file.request.requirement.nIpPhones = 12;
    file.request.requirement.nWanCalls = 4;
    QString error;
    ASSERT_TRUE(WriteSizingFile(old, file, &error));
    {
        COrvane_CalcDlg dlg;
        dlg.OpenFileAtStart(old);
        RunModal(dlg, [&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.FilePath().isEmpty(); }));
            CSizingWindow* w = CSizingPage::Open(dlg);
            ASSERT_NE(w, nullptr);
            const CSizingPage page(w);
            page.PickTab(page.LinkTab());
            EXPECT_FALSE(page.LinkTab()->HasLink()->isChecked());
            EXPECT_FALSE(page.LinkTab()->Codec()->isEnabled());
            EXPECT_EQ(dlg.Request(), file.request);
            w->close();
            dlg.EndDialog(CForm::kCancel);
        });
    }

    const QString saved = dir.filePath(QStringLiteral("branch.orvane.json"));
    CSiteLink link;
    link.stack.codec = ECodec::G729;
    link.stack.nIntervalMs = 30;
    link.stack.tunnel = ETunnel::GreIpsec;
    link.stack.cipher = ECipher::Des3;
    link.stack.link = ELinkLayer::Mlppp;
    link.stack.nMplsLabels = 2;
    link.stack.bVad = true;
    link.dUplinkKbps = 384.5;
    link.dDownlinkKbps = 2048;
    link.dVoiceShare = 0.6;
    link.bSipTrunkOverLink = true;
    {
        COrvane_CalcDlg dlg;
        RunModal(dlg, [&] {
            CSizingRequest request = file.request;
            request.link = link;
            dlg.SetRequest(request);
            ASSERT_TRUE(dlg.SaveSizingFile(saved));
            dlg.EndDialog(CForm::kCancel);
        });
    }
    COrvane_CalcDlg dlg;
    dlg.OpenFileAtStart(saved);
    RunModal(dlg, [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.FilePath().isEmpty(); }));
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        page.PickTab(page.LinkTab());
        ASSERT_TRUE(dlg.Request().link.has_value());
        EXPECT_EQ(*dlg.Request().link, link);
        CLinkTab* tab = page.LinkTab();
        EXPECT_TRUE(tab->HasLink()->isChecked());
        EXPECT_EQ(tab->Codec()->currentText(), QStringLiteral("G.729"));
        EXPECT_EQ(tab->Interval()->currentText(), QStringLiteral("30 ms"));
        EXPECT_EQ(tab->Layer()->currentText(), QStringLiteral("MLPPP / FRF.12"));
        EXPECT_EQ(tab->Tunnel()->currentText(), QStringLiteral("GRE in IPsec 3DES"));
        EXPECT_EQ(tab->Mpls()->value(), 2);
        EXPECT_TRUE(tab->Vad()->isChecked());
        EXPECT_TRUE(tab->SipTrunk()->isChecked());
        EXPECT_EQ(tab->Uplink()->value(), 384.5);
        EXPECT_EQ(tab->Downlink()->value(), 2048.0);
        EXPECT_EQ(tab->Share()->value(), 60.0);
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

namespace {

struct CLinkCase {
    const char* name;
    CMix requirement;
    int32_t nMargin;
    std::function<void(CSiteLink&)> setUp;
};

CMix Calls(int32_t nWan, int32_t nTrunk, int32_t nFax) {
    CMix mix;
    mix.nIpPhones = 20;
    mix.nWanCalls = nWan;
    mix.nTrunkCalls = nTrunk;
    mix.nFaxSessions = nFax;
    return mix;
}

std::string CommandLine(EFitText format, const CSizingRequest& request, ELanguage language) {
    CSiteInput site;
    site.request = request;
    site.bHasMargin = true;
    std::string out;
    CFitTextWriter writer(format, -1, language);
    writer.Begin(out);
    writer.Site(out, site);
    writer.End(out);
    return out;
}

QStringList Lines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        lines << line.trimmed();
    }
    return lines;
}

QString PdfWords(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished(20000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

} // namespace

// The same sizing reads the same in the window's answer and tab, the summary, the report and
// the command line's summary and text, in both languages: fits, misses, at a margin, with
// different speeds each way, a SIP trunk and fax over the link.
TEST(LinkTab, WindowSummaryReportAndCommandLineSayTheSameWords) {
    const std::vector<CLinkCase> cases = {
        {"Branch", Calls(5, 2, 0), 25,
         [](CSiteLink& l) {
             l.stack.codec = ECodec::G729;
             l.stack.tunnel = ETunnel::Ipsec;
             l.stack.cipher = ECipher::AesCbc;
             l.dUplinkKbps = l.dDownlinkKbps = 384;
         }},
        {"Atm", Calls(3, 2, 1), 0,
         [](CSiteLink& l) {
             l.stack.link = ELinkLayer::AtmLlc;
             l.bSipTrunkOverLink = true;
             l.dUplinkKbps = l.dDownlinkKbps = 384;
         }},
        {"Opus", Calls(1, 0, 0), 10,
         [](CSiteLink& l) {
             l.stack.codec = ECodec::Opus;
             l.stack.nOpusKbps = 24;
             l.stack.bVad = true;
             l.stack.bIpv6 = true;
             l.stack.tunnel = ETunnel::WireGuard;
             l.dUplinkKbps = 100;
             l.dDownlinkKbps = 2048.5;
             l.dVoiceShare = 0.5;
         }},
        {"Mlppp", Calls(2, 0, 0), 50,
         [](CSiteLink& l) {
             l.stack.codec = ECodec::G722;
             l.stack.nIntervalMs = 30;
             l.stack.link = ELinkLayer::Mlppp;
             l.stack.nCrtpBytes = 4;
             l.stack.nMplsLabels = 2;
             l.dUplinkKbps = l.dDownlinkKbps = 64;
         }},
    };
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        page.PickTab(page.LinkTab());
        QTemporaryDir dir;
        for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
            dlg.PickAsUser(1031, Labels::RowOf(language));
            for (const CLinkCase& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (language == Labels::kSpanish ? " es" : " en"));
                CSizingRequest request;
                request.strSite = c.name;
                request.requirement = c.requirement;
                request.nMarginPercent = c.nMargin;
                CSiteLink link;
                c.setUp(link);
                ASSERT_EQ(SiteLinkProblem(link), ELinkProblem::None);
                request.link = link;
                dlg.SetRequest(request);

                // The command line's summary line is the site's name and the answer line.
                const QStringList summaryLine = Lines(
                    QString::fromStdString(CommandLine(EFitText::Summary, request, language)));
                const QString answer = page.Answer()->text();
                ASSERT_EQ(summaryLine.value(0),
                          QString::fromLatin1(c.name) + QStringLiteral(": ") + answer);
                // The link's lines close the command line's text: verdict, what it needs, the
                // streams that fit where it misses, at the margin, per call.
                const CSiteResult site = SizeSite(dlg.Request(), nullptr);
                QStringList cliLink =
                    Lines(QString::fromStdString(CommandLine(EFitText::Text, request, language)));
                cliLink.removeAll(QString());
                cliLink = cliLink.mid(cliLink.size() - SiteWords::LinkLines(site, language).size());
                ASSERT_TRUE(cliLink.value(0).contains(QStringLiteral("WAN")))
                    << cliLink.join(u'|').toStdString();

                const CSizingSummary summary =
                    CustomerSummary(CSummaryInput{dlg.Model(), language, &site});
                const QStringList summaryLines = Lines(summary.text);
                EXPECT_EQ(summaryLines.value(0), answer);
                const QStringList tabLines = Lines(page.LinkTab()->Results()->text());
                const CReportPage page = ReportPageFor(dlg.Model(), dlg.Request(), language);
                EXPECT_EQ(ReportHeadline(page), answer);
                for (const QString& line : cliLink) {
                    EXPECT_TRUE(summaryLines.contains(line)) << line.toStdString();
                    EXPECT_TRUE(summary.html.contains(line.toHtmlEscaped())) << line.toStdString();
                    EXPECT_TRUE(tabLines.contains(line)) << line.toStdString();
                }
                if (c.nMargin == 25) {
                    // The page itself, as a PDF viewer reads it.
                    const QString pdf =
                        dir.filePath(QStringLiteral("link%1.pdf").arg(Labels::RowOf(language)));
                    QString error;
                    ASSERT_TRUE(WriteReportPdf(pdf, {page}, &error)) << error.toStdString();
                    const QString words = PdfWords(pdf);
                    for (const QString& line : cliLink) {
                        EXPECT_TRUE(words.contains(line.simplified())) << line.toStdString();
                    }
                }
            }
        }
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}

// Screen readers hear every control of the tab by its name in the label language, and each
// access key of the tab is its own, also beside the tab titles and the buttons in sight.
TEST(LinkTab, NamesAndAccessKeysInBothLanguages) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        page.PickTab(page.LinkTab());
        for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
            dlg.PickAsUser(1031, Labels::RowOf(language));
            QStringList names;
            QStringList keys;
            auto addKey = [&keys](const QString& text) {
                const qsizetype i = text.indexOf(u'&');
                if (i >= 0 && i + 1 < text.size()) {
                    keys << text.mid(i + 1, 1).toLower();
                }
            };
            for (QWidget* pControl : page.LinkTab()->TabChain()) {
                EXPECT_FALSE(pControl->accessibleName().isEmpty())
                    << pControl->objectName().toStdString();
                EXPECT_FALSE(pControl->accessibleName().contains(u'&'));
                names << pControl->accessibleName();
                if (auto* pButton = qobject_cast<QAbstractButton*>(pControl)) {
                    addKey(pButton->text());
                }
            }
            for (QLabel* pLabel : page.LinkTab()->findChildren<QLabel*>()) {
                addKey(pLabel->text());
            }
            for (int i = 0; i < page.Tabs()->count(); ++i) {
                addKey(page.Tabs()->tabText(i));
            }
            for (QPushButton* pButton : w->findChildren<QPushButton*>()) {
                if (!page.Tabs()->isAncestorOf(pButton)) {
                    addKey(pButton->text());
                }
            }
            EXPECT_EQ(keys.removeDuplicates(), 0) << keys.join(u' ').toStdString();
            EXPECT_EQ(names.removeDuplicates(), 0) << names.join(u'|').toStdString();
        }
        EXPECT_EQ(page.LinkTab()->Uplink()->accessibleName(), QStringLiteral("Subida"));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });
}
