/*
 * Writes the widgets a dialog shows to a text file, one tab-separated line per visible direct
 * child, in the order children() returns them. Box gives each widget's geometry relative to the
 * dialog, and Escaped keeps every text on one line. Picture labels take their paths from
 * imagePaths in turn.
 */
#include "bench/FormDescription.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QValidator>

namespace {

// Backslashes are doubled before newlines become "\n", so an escape added here is never doubled
// again. Tabs become spaces because a tab separates fields.
QString Escaped(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

QString Box(const QWidget* pWidget) {
    const QRect r = pWidget->geometry();
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

bool WriteFormDescription(const QDialog& dialog, const QStringList& imagePaths,
                          const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    QTextStream out(&file);
    const QFont font = dialog.font();
    out << "dialog\t" << dialog.width() << ' ' << dialog.height() << '\t' << font.family() << '\t'
        << font.pointSizeF() << '\t' << Escaped(dialog.windowTitle()) << '\n';
    qsizetype nImage = 0;
    // Only the dialog's direct children are visited, so widgets parented to a group box are not
    // written.
    for (QObject* pChild : dialog.children()) {
        auto* pWidget = qobject_cast<QWidget*>(pChild);
        // Only what the dialog shows: not its menus or other windows of its own.
        if (pWidget == nullptr || pWidget->isWindow() || !pWidget->isVisibleTo(&dialog)) {
            continue;
        }
        const QString box = Box(pWidget);
        // Widgets of any type not tested below are skipped without a line.
        if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget)) {
            out << "group\t" << box << '\t' << Escaped(pGroup->title()) << '\n';
        } else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
            QStringList items;
            for (int i = 0; i < pCombo->count(); ++i) {
                items << pCombo->itemText(i);
            }
            // The items are joined with 0x1f before escaping, so a text containing a newline still
            // stays inside one field.
            out << "combo\t" << box << '\t' << int(pCombo->isEnabled()) << '\t'
                << pCombo->currentIndex() << '\t' << Escaped(items.join(QChar(0x1f))) << '\n';
        } else if (auto* pField = qobject_cast<QLineEdit*>(pWidget)) {
            out << "field\t" << box << '\t' << int(pField->isReadOnly()) << '\t'
                << int(pField->validator() != nullptr) << '\t' << Escaped(pField->text()) << '\n';
        } else if (auto* pButton = qobject_cast<QPushButton*>(pWidget)) {
            out << "button\t" << box << '\t' << int(pButton->hasFocus()) << '\t'
                << Escaped(pButton->text()) << '\n';
        } else if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
            if (!pLabel->pixmap().isNull()) {
                // When imagePaths has fewer entries than there are pictures, value() yields an
                // empty path.
                out << "image\t" << box << '\t' << imagePaths.value(nImage++) << '\n';
            } else {
                out << "label\t" << box << '\t' << int(pLabel->alignment()) << '\t'
                    << Escaped(pLabel->text()) << '\n';
            }
        }
    }
    // Flushing first pushes the stream's buffered text to the file, so the error check covers the
    // whole write.
    out.flush();
    return file.error() == QFile::NoError;
}
