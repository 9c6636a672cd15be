#pragma once

#include "core/SizingTarget.h"
#include "io/BilingualText.h"
#include "io/MixFields.h"
#include "model/CapacityModel.h"
#include "model/ModelFit.h"
#include "model/SiteFields.h"

#include <QLabel>
#include <QString>

#include <array>

// What the sizing window's two halves (its layout and its behaviour) share.
namespace SizingFields {

inline constexpr int kFieldCount = 10;

// The fields are the mix's numbers, in the order and by the names of its table (kMixFields);
// the form's list for each (core/SizingTarget's ListOfMixNumber) gives its caption.
static_assert(kMixFields.size() == kFieldCount);
inline constexpr CChoiceList CCapacityModel::*kMemoryList = &CCapacityModel::m_listExternalMemory;
inline constexpr std::array<int, 4> kMarginPresets = {0, 10, 25, 50};

// Which field an edit of the request came from: keystrokes in one field in a row make one
// undo step (0: an edit of its own, such as a button's).
enum EMergeKey : int {
    kMergeFirstField = 1, // ... one for each of the kFieldCount number fields
    kMergeMemory = 20,
    kMergeMargin,
    kMergeUsers,
    kMergeErlangs,
    kMergeCalls,
    kMergeMinutes,
    kMergeShare,
    kMergeGrade,
    // The traffic tab's further figures.
    kMergeInternal = 35,
    kMergeOtherValue,
    kMergeDays,
    kMergeFactor,
    kMergeLossModel,
    kMergeRecall,
    // The WAN link tab's fields (its ticks are edits of their own).
    kMergeLinkCodec = 50,
    kMergeLinkOpus,
    kMergeLinkInterval,
    kMergeLinkLayer,
    kMergeLinkTunnel,
    kMergeLinkCrtp,
    kMergeLinkMpls,
    kMergeLinkUplink,
    kMergeLinkDownlink,
    kMergeLinkShare,
    // The site's texts, one key each (MergeKeyOf).
    kMergeSiteTexts = 60,
};

inline constexpr int MergeKeyOf(ESiteField field) {
    return kMergeSiteTexts + static_cast<int>(field);
}

// The site's texts beside the numbers, a line each: whom the sizing is for, by and with
// (kWhoLine), in the table's order.
inline constexpr size_t kWhoCount = [] {
    size_t n = 0;
    for (const CSiteField& field : kSiteFields) {
        n += (field.places & kWhoLine) != 0 ? 1 : 0;
    }
    return n;
}();
inline constexpr std::array<ESiteField, kWhoCount> kWhoFields = [] {
    std::array<ESiteField, kWhoCount> fields{};
    size_t n = 0;
    for (const CSiteField& field : kSiteFields) {
        if ((field.places & kWhoLine) != 0) {
            fields[n++] = field.id;
        }
    }
    return fields;
}();

// A field's object name: its table name in camel case ("prepared_by": "preparedBy").
inline QString ObjectNameOf(ESiteField field) {
    QString name;
    bool bUpper = false;
    for (const char* p = SiteField(field).name; *p != '\0'; ++p) {
        if (*p == '_') {
            bUpper = true;
            continue;
        }
        name += bUpper ? QChar::fromLatin1(*p).toUpper() : QChar::fromLatin1(*p);
        bUpper = false;
    }
    return name;
}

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
