/*
 * Provides the site strip: a combo of the project's sites with buttons to move, add, duplicate and
 * remove, plus a role row (hub check box and breakout share) that the strip owns and exposes as
 * m_pRoleRow for another tab to show. Every command builds a new project state with a ProjectState
 * function and hands it to the form's ShowProject; with no form, commands do nothing. Show
 * refreshes the combo and the role row from the document's project and a given sizing, rewording
 * only the entries whose site changed.
 */
#include "ui/sizing/SiteStrip.h"

#include "core/ProjectContent.h"
#include "core/ProjectContentTexts.h"
#include "core/SizingDocument.h"
#include "core/TrafficWords.h"
#include "io/SafeTextQt.h"
#include "io/SiteFieldTexts.h"
#include "ui/sizing/ProjectTexts.h"
#include "ui/sizing/SizingFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

using namespace ProjectTexts;

namespace {

QPushButton* MakeButton(QWidget* pParent, const char* name) {
    auto* pButton = new QPushButton(pParent);
    pButton->setObjectName(QLatin1String(name));
    // With auto-default off, Enter pressed in the window does not trigger these buttons.
    pButton->setAutoDefault(false);
    return pButton;
}

// A site's role in a few words; none where the project has no hub.
QString RoleText(const CSiteRole& role, bool bHubbed, ELanguage n) {
    if (!bHubbed) {
        return {};
    }
    return role.eRole == ESiteRole::Hub
               ? Tr(kItemHub, n)
               : Tr(kItemBranch, n).arg(TrafficWords::Percent(role.dBreakoutShare, n));
}

} // namespace

CSiteStrip::CSiteStrip(CSizingDocument& document, QWidget* pParent)
    : QWidget(pParent), m_doc(document) {
    setObjectName(QStringLiteral("siteStrip"));
    m_pLabel = new QLabel(this);
    m_pSites = new QComboBox(this);
    m_pSites->setObjectName(QStringLiteral("sites"));
    m_pSites->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pSites->setMinimumContentsLength(12);
    m_pLabel->setBuddy(m_pSites);
    m_pAdd = MakeButton(this, "addSite");
    m_pDuplicate = MakeButton(this, "duplicateSite");
    m_pRemove = MakeButton(this, "removeSite");
    m_pUp = MakeButton(this, "siteUp");
    m_pDown = MakeButton(this, "siteDown");
    m_pHub = new QCheckBox(this);
    m_pHub->setObjectName(QStringLiteral("siteHub"));
    m_pBreakoutLabel = new QLabel(this);
    m_pBreakout = new QDoubleSpinBox(this);
    m_pBreakout->setObjectName(QStringLiteral("siteBreakout"));
    m_pBreakout->setRange(0.0, 100.0);
    m_pBreakout->setDecimals(1);
    m_pBreakout->setSuffix(QStringLiteral(" %"));
    // With keyboard tracking off, valueChanged fires when typing ends rather than for each digit,
    // so a typed share makes one project change.
    m_pBreakout->setKeyboardTracking(false);
    m_pBreakoutLabel->setBuddy(m_pBreakout);

    connect(m_pSites, &QComboBox::activated, this, &CSiteStrip::Choose);
    connect(m_pAdd, &QPushButton::clicked, this, &CSiteStrip::Add);
    connect(m_pDuplicate, &QPushButton::clicked, this, &CSiteStrip::Duplicate);
    connect(m_pRemove, &QPushButton::clicked, this, &CSiteStrip::Remove);
    connect(m_pUp, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { Move(1); });
    // clicked fires only on a user click, not on setChecked, so Show's updates are not sent back
    // as commands.
    connect(m_pHub, &QCheckBox::clicked, this, &CSiteStrip::SetHub);
    connect(m_pBreakout, &QDoubleSpinBox::valueChanged, this, &CSiteStrip::SetBreakout);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pLabel);
    pLayout->addWidget(m_pSites, 1);
    pLayout->addWidget(m_pUp);
    pLayout->addWidget(m_pDown);
    pLayout->addWidget(m_pAdd);
    pLayout->addWidget(m_pDuplicate);
    pLayout->addWidget(m_pRemove);

    // The site's role: shown in the project tab, kept here with the other site commands.
    m_pRoleRow = new QWidget(this);
    auto* pRole = new QHBoxLayout(m_pRoleRow);
    pRole->setContentsMargins(0, 0, 0, 0);
    // The role controls move under m_pRoleRow; they are not in this strip's own layout.
    m_pHub->setParent(m_pRoleRow);
    m_pBreakoutLabel->setParent(m_pRoleRow);
    m_pBreakout->setParent(m_pRoleRow);
    pRole->addWidget(m_pHub);
    pRole->addWidget(m_pBreakoutLabel);
    pRole->addWidget(m_pBreakout);
    pRole->addStretch(1);
    const int nSquare = m_pUp->sizeHint().height();
    // The up and down buttons are as wide as the button height plus 8, so they stay nearly square
    // whatever their text.
    m_pUp->setFixedWidth(nSquare + 8);
    m_pDown->setFixedWidth(nSquare + 8);
    // Retranslate ends by calling Show(m_sizing), so the combo is filled at construction with a
    // default sizing.
    Retranslate();
}

std::vector<QWidget*> CSiteStrip::TabChain() const {
    return {m_pSites, m_pUp, m_pDown, m_pAdd, m_pDuplicate, m_pRemove};
}

void CSiteStrip::Retranslate() {
    const ELanguage n = m_doc.Language();
    m_pLabel->setText(Tr(kSite, n));
    m_pSites->setAccessibleName(Tr(kSitesName, n));
    m_pAdd->setText(Tr(kAdd, n));
    m_pDuplicate->setText(Tr(kDuplicate, n));
    m_pRemove->setText(Tr(kRemove, n));
    m_pUp->setText(Tr(kUp, n));
    m_pDown->setText(Tr(kDown, n));
    m_pUp->setAccessibleName(Tr(kUpName, n));
    m_pDown->setAccessibleName(Tr(kDownName, n));
    m_pUp->setToolTip(Tr(kUpName, n));
    m_pDown->setToolTip(Tr(kDownName, n));
    m_pHub->setText(Tr(SiteFieldTexts(ESiteField::Role).caption, n));
    m_pHub->setToolTip(Tr(kHubTip, n));
    m_pBreakoutLabel->setText(Tr(SiteFieldTexts(ESiteField::BreakoutShare).caption, n));
    m_pBreakout->setAccessibleName(SiteFieldName(ESiteField::BreakoutShare, n));
    m_pBreakout->setToolTip(Tr(kBreakoutTip, n));
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pAdd, m_pDuplicate, m_pRemove}) {
        pWidget->setAccessibleName(static_cast<QPushButton*>(pWidget)->text());
    }
    m_pHub->setAccessibleName(SiteFieldName(ESiteField::Role, n));
    Show(m_sizing);
}

// bRebuild, a change in site count, clears and refills the combo. bAll, which also covers a change
// of language or of hub presence, rewords every entry. Otherwise only sites whose name, role or
// bill changed are reworded in place.
void CSiteStrip::Show(const CProjectSizing& sizing) {
    m_sizing = sizing;
    const ELanguage n = m_doc.Language();
    const CProjectState& project = m_doc.Project();
    const auto nSites = static_cast<int>(project.sites.size());
    const bool bHubbed = sizing.nHub >= 0;
    // Only the entries whose site changed are worded again: every entry worded at each edit
    // would slow a project of a thousand sites.
    const bool bRebuild = m_pSites->count() != nSites;
    const bool bAll = bRebuild || std::ssize(m_shown) != nSites || n != m_nShownLanguage ||
                      bHubbed != m_bShownHubbed;
    m_shown.resize(static_cast<size_t>(nSites));
    m_nShownLanguage = n;
    m_bShownHubbed = bHubbed;
    QStringList items;
    const QSignalBlocker block(m_pSites);
    for (int i = 0; i < nSites; ++i) {
        const CProjectSiteState& site = project.sites[static_cast<size_t>(i)];
        // The current site takes its name from the live request, so a name typed in the
        // requirement tab shows here at once. An empty request name falls back to the stored one.
        const std::string& strName = i == project.nCurrent && !m_doc.Request().strSite.empty()
                                         ? m_doc.Request().strSite
                                         : site.file.request.strSite;
        const CSiteBill* pBill =
            i < std::ssize(sizing.sites) ? &sizing.sites[static_cast<size_t>(i)] : nullptr;
        CShownSite& shown = m_shown[static_cast<size_t>(i)];
        if (!bAll && shown.strName == strName && shown.role == site.role &&
            shown.bSized == (pBill != nullptr) && (pBill == nullptr || shown.bill == *pBill)) {
            continue;
        }
        shown.strName = strName;
        shown.role = site.role;
        shown.bSized = pBill != nullptr;
        shown.bill = pBill != nullptr ? *pBill : CSiteBill{};
        // A site with no name gets one from ProjectState::SiteName by its index.
        QString name = strName.empty() ? ProjectState::SiteName(project, i, n)
                                       : QString::fromStdString(strName);
        name = SafeText::Escaped(name); // no control or line break of a typed name
        QString item;
        if (pBill != nullptr) {
            // The model sold and the link's verdict, as the project's table says them.
            const CProjectRow row = ProjectRow(*pBill, bHubbed, n);
            item = Tr(kSiteItem, n)
                       .arg(QString::number(i + 1), name, RoleText(site.role, bHubbed, n),
                            row.cells.value(ProjectContentTexts::kModelColumn),
                            row.cells.value(ProjectContentTexts::kLinkColumn));
        } else {
            // A site without a bill, for example beyond the sizing's sites, shows only its number
            // and name.
            item = QStringLiteral("%1. %2").arg(i + 1).arg(name);
        }
        if (bRebuild) {
            items << item;
        } else if (m_pSites->itemText(i) != item) {
            m_pSites->setItemText(i, item);
        }
    }
    if (bRebuild) {
        m_pSites->clear();
        m_pSites->addItems(items);
    }
    // The blocker above keeps setting the index from emitting signals.
    m_pSites->setCurrentIndex(project.nCurrent);
    const CSiteRole& role = project.sites[static_cast<size_t>(project.nCurrent)].role;
    const bool bHub = role.eRole == ESiteRole::Hub;
    {
        const QSignalBlocker blockHub(m_pHub);
        m_pHub->setChecked(bHub);
        const QSignalBlocker blockShare(m_pBreakout);
        // The share is stored as a fraction and shown in percent; for example, 0.125 shows as 12.5
        // %.
        m_pBreakout->setValue(role.dBreakoutShare * 100.0);
    }
    // A hub's breakout share cannot be edited.
    m_pBreakout->setEnabled(!bHub);
    // The last remaining site cannot be removed.
    m_pRemove->setEnabled(nSites > 1);
    m_pUp->setEnabled(project.nCurrent > 0);
    m_pDown->setEnabled(project.nCurrent + 1 < nSites);
}

void CSiteStrip::ShowProject(const CProjectState& next) {
    if (m_doc.Form() != nullptr) {
        m_doc.Form()->ShowProject(next);
    }
}

void CSiteStrip::Choose(int nSite) {
    // Choosing the site already current does nothing.
    if (nSite != m_doc.Project().nCurrent) {
        ShowProject(ProjectState::Chosen(m_doc.Project(), m_doc.Current(), nSite));
    }
}

void CSiteStrip::Add() {
    CSizingFile fresh;
    // A new site starts from a request built from an empty mix.
    fresh.request = NewSizingRequest(CMix{});
    ShowProject(ProjectState::Added(m_doc.Project(), m_doc.Current(), fresh));
}

void CSiteStrip::Duplicate() {
    ShowProject(ProjectState::Duplicated(m_doc.Project(), m_doc.Current()));
}

void CSiteStrip::Remove() {
    ShowProject(ProjectState::Removed(m_doc.Project(), m_doc.Current(), m_doc.Project().nCurrent));
}

void CSiteStrip::Move(int nBy) {
    // Moved, WithHub and WithBreakout start from ProjectState::Now of the project and the current
    // file, and act on the current site.
    ShowProject(ProjectState::Moved(ProjectState::Now(m_doc.Project(), m_doc.Current()),
                                    m_doc.Project().nCurrent, nBy));
}

void CSiteStrip::SetHub(bool bHub) {
    ShowProject(ProjectState::WithHub(ProjectState::Now(m_doc.Project(), m_doc.Current()),
                                      m_doc.Project().nCurrent, bHub));
}

void CSiteStrip::SetBreakout(double dPercent) {
    // The spin box gives percent and the project keeps a fraction; for example, 12.5 becomes
    // 0.125.
    ShowProject(ProjectState::WithBreakout(ProjectState::Now(m_doc.Project(), m_doc.Current()),
                                           m_doc.Project().nCurrent, dPercent / 100.0));
}
