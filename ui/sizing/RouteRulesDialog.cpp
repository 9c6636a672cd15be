/*
 * Runs a modal dialog where route rules are edited as CSV lines. The current rules are written out
 * as lines by LineOf. Every change of the text reparses the whole of it with RouteRulesCsv from an
 * in-memory buffer. The check panel lists the reader's problems, then each rule with its source
 * line, and with its hits only when the rules are unchanged. OK is enabled only while there are no
 * problems and no more than kRecordsRulesMax rules; on acceptance the last parse becomes *pRules.
 */
#include "ui/sizing/RouteRulesDialog.h"

#include "core/RecordsTraceWords.h"
#include "io/RouteRulesCsv.h"
#include "io/SafeTextQt.h"
#include "io/SizingLimits.h"
#include "ui/sizing/CallRecordsTexts.h"
#include "ui/sizing/SizingFields.h"

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CallRecordsTexts;

namespace {

// Quotes a field that holds a comma, a quote, or leading or trailing spaces, and doubles its
// quotes. For example, the field say "hi" becomes "say ""hi""", and a,b becomes "a,b".
QString LineOf(const CRouteRule& rule) {
    QStringList texts;
    for (const std::string& text : RouteRulesCsv::TextsOf(rule)) {
        QString field = QString::fromStdString(text);
        // Quoted where the CSV reader would otherwise split or cut it.
        if (field.contains(u',') || field.contains(u'"') || field.trimmed() != field) {
            field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
        }
        texts << field;
    }
    return texts.join(u',');
}

struct CChecked {
    std::vector<CRouteRule> rules;
    std::vector<int64_t> lines;
    QStringList problems;
};

// The text is read as UTF-8 through a QBuffer over a local copy, so the file reader checks it
// exactly as it would check a file. name labels the problems.
CChecked Check(const QString& text, const QString& name, ELanguage n) {
    CChecked out;
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    RouteRulesCsv::ReadFrom(
        buffer, name, &out.rules, [&](const CReadProblem& p) { out.problems << ProblemText(p, n); },
        &out.lines);
    return out;
}

} // namespace

namespace RouteRulesDialog {

bool Ask(QWidget* pParent, const std::vector<CRouteRule>& current, const std::vector<int64_t>& hits,
         ELanguage n, std::vector<CRouteRule>* pRules) {
    QDialog dialog(pParent);
    dialog.setObjectName(QStringLiteral("routeRules"));
    dialog.setWindowTitle(Tr(kRulesTitle, n));
    auto* pIntro = new QLabel(Tr(kRulesIntro, n));
    pIntro->setWordWrap(true);
    pIntro->setTextFormat(Qt::PlainText);
    auto* pEdit = new QPlainTextEdit;
    pEdit->setObjectName(QStringLiteral("routeRulesText"));
    pEdit->setTabChangesFocus(true);
    pEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    pEdit->setAccessibleName(Tr(kRulesName, n));
    QStringList lines;
    for (const CRouteRule& rule : current) {
        lines << LineOf(rule);
    }
    pEdit->setPlainText(lines.join(u'\n'));
    auto* pIntroLabel = new QLabel(Tr(kRulesName, n));
    pIntroLabel->setBuddy(pEdit);

    auto* pChecked = new QPlainTextEdit;
    pChecked->setObjectName(QStringLiteral("routeRulesChecked"));
    pChecked->setReadOnly(true);
    pChecked->setTabChangesFocus(true);
    pChecked->setLineWrapMode(QPlainTextEdit::NoWrap);
    pChecked->setAccessibleName(Tr(kRulesChecked, n));
    pChecked->setFixedHeight(pChecked->fontMetrics().lineSpacing() * 5 + 10);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    CChecked checked;
    // checked.lines has one entry per rule in checked.rules, giving the text line each rule came
    // from; the loop indexes both by i.
    auto check = [&] {
        checked = Check(pEdit->toPlainText(), Tr(kRulesFile, n), n);
        QStringList out = checked.problems;
        // Hits are shown only when the parsed rules equal current and hits has one count per rule;
        // otherwise each rule is marked as not yet read.
        const bool bSame = checked.rules == current && hits.size() == current.size();
        for (size_t i = 0; i < checked.rules.size(); ++i) {
            const QString rule = SafeText::Escaped(LineOf(checked.rules[i]));
            const QString line = QString::number(checked.lines[i]);
            out << (bSame
                        ? Tr(kRulesHits, n).arg(line, rule, RecordsTraceWords::Grouped(hits[i], n))
                        : Tr(kRulesNotRead, n).arg(line, rule));
        }
        if (checked.rules.size() > static_cast<size_t>(kRecordsRulesMax)) {
            out.prepend(Tr(kRulesTooMany, n).arg(kRecordsRulesMax));
        }
        // An empty text with no problems still says something, rather than leaving the panel
        // blank.
        if (checked.rules.empty() && checked.problems.isEmpty()) {
            out << Tr(kRulesNoHits, n);
        }
        pChecked->setPlainText(out.join(u'\n'));
        pButtons->button(QDialogButtonBox::Ok)
            ->setEnabled(checked.problems.isEmpty() &&
                         checked.rules.size() <= static_cast<size_t>(kRecordsRulesMax));
    };
    // The check reruns on every keystroke, so checked always matches the text as it stands when OK
    // is pressed.
    QObject::connect(pEdit, &QPlainTextEdit::textChanged, &dialog, check);
    check();

    auto* pLayout = new QVBoxLayout(&dialog);
    pLayout->addWidget(pIntro);
    pLayout->addWidget(pIntroLabel);
    pLayout->addWidget(pEdit, 1);
    pLayout->addWidget(pChecked);
    pLayout->addWidget(pButtons);
    dialog.resize(dialog.fontMetrics().averageCharWidth() * 110, 480);
    pEdit->setFocus();
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    *pRules = checked.rules;
    return true;
}

} // namespace RouteRulesDialog
