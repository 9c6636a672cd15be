// The start-up baseline: the main form's widgets made the plain Qt way, with no template,
// data exchange or model behind them. The same kinds and number of widgets (group boxes,
// labels, two pictures, read-only fields, drop-down lists with the same items, buttons) at
// the same geometry, in the same font, stacked in the same order; ends after its first
// painted frame.
//   plain_dialog DESCRIPTION
// DESCRIPTION is what `startup_probe --describe` wrote (bench/FormDescription.h); the
// runner makes it on its warm-up run, so both windows match on this machine's fonts.
#include "bench/FirstFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

#include <cstdio>

namespace {

QString Unescaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            ++i;
            out += text[i] == QLatin1Char('n') ? QLatin1Char('\n') : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

QRect Box(const QString& field) {
    const QStringList n = field.split(QLatin1Char(' '));
    return n.size() == 4 ? QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt()) : QRect();
}

// Digits only, as the form's number fields take.
class CDigits : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (QChar ch : input) {
            if (!ch.isDigit()) {
                return Invalid;
            }
        }
        return Acceptable;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DESCRIPTION\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));

    QDialog dialog;
    QIcon icon;
    for (const char* name : {"128", "128-32", "128-48", "128-64", "128-128", "128-256"}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
    }
    dialog.setWindowIcon(icon);
    QPushButton* pFocus = nullptr;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 3) {
            continue;
        }
        const QString& kind = f[0];
        if (kind == QLatin1String("dialog") && f.size() >= 5) {
            const QRect size = Box(QStringLiteral("0 0 ") + f[1]);
            dialog.setFixedSize(size.size());
            dialog.setFont(QFont(f[2], qRound(f[3].toDouble())));
            dialog.setWindowTitle(Unescaped(f.value(4)));
            continue;
        }
        const QRect box = Box(f[1]);
        QWidget* pWidget = nullptr;
        if (kind == QLatin1String("group")) {
            pWidget = new QGroupBox(Unescaped(f[2]), &dialog);
        } else if (kind == QLatin1String("label") && f.size() >= 4) {
            auto* pLabel = new QLabel(Unescaped(f[3]), &dialog);
            pLabel->setAlignment(Qt::Alignment(f[2].toInt()));
            pLabel->setWordWrap(true);
            pWidget = pLabel;
        } else if (kind == QLatin1String("image")) {
            auto* pImage = new QLabel(&dialog);
            pImage->setPixmap(QPixmap(f[2]));
            pWidget = pImage;
        } else if (kind == QLatin1String("field") && f.size() >= 5) {
            auto* pField = new QLineEdit(Unescaped(f[4]), &dialog);
            pField->setReadOnly(f[2] == QLatin1String("1"));
            if (f[3] == QLatin1String("1")) {
                pField->setValidator(new CDigits(pField));
            }
            pWidget = pField;
        } else if (kind == QLatin1String("combo") && f.size() >= 5) {
            auto* pCombo = new QComboBox(&dialog);
            pCombo->addItems(Unescaped(f[4]).split(QChar(0x1f)));
            pCombo->setCurrentIndex(f[3].toInt());
            pCombo->setEnabled(f[2] == QLatin1String("1"));
            pWidget = pCombo;
        } else if (kind == QLatin1String("button") && f.size() >= 4) {
            auto* pButton = new QPushButton(Unescaped(f[3]), &dialog);
            if (f[2] == QLatin1String("1")) {
                pFocus = pButton;
            }
            pWidget = pButton;
        }
        if (pWidget != nullptr) {
            pWidget->setGeometry(box);
        }
    }
    if (pFocus != nullptr) {
        pFocus->setFocus();
    }
    new CFirstFrame(&dialog, [] { QCoreApplication::quit(); });
    dialog.show();
    return QApplication::exec();
}
