#pragma once

#include "io/LabelLanguage.h"

#include "model/ErlangSolve.h"

#include <QGroupBox>

#include <array>
#include <vector>

class CDecimalSpinBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

// A traffic table read any way round, beside the sizing: of the traffic, the channels and the
// grade, the two the user gives and the third worked out, with any loss model. Its figures
// are the user's scratch work, not part of the sizing: no undo step, nothing saved.
class CErlangSolver : public QGroupBox {
    Q_OBJECT

public:
    explicit CErlangSolver(QWidget* pParent);

    void Retranslate(ELanguage language);
    // The group's controls in the order Tab visits them.
    std::vector<QWidget*> TabChain() const;

private:
    void Solve();
    // The unknown's field shows the answer and takes no typing; the others take figures.
    void ShowUnknown();
    CErlangQuestion Question() const;

    ELanguage m_language = Labels::kEnglish;
    EErlangUnknown m_eUnknown = EErlangUnknown::Traffic;
    QLabel* m_pSolveFor = nullptr;
    std::array<QRadioButton*, kErlangUnknownCount> m_unknowns{};
    QLabel* m_pTrafficLabel = nullptr;
    CDecimalSpinBox* m_pTraffic = nullptr;
    QLabel* m_pChannelsLabel = nullptr;
    QSpinBox* m_pChannels = nullptr;
    QLabel* m_pGradeLabel = nullptr;
    CDecimalSpinBox* m_pGrade = nullptr;
    QLabel* m_pModelLabel = nullptr;
    QComboBox* m_pModel = nullptr;
    QLabel* m_pRecallLabel = nullptr;
    CDecimalSpinBox* m_pRecall = nullptr;
    QLabel* m_pUsersLabel = nullptr;
    QSpinBox* m_pUsers = nullptr;
    QLabel* m_pAnswer = nullptr;
};
