#include "toolkit/DecimalSpinBox.h"

#include <QLineEdit>

CDecimalSpinBox::CDecimalSpinBox(QWidget* pParent) : QDoubleSpinBox(pParent) {
    // What was typed with the other mark, or without a leading zero, shows back in the
    // locale's own form once the field is left.
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        const QString shown = prefix() + textFromValue(value()) + suffix();
        if (lineEdit()->text() != shown) {
            lineEdit()->setText(shown);
        }
    });
}

QString CDecimalSpinBox::Normalized(const QString& text) const {
    const QString mark = locale().decimalPoint();
    QString out = text;
    // The suffix (" %", " min") and prefix may hold either character: leave them alone.
    const qsizetype from = prefix().isEmpty() || !out.startsWith(prefix()) ? 0 : prefix().size();
    const qsizetype to =
        suffix().isEmpty() || !out.endsWith(suffix()) ? out.size() : out.size() - suffix().size();
    for (qsizetype i = from; i < to; ++i) {
        if (out[i] == u'.' || out[i] == u',') {
            out.replace(i, 1, mark);
        }
    }
    return out;
}

QValidator::State CDecimalSpinBox::validate(QString& input, int& pos) const {
    QString normal = Normalized(input);
    return QDoubleSpinBox::validate(normal, pos);
}

double CDecimalSpinBox::valueFromText(const QString& text) const {
    return QDoubleSpinBox::valueFromText(Normalized(text));
}

void CDecimalSpinBox::fixup(QString& input) const {
    QString normal = Normalized(input);
    QDoubleSpinBox::fixup(normal);
    input = normal;
}
