/*
 * Runs the calculator's main dialog. It builds the form from the template and moves the model's
 * lists, numbers and caption map to and from the controls through the MainFormBindings tables. It
 * turns list picks and the Clear click into model events inside undoable actions. The constructor
 * seeds English captions with the first catalogue row's trunk texts. OnInitDialog then adds the
 * window menu entries, links labels to controls and starts the model, and each explanation refresh
 * also tells the document that the choices changed.
 */
#include "ui/form/Orvane_CalcDlg.h"

#include "toolkit/Exchange.h"
#include "toolkit/Icons.h"
#include "ui/about/AboutDlg.h"
#include "ui/common/Resources.h"
#include "ui/common/StringTable.h"
#include "ui/explain/Explanations.h"
#include "ui/form/ChoiceListSource.h"
#include "ui/form/LabelSets.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/MainFormTemplate.h"
#include "ui/report/ReportEntries.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

using namespace MainFormBindings;

namespace {

// The icon is loaded while the form is constructed, so the resources must be there first.
const FormTemplate& TemplateWithResources() {
    InitUiResources();
    return MainFormTemplate();
}

// Compared after masking off the command id's low four bits, as are the undo and redo commands.
constexpr unsigned kAboutCommand = 0x0010;
constexpr int kWindowIconId = 128;
constexpr int kAboutMenuStringId = 101;

QString FromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

COrvane_CalcDlg::COrvane_CalcDlg(QWidget* pParent)
    : CForm(TemplateWithResources(), pParent), m_hIcon(LoadIconResource(kWindowIconId)),
      // The dialog's own colour: what the button-face colour stands for on the platform the
      // form was drawn for. The palette's Button colour differs from it in many themes.
      m_brushBtnFace(palette().brush(QPalette::Window)), m_document(m_model, m_strLabels) {
    m_model.SetFormLink(this);
    m_document.SetForm(this);
    for (const Labels::Caption& caption : Labels::kFixed) {
        m_strLabels[caption.id] = FromUtf8(caption.english);
    }
    // The first catalogue row is the one the form starts on, so its trunk captions are used until
    // the product or language changes.
    const Labels::TrunkCaptions first = Labels::TrunkCaptionsFor(Catalogue()[0], Labels::kEnglish);
    m_strLabels[Labels::kTrunkKindId] = QString::fromStdString(first.trunkKind);
    m_strLabels[Labels::kWanCallsId] = QString::fromStdString(first.wanCalls);
    m_strLabels[Labels::kTrunkCallsId] = QString::fromStdString(first.trunkCalls);
    // The label refresh at the end of start-up fills it before the form is first shown.
    m_strLabels[1069].clear();
}

bool COrvane_CalcDlg::OnInitDialog() {
    if (!CForm::OnInitDialog()) {
        return false;
    }

    AddUndoEntries();
    AddCompareEntries();
    AddFileEntries();
    m_pReport = new CReportEntries(m_document, *this);
    if (CSystemMenu* pSysMenu = GetSystemMenu()) {
        const QString strAboutMenu = LoadStringResource(kAboutMenuStringId);
        // Without the string resource the About entry and its separator are both left out.
        if (!strAboutMenu.isEmpty()) {
            pSysMenu->AppendSeparator();
            pSysMenu->AppendItem(kAboutCommand, strAboutMenu);
        }
    }

    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    // Which caption names which control never changes; the captions' texts follow the label
    // refresh, and screen readers read them from there.
    for (const NamedBy& named : kAccessibleNames) {
        SetLabelFor(named.label, named.control);
    }

    // The model starts only after the accessible links are in place; the explanations then
    // describe the started model.
    m_model.StartUp();
    RefreshExplanations();
    return true;
}

void COrvane_CalcDlg::DoDataExchange(CExchange& ex) {
    CForm::DoDataExchange(ex);

    CChoiceListSource product(m_model.m_listProduct);
    // The product text is exchanged through its list and then held to kProductTextLimit (10)
    // characters.
    ExchangeListText(ex, kProductId, m_model.m_strProduct, product);
    ValidateMaxChars(ex, m_model.m_strProduct, kProductTextLimit);
    // The product list (1000) is exchanged again here as a choice list, and 1007, 1009 and 1010
    // are exchanged twice, once as lists and once as key indices below.
    for (const ListBinding& binding : kLists) {
        ExchangeChoiceList(ex, binding.id, CChoiceListSource(m_model.*binding.list));
    }
    for (const KeyIndexBinding& binding : kKeyIndices) {
        ExchangeIndex(ex, binding.id, m_model.*binding.value,
                      CChoiceListSource(m_model.*binding.list));
    }
    for (const IntBinding& binding : kNumbers) {
        ExchangeInt(ex, binding.id, m_model.*binding.value);
    }
    // Captions go last, for every id in the map, the three trunk captions included.
    for (auto& [id, text] : m_strLabels) {
        ExchangeCaption(ex, id, text);
    }
}

void COrvane_CalcDlg::UpdateAccessibleNames() {
    for (const NamedBy& named : kAccessibleNames) {
        QWidget* pControl = Item(named.control);
        const auto it = m_strLabels.find(named.label);
        if (pControl == nullptr || it == m_strLabels.end()) {
            continue;
        }
        QString name = it->second;
        // Multi-line captions become one line, e.g. the subscriptions caption is read as "Max
        // MWI/BLF Subscriptions (Recommended)".
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (pControl->accessibleName() != name) {
            pControl->setAccessibleName(name);
        }
    }
}

void COrvane_CalcDlg::OnPick(int nId) {
    // Ids with no list binding fall through and do nothing.
    for (const ListBinding& binding : kLists) {
        if (binding.id != nId) {
            continue;
        }
        const bool bOuter = BeginAction();
        QComboBox* pList = DropDown(nId);
        (m_model.*binding.list).SetCurSel(pList != nullptr ? pList->currentIndex() : -1);
        if (binding.event != nullptr) {
            (m_model.*binding.event)();
        } else {
            OnLanguageChanged();
        }
        NotePicked(nId);
        // Only the outer action is finished here, with its note allowed; a pick inside an action
        // begun elsewhere leaves finishing to that caller.
        if (bOuter) {
            FinishAction(nId, true, false);
        }
        return;
    }
}

void COrvane_CalcDlg::OnClicked(int nId) {
    if (nId == kClearId) {
        const bool bOuter = BeginAction();
        m_model.OnClear();
        if (bOuter) {
            // Clear resets on purpose; what it lowers needs no note.
            FinishAction(nId, false, false);
        }
    } else if (nId == kCompareButtonId) {
        OpenSizingWindow();
    }
    // The "G.729 (Basic)" label takes clicks and does nothing with them.
}

void COrvane_CalcDlg::OnLanguageChanged() {
    // Both are read from the model before the exchange below pulls the controls' values in.
    const ELanguage language = Labels::FromRow(m_model.m_listLanguage.GetCurSel());
    const int nProduct = m_model.m_listProduct.GetCurSel();

    UpdateData(true);
    // Any other row leaves the caption map as it was, though it is still written back out.
    if (language == Labels::kEnglish || language == Labels::kSpanish) {
        for (const Labels::Caption& caption : Labels::kFixed) {
            m_strLabels[caption.id] = FromUtf8(caption.Text(language));
        }
        // A product the catalogue does not hold keeps the trunk captions of the previous language.
        if (const ProductRow* pProduct = FindProduct(nProduct)) {
            const Labels::TrunkCaptions trunk = Labels::TrunkCaptionsFor(*pProduct, language);
            m_strLabels[Labels::kTrunkKindId] = QString::fromStdString(trunk.trunkKind);
            m_strLabels[Labels::kWanCallsId] = QString::fromStdString(trunk.wanCalls);
            m_strLabels[Labels::kTrunkCallsId] = QString::fromStdString(trunk.trunkCalls);
        }
    }
    UpdateData(false);
    // The label texts change only here (and when an undo restores them), so the names
    // screen readers announce follow here.
    ApplyLanguageTexts();
}

void COrvane_CalcDlg::RefreshExplanations() {
    const ELanguage language = Labels::FromRow(m_model.m_listLanguage.GetCurSel());
    const QString note = LoweredNote();
    for (const Explain::CExplanation& e : m_explanations.Explain(m_model, language)) {
        const int nControl = ControlOfSubject(e.nSubject);
        SetItemExplanation(
            nControl, !note.isEmpty() && nControl == m_nLoweredBy ? note + u'\n' + e.text : e.text);
    }
    m_document.NotifyChoicesChanged();
}

QBrush COrvane_CalcDlg::OnCtlColor(CCtlColor& dc, QWidget* pControl, ControlKind kind) {
    QBrush brush = CForm::OnCtlColor(dc, pControl, kind);
    // Only the footnote (1067) is drawn differently: red text, transparent, over the dialog's own
    // colour.
    if (pControl != nullptr && pControl == Item(kFootnoteId)) {
        dc.textColor = QColor(255, 0, 0);
        dc.bTransparent = true;
        return m_brushBtnFace;
    }
    return brush;
}

void COrvane_CalcDlg::OnSysCommand(unsigned nID, intptr_t lParam) {
    // Checked in order: About, undo, redo, then the compare, file and report handlers; a command
    // none of them takes goes to the base form.
    if ((nID & 0xFFF0) == kAboutCommand) {
        CAboutDlg dlgAbout(this);
        dlgAbout.DoModal();
    } else if ((nID & 0xFFF0) == kUndoCommand) {
        Undo();
    } else if ((nID & 0xFFF0) == kRedoCommand) {
        Redo();
    } else if (!OnCompareCommand(nID) && !OnFileCommand(nID) &&
               !(m_pReport != nullptr && m_pReport->OnCommand(nID))) {
        CForm::OnSysCommand(nID, lParam);
    }
}

void COrvane_CalcDlg::OnPaint(QPainter& painter) {
    if (IsIconic()) {
        EraseIconBackground(painter);
        const int cxIcon = SystemIconWidth();
        const int cyIcon = SystemIconHeight();
        const QRect rect = this->rect();
        // Centres the icon; for a 32-wide client and a 16-wide icon, x is (32 - 16 + 1) / 2 = 8.
        const int x = (rect.width() - cxIcon + 1) / 2;
        const int y = (rect.height() - cyIcon + 1) / 2;
        DrawIcon(painter, x, y, m_hIcon);
    } else {
        CForm::OnPaint(painter);
    }
}

QIcon COrvane_CalcDlg::OnQueryDragIcon() const {
    return m_hIcon;
}
