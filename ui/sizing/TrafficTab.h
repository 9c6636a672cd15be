#pragma once

#include "io/LabelLanguage.h"

#include "model/TrafficGiven.h"

#include <QScrollArea>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

class CDecimalSpinBox;
class CErlangSolver;
class CSizingDocument;
struct CSizingRequest;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The sizing window's traffic tab: busy-hour traffic as the customer knows it, where the calls
// go, the loss model that sizes them, and the calls it gives, which one action puts into the
// requirement. It shows the sizing's request and changes it only through the window's edit.
// In a scroll area: on a screen narrower than the window wants, the tab scrolls and the
// window still fits the screen.
class CTrafficTab : public QScrollArea {
    Q_OBJECT

public:
    // edit(change, nMergeKey): the window's one way of changing the request.
    using FEdit = std::function<void(const std::function<void(CSizingRequest&)>&, int)>;
    CTrafficTab(CSizingDocument& document, FEdit edit, QWidget* pParent);

    void Retranslate(ELanguage language);
    // The request's traffic in the fields (after any change of the request).
    void ShowRequest();
    // What the traffic gives: the WAN's share, the traffic per user and the calls.
    void ShowOffered();
    // The calls the traffic gives into the requirement, following it from then on.
    void UseCalls();
    // The tab's controls in the order Tab visits them.
    std::vector<QWidget*> TabChain() const;

    // The tab's fractions (kNumbers in TrafficTab.cpp).
    enum class ENumber {
        Erlangs,
        Calls,
        Minutes,
        OtherValue,
        OtherMinutes,
        Factor,
        Internal,
        Share,
        Recall,
        Grade,
    };
    static constexpr size_t kNumberCount = 10;

signals:
    // What to tell the user (shown and spoken at once).
    void Told(const QString& text);
    // "Open call records…": the call-records tab reads them.
    void OpenRecordsClicked();

private:
    void BuildHowMuch(QGridLayout* pGrid);
    void BuildWhere(QGridLayout* pGrid);
    void BuildOffered(QGridLayout* pGrid);
    void ConnectWays();
    void ConnectNumbers();
    CDecimalSpinBox* MakeNumber(ENumber eNumber);
    // Makes eGiven the way the traffic is given.
    void PickWay(ETrafficGiven eGiven);
    CDecimalSpinBox* Number(ENumber eNumber) const {
        return m_numbers[static_cast<size_t>(eNumber)];
    }

    CSizingDocument& m_doc;
    FEdit m_edit;
    std::optional<ELanguage> m_language;

    QWidget* m_pGroup = nullptr;
    std::array<CDecimalSpinBox*, kNumberCount> m_numbers{};
    QLabel* m_pUsersLabel = nullptr;
    QSpinBox* m_pUsers = nullptr;
    QRadioButton* m_pByErlangs = nullptr;
    QRadioButton* m_pByCalls = nullptr;
    QLabel* m_pTimes = nullptr;
    QRadioButton* m_pByOther = nullptr;
    QComboBox* m_pOtherWay = nullptr;
    QLabel* m_pOtherTimes = nullptr;
    QLabel* m_pOver = nullptr;
    QSpinBox* m_pDays = nullptr;
    QLabel* m_pFactorLabel = nullptr;
    QLabel* m_pPerUser = nullptr;
    QLabel* m_pInternalLabel = nullptr;
    QLabel* m_pShareLabel = nullptr;
    QLabel* m_pWanShare = nullptr;
    QLabel* m_pLossModelLabel = nullptr;
    QComboBox* m_pLossModel = nullptr;
    QLabel* m_pRecallLabel = nullptr;
    QLabel* m_pGradeLabel = nullptr;
    QLabel* m_pOffered = nullptr;
    QPushButton* m_pUseCalls = nullptr;
    QPushButton* m_pOpenRecords = nullptr;
    CErlangSolver* m_pSolver = nullptr;
};
