/*
 * Compares the form with its model for the tests. FormStateDifference walks the drop-down and
 * number bindings, then the dialog's label texts, and finds each widget by the object name made
 * from its id. ModelStateDifference compares two models over the same tables plus the product text
 * and two key amounts. Both stop at the first mismatch and return it as a readable message, so a
 * test can compare the result with QString() and see the reason in the failure output.
 */
#include "FormStateCheck.h"

#include "ui/form/MainFormBindings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace MainFormBindings;

namespace {

// Labels show their text and group boxes show their title. Any other widget yields a fixed marker,
// so the comparison reports a mismatch instead of crashing.
QString ShownCaption(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (auto* box = qobject_cast<const QGroupBox*>(w)) {
        return box->title();
    }
    return QStringLiteral("<not a caption>");
}

} // namespace

QString FormStateDifference(const COrvane_CalcDlg& dlg) {
    const CCapacityModel& model = dlg.Model();
    for (const ListBinding& binding : kLists) {
        // The bindings hold pointers to members, so the same table reads this const model and the
        // reference model that ApplyToModel changes.
        const CChoiceList& list = model.*binding.list;
        auto* combo = dlg.findChild<QComboBox*>(QString::number(binding.id));
        if (combo == nullptr) {
            return QStringLiteral("no drop-down %1").arg(binding.id);
        }
        // The row count is checked first, so the loop below never reads past either list.
        if (combo->count() != list.GetCount()) {
            return QStringLiteral("%1 shows %2 rows, model has %3")
                .arg(binding.id)
                .arg(combo->count())
                .arg(list.GetCount());
        }
        for (int i = 0; i < combo->count(); ++i) {
            // Model rows are std::string read as UTF-8, so an accented row must match the combo
            // text after that conversion.
            if (combo->itemText(i) != QString::fromStdString(list.GetText(i))) {
                return QStringLiteral("%1 row %2 reads %3")
                    .arg(binding.id)
                    .arg(i)
                    .arg(combo->itemText(i));
            }
        }
        // The current row is compared only after the rows agree, so a difference here is a
        // selection mismatch and not a differently filled list.
        if (combo->currentIndex() != list.GetCurSel()) {
            return QStringLiteral("%1 shows row %2, model %3")
                .arg(binding.id)
                .arg(combo->currentIndex())
                .arg(list.GetCurSel());
        }
        if (combo->isEnabled() != list.IsEnabled()) {
            return QStringLiteral("%1 enabled %2, model %3")
                .arg(binding.id)
                .arg(combo->isEnabled())
                .arg(list.IsEnabled());
        }
    }
    for (const IntBinding& binding : kNumbers) {
        auto* field = dlg.findChild<QLineEdit*>(QString::number(binding.id));
        if (field == nullptr) {
            return QStringLiteral("no field %1").arg(binding.id);
        }
        // A field must show exactly QString::number of the value: 12 must read "12", not "012" or
        // "12.0".
        if (field->text() != QString::number(model.*binding.value)) {
            return QStringLiteral("%1 shows %2, model %3")
                .arg(binding.id)
                .arg(field->text())
                .arg(model.*binding.value);
        }
    }
    // Every id in LabelTexts must name a widget. A missing one is reported with "<missing>" as its
    // shown text.
    for (const auto& [id, text] : dlg.LabelTexts()) {
        auto* w = dlg.findChild<QWidget*>(QString::number(id));
        if (w == nullptr || ShownCaption(w) != text) {
            return QStringLiteral("caption %1 shows \"%2\", expected \"%3\"")
                .arg(id)
                .arg(w != nullptr ? ShownCaption(w) : QStringLiteral("<missing>"))
                .arg(text);
        }
    }
    return QString();
}

QString ModelStateDifference(const CCapacityModel& a, const CCapacityModel& b) {
    // The order of these checks decides which difference is named when there are several: product
    // text first, then numbers, key indices, key amounts and lists.
    if (a.m_strProduct != b.m_strProduct) {
        return QStringLiteral("product text differs");
    }
    for (const IntBinding& binding : kNumbers) {
        if (a.*binding.value != b.*binding.value) {
            return QStringLiteral("quantity shown in %1: %2 vs %3")
                .arg(binding.id)
                .arg(a.*binding.value)
                .arg(b.*binding.value);
        }
    }
    for (const KeyIndexBinding& binding : kKeyIndices) {
        if (a.*binding.value != b.*binding.value) {
            return QStringLiteral("key index of %1 differs").arg(binding.id);
        }
    }
    // These two amounts are compared by name, outside the binding tables.
    if (a.m_nKeyIpPhones != b.m_nKeyIpPhones || a.m_nKeyRecording != b.m_nKeyRecording) {
        return QStringLiteral("key amounts differ");
    }
    for (const ListBinding& binding : kLists) {
        const CChoiceList& x = a.*binding.list;
        const CChoiceList& y = b.*binding.list;
        // Whole item sequences are compared, so an equal current index over different rows still
        // counts as a difference.
        if (x.Items() != y.Items() || x.GetCurSel() != y.GetCurSel() ||
            x.IsEnabled() != y.IsEnabled()) {
            return QStringLiteral("list %1 differs").arg(binding.id);
        }
    }
    return QString();
}
