#pragma once

#include <QDoubleSpinBox>

// A number field for fractions that reads both '.' and ',' as the decimal mark, whatever its
// locale, and shows the value back in its locale's form. No group separators: in a field of
// fractions "1.000" and "1,000" both mean one, never a thousand.
class CDecimalSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit CDecimalSpinBox(QWidget* pParent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    double valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;

private:
    // text with either mark as the locale's decimal mark.
    QString Normalized(const QString& text) const;
};
