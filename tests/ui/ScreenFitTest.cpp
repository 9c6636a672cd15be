// The form on small screens, in every installed style, in light and dark colours.
#include "FormDriver.h"
#include "ModalRun.h"

#include "toolkit/DialogUnits.h"
#include "toolkit/DropDown.h"
#include "toolkit/FormControls.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/MainFormTemplate.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

using namespace MainFormBindings;

namespace {

// A form on a screen of a given size, framed by a window manager of a given frame.
class CFakeScreenDlg : public COrvane_CalcDlg {
public:
    CFakeScreenDlg(QRect area, QMargins frame) : m_area(area), m_frame(frame) {}
    QRect AvailableArea() const override { return m_area; }
    QMargins FrameMargins() const override { return m_frame; }

private:
    QRect m_area;
    QMargins m_frame;
};

// The form's font at a text scale, as the desktop's font DPI would make it.
void ScaleFont(QWidget& form, double factor) {
    QFont font = form.font();
    font.setPointSizeF(font.pointSizeF() * factor);
    form.setFont(font);
}

// Sets the application style for one scope and restores the previous one.
class CStyleScope {
public:
    explicit CStyleScope(const QString& name) : m_previous(QApplication::style()->name()) {
        QApplication::setStyle(name);
    }
    ~CStyleScope() { QApplication::setStyle(m_previous); }
    CStyleScope(const CStyleScope&) = delete;
    CStyleScope& operator=(const CStyleScope&) = delete;

private:
    QString m_previous;
};

double Luminance(QColor colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// WCAG 2 contrast ratio, 1 to 21.
double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette() {
    QPalette palette(QColor(53, 53, 53)); // button and window
    palette.setColor(QPalette::Window, QColor(45, 45, 45));
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(240, 240, 240));
    palette.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    return palette;
}

QColor PixelAt(const QImage& image, QPoint formPoint) {
    const qreal scale = image.devicePixelRatio();
    return image.pixelColor((QPointF(formPoint) * scale).toPoint());
}

} // namespace

TEST(ScreenFit, SmallScreenAtLargeTextShrinksTheFormInsideTheArea) {
    struct Case {
        const char* name;
        QRect area;
        QMargins frame;
        double textScale;
    };
    // 1366 x 768 with a 32 px panel, at 125 % text; the same with a tall frame; a screen
    // smaller than the form at the legible minimum, where the title bar must stay reachable.
    const Case cases[] = {
        {"1366x768 at 125 %", QRect(0, 32, 1366, 736), QMargins(1, 37, 1, 1), 1.25},
        {"1366x768, no panel", QRect(0, 0, 1366, 768), QMargins(4, 30, 4, 4), 1.25},
        {"800x400", QRect(10, 20, 800, 400), QMargins(4, 30, 4, 4), 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFakeScreenDlg dlg(c.area, c.frame);
        ScaleFont(dlg, c.textScale);
        const double pointsAsked = dlg.font().pointSizeF();
        const QSize asked = dlg.TemplateSize();
        RunModal(dlg, [&] {
            const QRect outer(dlg.pos(), dlg.size().grownBy(c.frame));
            const CBaseUnits units = dlg.BaseUnits();
            std::printf("%s: asked %dx%d at %.1f pt; shown %dx%d at %.1f pt, frame at (%d,%d) "
                        "%dx%d\n",
                        c.name, asked.width(), asked.height(), pointsAsked, dlg.width(),
                        dlg.height(), dlg.font().pointSizeF(), outer.x(), outer.y(), outer.width(),
                        outer.height());
            EXPECT_GE(dlg.font().pointSizeF(), CForm::kMinPointSize);
            EXPECT_LT(dlg.font().pointSizeF(), pointsAsked);
            if (outer.height() <= c.area.height()) {
                EXPECT_TRUE(c.area.contains(outer));
                // Centred, frame included.
                EXPECT_LE(std::abs(outer.center().x() - c.area.center().x()), 1);
                EXPECT_LE(std::abs(outer.center().y() - c.area.center().y()), 1);
            } else {
                // Too small even at the legible minimum: the title bar stays on the screen.
                EXPECT_DOUBLE_EQ(dlg.font().pointSizeF(), CForm::kMinPointSize);
                EXPECT_EQ(outer.top(), c.area.top());
                EXPECT_LE(std::abs(outer.center().x() - c.area.center().x()), 1);
            }
            // Every control follows the smaller dialog units.
            EXPECT_EQ(dlg.size(), dlg.TemplateSize());
            for (const ControlTemplate& control : MainFormTemplate().controls) {
                if (control.id != -1 && control.kind != ControlKind::Image) {
                    EXPECT_EQ(dlg.Item(control.id)->geometry(),
                              DialogToPixels(control.x, control.y, control.w, control.h, units))
                        << control.id;
                }
            }
            // So does the comparison's button, which the form adds beside its template.
            EXPECT_EQ(dlg.Button(COrvane_CalcDlg::kCompareButtonId)->geometry(),
                      DialogToPixels(249, 404, 100, 15, units));
            dlg.EndDialog(CForm::kCancel);
        });
    }
}

// On whatever screen the test runs (also a 1366 x 768 one at 120 dpi, see CMakeLists.txt).
TEST(ScreenFit, FitsTheScreenItRunsOn) {
    COrvane_CalcDlg dlg;
    const double points = dlg.font().pointSizeF();
    const QSize asked = dlg.TemplateSize();
    RunModal(dlg, [&] {
        const QRect area = dlg.screen()->availableGeometry();
        const QRect frame = dlg.frameGeometry();
        std::printf("screen %dx%d at %.0f dpi: asked %dx%d at %.1f pt; shown %dx%d at %.1f pt, "
                    "frame (%d,%d) %dx%d\n",
                    area.width(), area.height(), dlg.screen()->logicalDotsPerInch(), asked.width(),
                    asked.height(), points, dlg.width(), dlg.height(), dlg.font().pointSizeF(),
                    frame.x(), frame.y(), frame.width(), frame.height());
        EXPECT_TRUE(area.contains(frame));
        EXPECT_GE(dlg.font().pointSizeF(), CForm::kMinPointSize);
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
        EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(ScreenFit, ALargeScreenKeepsTheFontAndCentresTheFrame) {
    const QRect area(0, 0, 1920, 1050);
    const QMargins frame(2, 30, 2, 2);
    CFakeScreenDlg dlg(area, frame);
    const double points = dlg.font().pointSizeF();
    RunModal(dlg, [&] {
        EXPECT_DOUBLE_EQ(dlg.font().pointSizeF(), points);
        const QRect outer(dlg.pos(), dlg.size().grownBy(frame));
        EXPECT_LE(std::abs(outer.center().y() - area.center().y()), 1);
        EXPECT_LE(std::abs(outer.center().x() - area.center().x()), 1);
        dlg.EndDialog(CForm::kCancel);
    });
}

// Each field's and list's text has room in its box, in every style Debian packages for Qt 6.
TEST(StyleFit, TextsFitTheirBoxesInEveryStyle) {
    const QStringList installed = QStyleFactory::keys();
    for (const QString& name : {QStringLiteral("Fusion"), QStringLiteral("Windows"),
                                QStringLiteral("Adwaita"), QStringLiteral("Adwaita-Dark")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(installed.contains(name, Qt::CaseInsensitive))
            << "style not installed (scripts/packages.sh installs adwaita-qt6)";
        const CStyleScope style(name);
        COrvane_CalcDlg dlg;
        RunModal(dlg, [&] {
            const QFontMetrics metrics = dlg.fontMetrics();
            int nFields = 0;
            for (CFormField* field : dlg.findChildren<CFormField*>()) {
                ++nFields;
                const QRect text = field->TextRect();
                SCOPED_TRACE(field->objectName().toStdString());
                EXPECT_GE(text.height(), metrics.height());
                // The widest number the field shows, "100000", with the widget's margins.
                EXPECT_GE(text.width(), metrics.horizontalAdvance(QStringLiteral("100000")) + 2);
                EXPECT_TRUE(field->rect().contains(text));
            }
            EXPECT_EQ(nFields, 16);
            int nLists = 0;
            for (CDropDown* list : dlg.findChildren<CDropDown*>()) {
                ++nLists;
                SCOPED_TRACE(list->objectName().toStdString());
                int widest = 0;
                for (int row = 0; row < list->count(); ++row) {
                    if (metrics.horizontalAdvance(list->itemText(row)) >
                        metrics.horizontalAdvance(list->itemText(widest))) {
                        widest = row;
                    }
                }
                const int current = list->currentIndex();
                const QSignalBlocker blocker(list);
                list->setCurrentIndex(widest);
                const QRect label = list->LabelRect();
                EXPECT_GE(label.height(), metrics.height());
                EXPECT_GE(label.width(), metrics.horizontalAdvance(list->itemText(widest)) + 1);
                EXPECT_TRUE(list->rect().contains(label));
                list->setCurrentIndex(current);
            }
            EXPECT_EQ(nLists, 16);
            dlg.EndDialog(CForm::kCancel);
        });
    }
}

// Every button's caption has room inside its frame in both languages, also those added beside
// the specified ones (a cut "Dimensionar y comparar modelos..." was seen in Spanish).
TEST(StyleFit, ButtonCaptionsFitInBothLanguages) {
    for (const QString& name : {QStringLiteral("Fusion"), QStringLiteral("Adwaita")}) {
        const CStyleScope style(name);
        COrvane_CalcDlg dlg;
        RunModal(dlg, [&] {
            for (ELanguage language : {Labels::kEnglish, Labels::kSpanish}) {
                SCOPED_TRACE(name.toStdString() + " language " +
                             std::to_string(Labels::RowOf(language)));
                if (language == Labels::kSpanish) {
                    drive::PickRow(drive::List(dlg, kLanguageId), 1);
                }
                for (QPushButton* button : dlg.findChildren<QPushButton*>()) {
                    if (!button->isVisible()) {
                        continue;
                    }
                    QString text = button->text();
                    text.remove(QLatin1Char('&'));
                    SCOPED_TRACE(text.toStdString());
                    QStyleOptionButton option;
                    option.initFrom(button);
                    option.text = button->text();
                    const QRect contents = button->style()->subElementRect(
                        QStyle::SE_PushButtonContents, &option, button);
                    EXPECT_LE(button->fontMetrics().horizontalAdvance(text), contents.width());
                }
            }
            dlg.EndDialog(CForm::kCancel);
        });
    }
}

// The footnote lies on the form's own colour, read-only fields too, with their border; every
// text but the red footnote reaches 4.5:1 in light and dark colours.
TEST(Colours, FootnoteAndReadOnlyFieldsOnTheFormsColour) {
    const CStyleScope style(QStringLiteral("Fusion"));
    QPalette light = QApplication::style()->standardPalette();
    // Button and window colours that differ, as in many themes.
    light.setColor(QPalette::Button, QColor(200, 210, 240));
    const QPalette previous = QApplication::palette();
    for (const auto& [name, palette] :
         {std::pair{"light", light}, std::pair{"dark", DarkPalette()}}) {
        SCOPED_TRACE(name);
        QApplication::setPalette(palette);
        COrvane_CalcDlg dlg;
        RunModal(dlg, [&] {
            const QImage image = dlg.grab().toImage();
            const QColor window = dlg.palette().color(QPalette::Window);

            const QRect footnote = dlg.Item(kFootnoteId)->geometry();
            int nRed = 0;
            int nWindow = 0;
            for (int y = footnote.top(); y <= footnote.bottom(); ++y) {
                for (int x = footnote.left(); x <= footnote.right(); ++x) {
                    const QColor c = PixelAt(image, QPoint(x, y));
                    nRed += c.red() > 200 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
                    nWindow += c == window ? 1 : 0;
                }
            }
            EXPECT_GT(nRed, 20);
            // No box of another colour: nearly all of the label is the form's colour.
            EXPECT_GT(nWindow, footnote.width() * footnote.height() * 6 / 10);

            // A read-only field: the form's colour inside (right of its digits), a border
            // of another colour at its edge.
            const QRect field = dlg.Item(1001)->geometry();
            EXPECT_EQ(PixelAt(image, QPoint(field.right() - 4, field.center().y())), window);
            EXPECT_NE(PixelAt(image, QPoint(field.center().x(), field.top())), window);

            const QPalette& p = dlg.palette();
            const std::pair<const char*, double> contrasts[] = {
                {"labels", Contrast(p.color(QPalette::WindowText), window)},
                {"fields", Contrast(dlg.Field(1001)->palette().color(QPalette::Text), window)},
                {"lists and buttons",
                 Contrast(p.color(QPalette::ButtonText), p.color(QPalette::Button))},
            };
            for (const auto& [what, ratio] : contrasts) {
                std::printf("%s palette, %s: %.1f:1\n", name, what, ratio);
                EXPECT_GE(ratio, 4.5) << what;
            }
            std::printf("%s palette, footnote (red 255,0,0): %.1f:1\n", name,
                        Contrast(QColor(255, 0, 0), window));
            dlg.EndDialog(CForm::kCancel);
        });
    }
    QApplication::setPalette(previous);
}

TEST(Shell, WindowIconHasEverySizeAShellAsksFor) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        const QList<QSize> sizes = dlg.windowIcon().availableSizes();
        for (const int n : {16, 32, 48, 64, 128, 256}) {
            EXPECT_TRUE(sizes.contains(QSize(n, n))) << n;
        }
        dlg.EndDialog(CForm::kCancel);
    });
}
