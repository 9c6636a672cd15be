#pragma once

#include "toolkit/CaptionLayout.h"
#include "toolkit/FormTemplate.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

class CForm;

// The passive and text controls of a form. Each asks its form for colours before it paints
// (CForm::QueryCtlColor), so a form can recolour single controls.

class CFormLabel : public QLabel {
    Q_OBJECT
public:
    CFormLabel(CForm* pForm, bool bNotify);

signals:
    // Only for labels made with bNotify; others let clicks through to what lies below.
    void clicked();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    CForm* m_pForm;
    bool m_bPressed = false;
    CCaptionLayoutCache m_layout;
};

// A frame with a caption, drawn around its neighbours; it is their sibling, never their parent.
class CFormGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit CFormGroupBox(CForm* pForm);

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    CForm* m_pForm;
    CCaptionLayoutCache m_layout;
    // The caption on one line and its width, for m_layout's generation m_nCaptionFor.
    unsigned m_nCaptionFor = 0;
    QString m_caption;
    int m_nCaptionWidth = 0;
};

class CFormField : public QLineEdit {
    Q_OBJECT
public:
    explicit CFormField(CForm* pForm);

    // Where the text is drawn: the style's contents box, widened into its padding where
    // the style's margins leave less than one line of the font.
    QRect TextRect() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    // The box is the template's; the text's margins give way (some styles pad fields more
    // than a small box has room for).
    void FitTextMargins();

private:
    CForm* m_pForm;
};

// A picture on a form. Screen readers pass over it as decoration: the form's texts say
// everything it shows.
class CFormImage : public QLabel {
    Q_OBJECT
public:
    explicit CFormImage(QWidget* pParent);
};
