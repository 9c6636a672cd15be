#pragma once

#include "core/FormPort.h"
#include "core/ProjectState.h"
#include "core/SizingHistory.h"
#include "io/SizingFile.h"
#include "model/CapacityModel.h"
#include "model/Requirement.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <optional>

// The request a new sizing starts from: the form's mix as its requirement, its phones as the
// users, a third of the calls internal and the model picked by users per channel. (Files and
// site lists that say neither keep their old meaning: all outside calls, Erlang B.)
CSizingRequest NewSizingRequest(const CMix& mix);

// One sizing: beside the form's model and captions (which the form owns, and which this
// shows read-only), the customer's request, the file the sizing belongs to, what that file
// holds, and the undo history of the whole. The features (sizing window, report, summary)
// read it and edit the request through it; only the form changes the choices.
class CSizingDocument : public QObject {
    Q_OBJECT

public:
    CSizingDocument(const CCapacityModel& model, const CFormCaptions& captions,
                    QObject* pParent = nullptr);
    ~CSizingDocument() override;

    // The form, read-only.
    const CCapacityModel& Model() const { return m_model; }
    ELanguage Language() const;
    CFormPort* Form() const { return m_pForm; }
    void SetForm(CFormPort* pForm) { m_pForm = pForm; }

    const CSizingRequest& Request() const { return m_request; }
    // A user's edit of the request: one undo step, except that edits with the same non-zero
    // merge key in a row (the keystrokes of one field) make one step together.
    // nPlace is the sizing window's key for the field the edit was made in.
    void EditRequest(const CSizingRequest& request, int nMergeKey = 0, int nPlace = 0);
    // The request changed as part of the step just recorded (the configuration chosen with
    // the form's picks): undoing that step undoes both.
    void AmendLastStep(const CSizingRequest& request);
    // The request filled in without the user (the sizing window's first look at the form's
    // mix): no undo step, no work to save, and the steps before it keep it.
    void FillRequest(const CSizingRequest& request);

    // The file the sizing belongs to (empty: never saved) and what it holds.
    const QString& FilePath() const { return m_strFilePath; }
    CSizingFile Current() const;
    // The customer's project: its sites, the one the form shows among them (Project's entry
    // for it is as it was when another site was last shown; ProjectNow's is the form's).
    const CProjectState& Project() const { return *m_pProject; }
    // The same as shared by the undo steps: another pointer, another project.
    const std::shared_ptr<const CProjectState>& ProjectShared() const { return m_pProject; }
    CProjectState ProjectNow() const;
    // An edit of the project that leaves the form on its site (a site renamed, moved, given a
    // role): one undo step.
    void EditProject(const CProjectState& next, int nPlace = 0);
    // Inside one of the form's actions, which records the step: the project, and the request
    // of the site the form now shows.
    void SetProjectInAction(const CProjectState& next);
    void SetRequestInAction(const CSizingRequest& request);
    // Another project (a file opened, a new sizing): no step.
    void ResetProject(const CProjectState& project);

    // The sizing differs from its file.
    bool IsModifiedSinceFile() const;
    // Work that ending or replacing the sizing would lose: a change since the file was
    // opened or saved, or, without a file, a request the user gave.
    bool HasUnsavedWork() const;
    // The sizing is now what strPath holds (opened or saved there).
    void SetFile(const QString& strPath, const CSizingFile& saved);
    // The same for a project file: what it holds is saved, else the project as it is now.
    void SetProjectFile(const QString& strPath,
                        const std::optional<CProjectFile>& saved = std::nullopt);
    // A new sizing starts (a file opened): no undo across it.
    void StartNewHistory();
    // The request counts as the user's work from now on (a recovered sizing).
    void ForgetFilledRequest() {
        m_filled = CSizingRequest{};
        Changed();
    }
    // The user chose to discard the unsaved work: its recovery copy goes when the program ends.
    void DiscardUnsavedWork() { m_bDiscarded = true; }

    // The whole sizing now, for the undo history.
    CSizingSnapshot Snapshot() const;
    // A step of the form's, made in its control nFormPlace.
    void Record(CSizingSnapshot before, int nFormPlace);
    // The form restored a step: where it was made, for the view that made it to take the focus.
    void NotifyStepped(const CStepPlace& place) { emit Stepped(place); }
    // The entry whose state the form is to restore; the request is restored here.
    std::optional<CSizingHistory::CEntry> Undo();
    std::optional<CSizingHistory::CEntry> Redo();
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }

    // A short confirmation for whoever shows the sizing ("Saved to …"): the form's status and
    // the sizing window's, both read to screen readers.
    void Tell(const QString& text) { emit Told(text); }

    // The form tells of its own changes.
    void NotifyChoicesChanged();
    void NotifyLabelsChanged();

    // Keep a recovery copy of unsaved work (the program turns it on; tests need not).
    void EnableRecovery();
    // Writes or removes the recovery copy now, as the sizing stands.
    void UpdateRecoveryNow();

signals:
    void RequestChanged();
    void LabelsChanged();
    void ChoicesChanged();
    // The file, the modified mark, the unsaved work or the history changed.
    void StateChanged();
    void Told(const QString& text);
    void Stepped(const CStepPlace& place);
    // Another sizing took this one's place (New, a file opened): nothing read for the one
    // before belongs to it.
    void NewSizing();
    // Sites added, removed, moved, chosen or given a role (undo included).
    void ProjectChanged();

private:
    void Changed();
    void RestoreRequest(const CSizingRequest& request);
    void RestoreProject(const std::shared_ptr<const CProjectState>& project);

    const CCapacityModel& m_model;
    const CFormCaptions& m_labels;
    CFormPort* m_pForm = nullptr;
    CSizingRequest m_request;
    // What the request was filled in with; without a file, work is a request other than it.
    CSizingRequest m_filled;
    QString m_strFilePath;
    CSizingFile m_saved;
    std::shared_ptr<const CProjectState> m_pProject;
    // What the file holds as a project (its sites beside the one shown); empty: m_saved's.
    std::optional<CProjectFile> m_savedProject;
    CSizingHistory m_history;
    int m_nLastMergeKey = 0;
    bool m_bRecovery = false;
    bool m_bRecoveryWritten = false;
    bool m_bDiscarded = false;
    QTimer m_recoveryTimer;
};
