#pragma once

#include "model/ModelFit.h"
#include "ui/common/BilingualText.h"

#include <QLabel>
#include <QString>

#include <array>

// What the sizing window's two halves (its layout and its behaviour) share: which number of
// the requirement each field edits, and the form's caption and list for it.
namespace SizingFields {

inline constexpr int kFieldCount = 10;

struct FieldBinding {
    int32_t CMix::*value;
    int captionId;
    int listId;
};
inline constexpr std::array<FieldBinding, kFieldCount> kFields = {{
    {&CMix::nIpPhones, 1051, 1011},
    {&CMix::nAnalogPhones, 1052, 1017},
    {&CMix::nAa, 1053, 1068},
    {&CMix::nVirtualExt, 1069, 1016},
    {&CMix::nTrunkCalls, 1033, 1025},
    {&CMix::nWanCalls, 1034, 1028},
    {&CMix::nFaxSessions, 1063, 1029},
    {&CMix::nAaCalls, 1062, 1015},
    {&CMix::nVmSessions, 1064, 1018},
    {&CMix::nRecordingSessions, 1065, 1030},
}};
inline constexpr int kMemoryCaptionId = 1056;
inline constexpr int kMemoryListId = 1014;
inline constexpr std::array<int, 4> kMarginPresets = {0, 10, 25, 50};

// Which field an edit of the request came from: keystrokes in one field in a row make one
// undo step (0: an edit of its own, such as a button's).
enum EMergeKey : int {
    kMergeFirstField = 1, // ... one for each of the kFieldCount number fields
    kMergeMemory = 20,
    kMergeMargin,
    kMergeSite,
    kMergeNotes,
    kMergeUsers,
    kMergeErlangs,
    kMergeCalls,
    kMergeMinutes,
    kMergeShare,
    kMergeGrade,
    kMergeCustomer,
    kMergePreparedBy,
    kMergeReference,
    // The traffic tab's further figures.
    kMergeInternal = 35,
    kMergeOtherValue,
    kMergeDays,
    kMergeFactor,
    kMergeLossModel,
    kMergeRecall,
};

// Edits of the busy-hour traffic: they make it an input of the sizing.
inline bool IsTrafficKey(int nMergeKey) {
    return (nMergeKey >= kMergeUsers && nMergeKey <= kMergeGrade) ||
           (nMergeKey >= kMergeInternal && nMergeKey <= kMergeRecall);
}

inline QString Tr(const CBilingualText& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

inline QString MarginText(int32_t n) {
    return QString::number(n) + QStringLiteral(" %");
}

// Sets a label's text only when it changes (no relayout, no repaint otherwise).
inline void SetText(QLabel* pLabel, const QString& text) {
    if (pLabel->text() != text) {
        pLabel->setText(text);
    }
}

} // namespace SizingFields
