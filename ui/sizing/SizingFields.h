#pragma once

#include "core/SizingTarget.h"
#include "io/BilingualText.h"
#include "io/BilingualTextQt.h"
#include "io/LabelLanguage.h"
#include "io/MixFields.h"
#include "model/CapacityModel.h"
#include "model/ModelFit.h"
#include "model/Requirement.h"
#include "model/SiteFields.h"
#include "ui/sizing/SizingTexts.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QString>

#include <array>
#include <string>

// What the sizing window and its tabs share.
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

// The one-line texts of the request as the window shows them: the site's field (its text,
// limit and caption in its tables, model/SiteFields.h and io/SiteFieldTexts.h), its object
// name (the field's name) and the undo step its keystrokes merge into. A field is a row.
struct CLineField {
    ESiteField field = ESiteField::Site;
    const char* name = nullptr;
    int nMergeKey = 0;
};

constexpr CLineField LineFieldOf(ESiteField field) {
    return {field, SiteField(field).name, MergeKeyOf(field)};
}

// The site, beside its notes under the numbers.
inline constexpr CLineField kSiteField = LineFieldOf(ESiteField::Site);

// Whom the sizing is for, by and with, and the quote it belongs to (kWhoLine, on the report):
// one line each, right of the numbers, in the table's order.
inline constexpr size_t kWhoCount = [] {
    size_t n = 0;
    for (const CSiteField& field : kSiteFields) {
        n += (field.places & kWhoLine) != 0 ? 1 : 0;
    }
    return n;
}();
inline constexpr std::array<CLineField, kWhoCount> kWhoFields = [] {
    std::array<CLineField, kWhoCount> fields{};
    size_t n = 0;
    for (const CSiteField& field : kSiteFields) {
        if ((field.places & kWhoLine) != 0) {
            fields[n++] = LineFieldOf(field.id);
        }
    }
    return fields;
}();

// Edits of the busy-hour traffic: they make it an input of the sizing.
inline bool IsTrafficKey(int nMergeKey) {
    return (nMergeKey >= kMergeUsers && nMergeKey <= kMergeGrade) ||
           (nMergeKey >= kMergeInternal && nMergeKey <= kMergeRecall);
}

// A caption as screen readers should hear it: without the access-key mark and the colon.
inline QString SpokenName(const CBilingualText& caption, ELanguage language) {
    return Tr(caption, language).remove(u'&').remove(u':');
}

// Numbers read in the language's own notation, without group separators.
inline QLocale LocaleFor(ELanguage language) {
    QLocale locale = language == Labels::kSpanish
                         ? QLocale(QLocale::Spanish, QLocale::Spain)
                         : QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Wide enough for "9999" and the arrows: the width of the window's number fields.
inline int NumberWidth(const QWidget& widget) {
    return widget.fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 40;
}

// A button that Enter in a field never presses: it must not switch the form's model by
// surprise.
inline QPushButton* MakeButton(QWidget* pParent, const char* name) {
    auto* pButton = new QPushButton(pParent);
    pButton->setObjectName(QString::fromLatin1(name));
    pButton->setAutoDefault(false);
    return pButton;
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
