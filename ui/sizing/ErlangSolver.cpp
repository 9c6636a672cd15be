/*
 * Builds the calculator group and keeps its answer current. Any change to a figure, the model or
 * the chosen unknown calls Solve. Solve reads the fields into a question, checks it, solves it,
 * and writes the unknown's value back into that unknown's field with signals blocked, so the write
 * does not start another solve. ShowUnknown sets each figure field's range, read-only state and
 * hint from m_eUnknown. It runs before Solve whenever the unknown changes, so the field that will
 * take the answer already has the answer's wider range. Retranslate sets every text and locale for
 * the chosen language, then shows the unknown and solves again.
 */
#include "ui/sizing/ErlangSolver.h"
#include "io/BilingualTextQt.h"

#include "core/ErlangWords.h"
#include "toolkit/DecimalSpinBox.h"
#include "ui/sizing/ErlangSolverTexts.h"
#include "ui/sizing/SizingFields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace ErlangSolverTexts;
using namespace SizingFields;

namespace {

// What a solved field may have to show: more than any figure typed (200,000 channels carry
// more than 100,000 E; a blocking may round to 0).
constexpr double kSolvedMaxErlangs = 1e7;

// Makes a named decimal box with the given decimals and unit suffix. Each caller sets the range
// itself.
CDecimalSpinBox* MakeDecimal(QWidget* pParent, const char* name, int nDecimals,
                             const QString& suffix) {
    auto* pBox = new CDecimalSpinBox(pParent);
    pBox->setObjectName(QString::fromLatin1(name));
    pBox->setDecimals(nDecimals);
    pBox->setSuffix(suffix);
    return pBox;
}

// Retranslate finds a caption's field through this buddy and gives that field the caption's words
// as its accessible name.
QLabel* Caption(QWidget* pParent, QWidget* pBuddy) {
    auto* pLabel = new QLabel(pParent);
    pLabel->setBuddy(pBuddy);
    return pLabel;
}

} // namespace

CErlangSolver::CErlangSolver(QWidget* pParent) : QGroupBox(pParent) {
    setObjectName(QStringLiteral("erlangSolver"));
    m_pSolveFor = new QLabel(this);
    // Button i is cast to EErlangUnknown value i, so these names, like kUnknowns, follow that
    // enum's order.
    const char* const names[] = {"solveChannels", "solveTraffic", "solveGrade"};
    auto* pUnknowns = new QHBoxLayout;
    pUnknowns->addWidget(m_pSolveFor);
    for (size_t i = 0; i < m_unknowns.size(); ++i) {
        m_unknowns[i] = new QRadioButton(this);
        m_unknowns[i]->setObjectName(QString::fromLatin1(names[i]));
        pUnknowns->addWidget(m_unknowns[i]);
        const auto eUnknown = static_cast<EErlangUnknown>(i);
        // The button turned off also emits toggled(false), which is ignored. ShowUnknown runs
        // before Solve so that the new unknown's field has its solved range before the answer is
        // written into it.
        connect(m_unknowns[i], &QRadioButton::toggled, this, [this, eUnknown](bool bOn) {
            if (bOn) {
                m_eUnknown = eUnknown;
                ShowUnknown();
                Solve();
            }
        });
    }

    pUnknowns->addStretch(1);
    m_pTraffic = MakeDecimal(this, "solverTraffic", 3, QStringLiteral(" E"));
    m_pTrafficLabel = Caption(this, m_pTraffic);
    m_pChannels = new QSpinBox(this);
    m_pChannels->setObjectName(QStringLiteral("solverChannels"));
    m_pChannelsLabel = Caption(this, m_pChannels);
    m_pGrade = MakeDecimal(this, "solverGrade", 2, QStringLiteral(" %"));
    m_pGrade->setSingleStep(0.1);
    m_pGradeLabel = Caption(this, m_pGrade);
    m_pModel = new QComboBox(this);
    m_pModel->setObjectName(QStringLiteral("solverModel"));
    // One empty item is added per model, so that each model has its index now. Retranslate fills
    // in the texts.
    for (size_t i = 0; i < kModels.size(); ++i) {
        m_pModel->addItem(QString());
    }
    m_pModelLabel = Caption(this, m_pModel);
    m_pRecall = MakeDecimal(this, "solverRecall", 1, QStringLiteral(" %"));
    m_pRecall->setRange(0.0, 100.0);
    m_pRecall->setSingleStep(5.0);
    m_pRecall->setValue(50.0);
    m_pRecallLabel = Caption(this, m_pRecall);
    m_pUsers = new QSpinBox(this);
    m_pUsers->setObjectName(QStringLiteral("solverUsers"));
    m_pUsers->setRange(1, kMaxSources);
    m_pUsers->setValue(100);
    m_pUsersLabel = Caption(this, m_pUsers);
    // All five boxes get one width: NumberWidth's figure plus the advance of "9 E", so the number
    // fields line up.
    const int nWidth = NumberWidth(*this) + fontMetrics().horizontalAdvance(QStringLiteral("9 E"));
    for (QAbstractSpinBox* pBox : std::initializer_list<QAbstractSpinBox*>{
             m_pTraffic, m_pChannels, m_pGrade, m_pRecall, m_pUsers}) {
        pBox->setFixedWidth(nWidth);
    }
    m_pAnswer = new QLabel(this);
    m_pAnswer->setObjectName(QStringLiteral("solverAnswer"));
    m_pAnswer->setWordWrap(true);
    m_pAnswer->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The unknown and the three figures on a line, the model's below, then the answer.
    auto* pGrid = new QGridLayout(this);
    pGrid->setVerticalSpacing(3);
    pGrid->addLayout(pUnknowns, 0, 0, 1, 6);
    const std::array<std::pair<QLabel*, QWidget*>, 6> fields = {{{m_pTrafficLabel, m_pTraffic},
                                                                 {m_pChannelsLabel, m_pChannels},
                                                                 {m_pGradeLabel, m_pGrade},
                                                                 {m_pModelLabel, m_pModel},
                                                                 {m_pRecallLabel, m_pRecall},
                                                                 {m_pUsersLabel, m_pUsers}}};
    for (size_t i = 0; i < fields.size(); ++i) {
        // There are six fields, three to a row below the unknowns. For example, i = 4 (the recall
        // field) goes to row 1 + 4 / 3 = 2, caption in column 2 * (4 % 3) = 2 and box in column 3.
        const int nRow = 1 + static_cast<int>(i / 3);
        const int nColumn = 2 * static_cast<int>(i % 3);
        pGrid->addWidget(fields[i].first, nRow, nColumn);
        pGrid->addWidget(fields[i].second, nRow, nColumn + 1, Qt::AlignLeft);
    }
    pGrid->addWidget(m_pAnswer, 3, 0, 1, 6);
    // The last column takes the spare width, so the fields keep to the left.
    pGrid->setColumnStretch(5, 1);

    // Traffic tables' best-known line: 15 channels at 1 %.
    m_pTraffic->setRange(0.0, kMaxErlangs);
    m_pTraffic->setValue(8.95);
    m_pChannels->setValue(15);
    m_pGrade->setValue(1.0);
    ShowUnknown();
    {
        // The button is checked with its signals blocked, so this runs no solve from the
        // constructor. Retranslate ends with one.
        const QSignalBlocker blocker(m_unknowns[static_cast<size_t>(m_eUnknown)]);
        m_unknowns[static_cast<size_t>(m_eUnknown)]->setChecked(true);
    }
    // The value signals are connected only after the starting values are set, so setting those
    // values solved nothing.
    for (CDecimalSpinBox* pBox : {m_pTraffic, m_pGrade, m_pRecall}) {
        connect(pBox, &QDoubleSpinBox::valueChanged, this, &CErlangSolver::Solve);
    }
    for (QSpinBox* pBox : {m_pChannels, m_pUsers}) {
        connect(pBox, &QSpinBox::valueChanged, this, &CErlangSolver::Solve);
    }
    // The combo's index is cast to ETrafficModel, which kModels follows. Only extended Erlang B
    // uses the recall share and only Engset uses the number of users, so each of those fields is
    // enabled for its own model alone.
    connect(m_pModel, &QComboBox::currentIndexChanged, this, [this] {
        const auto eModel = static_cast<ETrafficModel>(m_pModel->currentIndex());
        m_pRecall->setEnabled(eModel == ETrafficModel::ExtendedErlangB);
        m_pUsers->setEnabled(eModel == ETrafficModel::Engset);
        Solve();
    });
    // The combo's index changed when its first item was added, before this connect, so the
    // starting enable state is set here by hand.
    m_pRecall->setEnabled(false);
    m_pUsers->setEnabled(false);
}

void CErlangSolver::ShowUnknown() {
    // Signals are blocked because narrowing a range can clamp a value, which would emit
    // valueChanged and solve halfway through. The callers solve afterwards.
    const QSignalBlocker a(m_pTraffic);
    const QSignalBlocker b(m_pChannels);
    const QSignalBlocker c(m_pGrade);
    const bool bTraffic = m_eUnknown == EErlangUnknown::Traffic;
    const bool bChannels = m_eUnknown == EErlangUnknown::Channels;
    const bool bGrade = m_eUnknown == EErlangUnknown::Grade;
    // A figure typed stays in what a sizing takes; a solved one may go beyond.
    m_pTraffic->setRange(0.0, bTraffic ? kSolvedMaxErlangs : kMaxErlangs);
    // Zero channels is allowed only as an answer. A typed grade is held within
    // kSolveMinGrade..kSolveMaxGrade, shown in percent (the fraction times 100), while a solved
    // grade may fall anywhere in 0..100 %.
    m_pChannels->setRange(bChannels ? 0 : 1, kMaxChannels);
    m_pGrade->setRange(bGrade ? 0.0 : kSolveMinGrade * 100.0,
                       bGrade ? 100.0 : kSolveMaxGrade * 100.0);
    const std::array<std::pair<QAbstractSpinBox*, bool>, 3> boxes = {
        {{m_pTraffic, bTraffic}, {m_pChannels, bChannels}, {m_pGrade, bGrade}}};
    for (const auto& [pBox, bSolved] : boxes) {
        // Still reached by Tab, so a screen reader can read the answer in its field.
        pBox->setReadOnly(bSolved);
        pBox->setButtonSymbols(bSolved ? QAbstractSpinBox::NoButtons
                                       : QAbstractSpinBox::UpDownArrows);
        pBox->setToolTip(bSolved ? Tr(kSolvedHint, m_language) : QString());
    }
}

CErlangQuestion CErlangSolver::Question() const {
    // The grade and recall boxes show percent and go into the question as fractions. For example,
    // 1.00 % becomes 0.01.
    CErlangQuestion q;
    // An index of -1 (no item current) is read as model 0.
    q.model.eModel = static_cast<ETrafficModel>(std::max(m_pModel->currentIndex(), 0));
    // Users and recall are filled only for the model that uses them, and are 0 otherwise.
    q.model.nSources = q.model.eModel == ETrafficModel::Engset ? m_pUsers->value() : 0;
    q.model.dRecall =
        q.model.eModel == ETrafficModel::ExtendedErlangB ? m_pRecall->value() / 100.0 : 0.0;
    q.eUnknown = m_eUnknown;
    q.dErlangs = m_pTraffic->value();
    q.nChannels = m_pChannels->value();
    q.dGrade = m_pGrade->value() / 100.0;
    return q;
}

// Solving happens in this order: first the range check, which explains a bad figure instead of
// solving; then the solve; then the answer is written into the unknown's field. An invalid answer
// clears the text.
void CErlangSolver::Solve() {
    const CErlangQuestion q = Question();
    const ELanguage n = m_language;
    const EErlangFigure eBad = FirstOutOfRange(q);
    if (eBad != EErlangFigure::None) {
        // Only Engset's traffic can be: more Erlangs than users. The fields keep the others in.
        const QString given =
            Tr(kTraffic, n).remove(u':') + u' ' + ErlangWords::Erlangs(q.dErlangs, n);
        SetText(m_pAnswer, ErlangWords::GivenProblem(q, eBad, given,
                                                     ErlangWords::EGivenProblem::OutOfRange, n));
        return;
    }
    const CErlangAnswer a = SolveErlang(q);
    if (!a.bValid) {
        SetText(m_pAnswer, QString());
        return;
    }
    switch (m_eUnknown) {
    case EErlangUnknown::Channels: {
        const QSignalBlocker blocker(m_pChannels);
        // Each write is blocked because every figure field's valueChanged is connected to Solve.
        m_pChannels->setValue(a.nChannels);
        break;
    }
    case EErlangUnknown::Traffic: {
        const QSignalBlocker blocker(m_pTraffic);
        m_pTraffic->setValue(a.dErlangs);
        break;
    }
    case EErlangUnknown::Grade: {
        const QSignalBlocker blocker(m_pGrade);
        // The answer's grade is a fraction, so it is shown in percent, for example 0.005 as 0.50
        // %.
        m_pGrade->setValue(a.dGrade * 100.0);
        break;
    }
    }
    SetText(m_pAnswer, ErlangWords::Answer(q, a, n));
}

void CErlangSolver::Retranslate(ELanguage language) {
    // The language is stored first because ShowUnknown's hint and Solve's answer both read
    // m_language.
    m_language = language;
    const ELanguage n = language;
    setTitle(Tr(kTitle, n));
    m_pSolveFor->setText(Tr(kSolveFor, n));
    const QString solveFor = Tr(kSolveFor, n).remove(u':');
    for (size_t i = 0; i < m_unknowns.size(); ++i) {
        m_unknowns[i]->setText(Tr(kUnknowns[i], n));
        // The button's accessible name says the whole choice. For example, "Solve for:" loses its
        // colon and is joined to "channels" as "Solve for channels".
        m_unknowns[i]->setAccessibleName(solveFor + u' ' + Tr(kUnknowns[i], n));
    }
    const std::array<std::pair<QLabel*, const Text*>, 6> captions = {
        {{m_pTrafficLabel, &kTraffic},
         {m_pChannelsLabel, &kChannels},
         {m_pGradeLabel, &kGrade},
         {m_pModelLabel, &kModel},
         {m_pRecallLabel, &kRecall},
         {m_pUsersLabel, &kUsers}}};
    for (const auto& [pLabel, pText] : captions) {
        pLabel->setText(Tr(*pText, n));
        // The field is named after its caption without the colon, so a screen reader says "Grade",
        // not "Grade:".
        pLabel->buddy()->setAccessibleName(Tr(*pText, n).remove(u':'));
    }
    for (size_t i = 0; i < kModels.size(); ++i) {
        m_pModel->setItemText(static_cast<int>(i), Tr(kModels[i], n));
    }
    // Numbers read and shown in the language's own notation.
    for (QAbstractSpinBox* pBox : std::initializer_list<QAbstractSpinBox*>{
             m_pTraffic, m_pChannels, m_pGrade, m_pRecall, m_pUsers}) {
        pBox->setLocale(LocaleFor(n));
    }
    // These redo the solved field's hint and the answer in the new language.
    ShowUnknown();
    Solve();
}

std::vector<QWidget*> CErlangSolver::TabChain() const {
    // The unknowns come first, then the fields in grid order. The answer label is not in the
    // chain.
    return {m_unknowns[0], m_unknowns[1], m_unknowns[2], m_pTraffic, m_pChannels,
            m_pGrade,      m_pModel,      m_pRecall,     m_pUsers};
}
