/*
 * Holds the sizing request and the project state, with undo history, comparison against the saved
 * file, and a timed recovery copy. EditRequest, EditProject and Record log a snapshot before each
 * change. Undo and Redo restore snapshots, while the InAction and Restore setters change state
 * without recording anything. Each recorded change goes through Changed, which emits StateChanged
 * and, once recovery is enabled, restarts a single-shot timer, so UpdateRecoveryNow writes or
 * removes the copy 300 ms after the last change. The project is held as a shared pointer to const,
 * and snapshots share that pointer.
 */
#include "core/SizingDocument.h"

#include "core/DerivedCalls.h"

#include "core/RecoveryCopy.h"
#include "core/SizingFileState.h"
#include "io/LabelLanguage.h"

#include <utility>

namespace {

// Long enough to gather the keystrokes of a burst of typing into one write, short enough
// that a crash right after a change still finds it on disk.
constexpr int kRecoveryDelayMs = 300;

} // namespace

CSizingRequest NewSizingRequest(const CMix& mix) {
    CSizingRequest request;
    request.requirement = mix;
    // Users default to the IP and analog phones combined, and the trunk share is the complement of
    // the internal share, so the two shares add up to one.
    request.traffic.nUsers = mix.nIpPhones + mix.nAnalogPhones;
    request.traffic.dInternalShare = kDefaultInternalShare;
    request.traffic.dTrunkShare = 1.0 - kDefaultInternalShare;
    request.traffic.eModel = ETrafficModelPick::Auto;
    return request;
}

CSizingDocument::CSizingDocument(const CCapacityModel& model, const CFormCaptions& labels,
                                 QObject* pParent)
    : QObject(pParent), m_model(model), m_labels(labels),
      m_pProject(std::make_shared<const CProjectState>(ProjectState::OneSite(CSizingFile{}))) {
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(kRecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &CSizingDocument::UpdateRecoveryNow);
}

CSizingDocument::~CSizingDocument() {
    // Work that ends without a question (the program stopped from outside) stays recoverable.
    if (m_bRecoveryWritten && (m_bDiscarded || !HasUnsavedWork())) {
        RecoveryCopy::Remove();
    }
}

ELanguage CSizingDocument::Language() const {
    return Labels::FromRow(m_model.m_listLanguage.GetCurSel());
}

void CSizingDocument::EditRequest(const CSizingRequest& edited, int nMergeKey, int nPlace) {
    // Derived calls change with their source in the same step.
    const CSizingRequest request = InStep(edited);
    if (request == m_request) {
        return;
    }
    // Consecutive edits with the same nonzero key fold into one undo step, provided there is a
    // step to fold into: keys 5 then 5 make one step, and 5 then 0 make two.
    const bool bMerge = nMergeKey != 0 && nMergeKey == m_nLastMergeKey && m_history.CanUndo();
    if (!bMerge) {
        m_history.Record(Snapshot(), CStepPlace{0, nPlace});
    }
    m_request = request;
    m_nLastMergeKey = nMergeKey;
    emit RequestChanged();
    Changed();
}

void CSizingDocument::AmendLastStep(const CSizingRequest& amended) {
    const CSizingRequest request = InStep(amended);
    if (request == m_request) {
        return;
    }
    m_request = request;
    m_nLastMergeKey = 0;
    emit RequestChanged();
    Changed();
}

void CSizingDocument::FillRequest(const CSizingRequest& filled) {
    const CSizingRequest request = InStep(filled);
    if (request == m_request) {
        return;
    }
    // Rewrites the request held in history instead of recording a step. When the filled baseline
    // equalled the current request, the baseline follows, so filling alone does not count as
    // unsaved work.
    m_history.ReplaceRequest(m_request, request);
    if (m_filled == m_request) {
        m_filled = request;
    }
    m_request = request;
    emit RequestChanged();
    Changed();
}

CSizingFile CSizingDocument::Current() const {
    return SizingFileOf(m_model, m_request);
}

CProjectState CSizingDocument::ProjectNow() const {
    return ProjectState::Now(*m_pProject, Current());
}

void CSizingDocument::EditProject(const CProjectState& next, int nPlace) {
    if (next == *m_pProject) {
        return;
    }
    m_history.Record(Snapshot(), CStepPlace{0, nPlace});
    m_nLastMergeKey = 0;
    m_pProject = std::make_shared<const CProjectState>(next);
    emit ProjectChanged();
    Changed();
}

void CSizingDocument::SetProjectInAction(const CProjectState& next) {
    m_pProject = std::make_shared<const CProjectState>(next);
    emit ProjectChanged();
}

void CSizingDocument::SetRequestInAction(const CSizingRequest& request) {
    m_nLastMergeKey = 0;
    if (request != m_request) {
        m_request = request;
        emit RequestChanged();
    }
}

void CSizingDocument::ResetProject(const CProjectState& project) {
    m_pProject = std::make_shared<const CProjectState>(project);
    emit ProjectChanged();
    Changed();
}

void CSizingDocument::RestoreProject(const std::shared_ptr<const CProjectState>& project) {
    // Pointers are compared, not values: restoring the very same shared state emits nothing.
    if (project != nullptr && project != m_pProject) {
        m_pProject = project;
        emit ProjectChanged();
    }
}

bool CSizingDocument::IsModifiedSinceFile() const {
    if (m_strFilePath.isEmpty()) {
        return false;
    }
    if (m_savedProject) {
        return ProjectState::FileOf(ProjectNow()) != *m_savedProject;
    }
    // Without a saved project, a project of more than one site always counts as modified against
    // the single-site file.
    return Current() != m_saved || m_pProject->sites.size() > 1;
}

bool CSizingDocument::HasUnsavedWork() const {
    if (!m_strFilePath.isEmpty()) {
        return IsModifiedSinceFile();
    }
    // With no file, work counts as unsaved when the request differs from the filled baseline and
    // is not the default request, or when there is more than one site.
    return (m_request != m_filled && m_request != CSizingRequest{}) || m_pProject->sites.size() > 1;
}

void CSizingDocument::SetFile(const QString& strPath, const CSizingFile& saved) {
    m_strFilePath = strPath;
    m_saved = saved;
    m_savedProject.reset();
    Changed();
}

void CSizingDocument::SetProjectFile(const QString& strPath,
                                     const std::optional<CProjectFile>& saved) {
    m_strFilePath = strPath;
    m_saved = Current();
    // Without a saved project given, the current project becomes the baseline.
    m_savedProject = saved ? *saved : ProjectState::FileOf(ProjectNow());
    Changed();
}

void CSizingDocument::StartNewHistory() {
    m_history.Clear();
    m_nLastMergeKey = 0;
    // The current request becomes the baseline against which unsaved work is judged.
    m_filled = m_request;
    m_bDiscarded = false;
    Changed();
    emit NewSizing();
}

CSizingSnapshot CSizingDocument::Snapshot() const {
    return {{m_model, m_labels}, m_request, m_pProject};
}

void CSizingDocument::Record(CSizingSnapshot before, int nFormPlace) {
    m_history.Record(std::move(before), CStepPlace{nFormPlace, 0});
    m_nLastMergeKey = 0;
    Changed();
}

std::optional<CSizingHistory::CEntry> CSizingDocument::Undo() {
    // The current snapshot is handed over so that history can keep it for Redo; the project is
    // restored before the request.
    std::optional<CSizingHistory::CEntry> entry = m_history.Undo(Snapshot());
    if (entry) {
        RestoreProject(entry->state.project);
        RestoreRequest(entry->state.request);
    }
    return entry;
}

std::optional<CSizingHistory::CEntry> CSizingDocument::Redo() {
    std::optional<CSizingHistory::CEntry> entry = m_history.Redo(Snapshot());
    if (entry) {
        RestoreProject(entry->state.project);
        RestoreRequest(entry->state.request);
    }
    return entry;
}

void CSizingDocument::RestoreRequest(const CSizingRequest& request) {
    m_nLastMergeKey = 0;
    if (request != m_request) {
        m_request = request;
        emit RequestChanged();
    }
}

void CSizingDocument::NotifyChoicesChanged() {
    emit ChoicesChanged();
    Changed();
}

void CSizingDocument::NotifyLabelsChanged() {
    emit LabelsChanged();
}

void CSizingDocument::EnableRecovery() {
    m_bRecovery = true;
}

void CSizingDocument::Changed() {
    emit StateChanged();
    if (m_bRecovery) {
        // Restarting a running timer postpones it, so a burst of changes makes one write.
        m_recoveryTimer.start();
    }
}

void CSizingDocument::UpdateRecoveryNow() {
    m_recoveryTimer.stop();
    if (!m_bRecovery) {
        return;
    }
    if (HasUnsavedWork()) {
        QString error;
        // A copy that cannot be written leaves the sizing as it is; the user's own save
        // still tells its reason.
        m_bRecoveryWritten =
            RecoveryCopy::Write(ProjectState::FileOf(ProjectNow()), m_strFilePath, &error) ||
            m_bRecoveryWritten;
    } else if (m_bRecoveryWritten) {
        RecoveryCopy::Remove();
        m_bRecoveryWritten = false;
    }
}
