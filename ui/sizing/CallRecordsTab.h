#pragma once

#include "io/LabelLanguage.h"

#include "ui/sizing/CallRecordsReading.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

struct CSizingRequest;
class CAnnouncer;
class CSizingDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The sizing window's tab of call records: the customer's own exports read off the GUI
// thread, what they measure per route (busy hours, the most calls at once) beside the
// channels the traffic tab's model gives for them, and one action that puts those channels
// into the requirement. Nothing read changes the sizing until the user takes it.
class CCallRecordsTab : public QWidget {
    Q_OBJECT

public:
    // Changes the request as one undo step (or merged into the step of nMergeKey's field).
    using EditRequestFn =
        std::function<void(const std::function<void(CSizingRequest&)>&, int nMergeKey)>;

    CCallRecordsTab(CSizingDocument& document, EditRequestFn editRequest, QWidget* pParent);

    // The texts in the form's current language.
    void Retranslate();
    // Reads the files in the background; ReadingDone follows.
    void ReadFiles(const QStringList& files);
    // The trunk and WAN channels of the choice picked into the requirement, as one undo step.
    void UseCalls();
    bool IsReading() const { return m_reading.IsRunning(); }
    // The channels the records give by the choice picked (-1 without records read).
    int TrunkChannels() const;
    int WanChannels() const;
    // The mapping step for the files read (the first one a column problem left out, else
    // the first); false where there is no file or the user cancelled.
    bool AskColumns();
    // The route rules' editor; its rules go into the sizing and the files are read again.
    bool AskRules();
    // The tab's controls in the order Tab visits them.
    std::vector<QWidget*> TabChain() const;

    QPushButton* OpenButton() const { return m_pOpen; }
    QPushButton* CancelButton() const { return m_pCancel; }
    QPushButton* UseButton() const { return m_pUse; }
    QProgressBar* ProgressBar() const { return m_pProgress; }
    QLabel* Summary() const { return m_pSummary; }
    QTableWidget* Table() const { return m_pTable; }
    QTableWidget* Replay() const { return m_pReplay; }
    QComboBox* Take() const { return m_pTake; }
    QTabWidget* Views() const { return m_pViews; }
    QCheckBox* AllCalls() const { return m_pAllCalls; }
    QPlainTextEdit* Problems() const { return m_pProblems; }
    QLabel* IntoRequirement() const { return m_pInto; }
    CAnnouncer* Announcer() const { return m_pAnnouncer; }

public slots:
    // The file dialog (several files at once), then reading them.
    void OpenRecords();
    // Stops a read under way; nothing of it is kept.
    void CancelReading();

signals:
    void ReadingDone();

private:
    void Build();
    // The files and how they are read; what they say; what goes into the requirement.
    void BuildTop();
    void BuildTables();
    void BuildBottom();
    void LayOut();
    void OnReadFinished();
    void ShowReading();
    void ShowResult();
    void ShowChannels();
    void ShowReplay();
    void ShowTake();
    void OnRequestChanged();
    void OfferMapping();
    // Files left out for their bad rows: sized all the same if the user says so.
    void AskKeepGoing();
    // Drops what was read (a read under way included): another sizing starts.
    void Forget();
    void ReadAgainIfChanged();
    void SetSetup(const CRecordsSetup& setup);
    QString SummaryText() const;
    ERecordsChoice Choice() const;
    bool HaveCalls() const;

    CSizingDocument& m_doc;
    EditRequestFn m_editRequest;
    CCallRecordsReading m_reading;
    QTimer m_progressTimer;
    // The last read that finished with files taken; a cancelled read leaves it as it was.
    CCallRecordsResult m_result;
    bool m_bHaveResult = false;
    bool m_bLastCancelled = false;
    std::optional<ELanguage> m_language;
    // The files of the last read, and how they were read: a change of the sizing's columns,
    // rules or calls counted reads them again (undo included).
    QStringList m_files;
    CRecordsSetup m_readSetup;
    // The user opened the files: a header that cannot tell its columns gets the mapping step.
    bool m_bOfferMapping = false;

    QPushButton* m_pOpen = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QPushButton* m_pCancel = nullptr;
    QLabel* m_pSummary = nullptr;
    QPushButton* m_pColumns = nullptr;
    QPushButton* m_pRules = nullptr;
    QCheckBox* m_pAllCalls = nullptr;
    QTableWidget* m_pTable = nullptr;
    QTableWidget* m_pReplay = nullptr;
    QTabWidget* m_pViews = nullptr;
    QLabel* m_pTakeLabel = nullptr;
    QComboBox* m_pTake = nullptr;
    QPlainTextEdit* m_pProblems = nullptr;
    QLabel* m_pInto = nullptr;
    QPushButton* m_pUse = nullptr;
    CAnnouncer* m_pAnnouncer = nullptr;
};
