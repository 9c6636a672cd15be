/*
 * Tests the form's two label languages through the real widgets. Picking a language switches every
 * fixed caption both ways, trunk captions follow the picked product, Clear keeps the language,
 * only the footnote draws red, and every label's caption fits its box. One test checks the label
 * tables directly, without a form, comparing each catalogue row's trunk captions with every other
 * row's. Each form test runs inside RunModal and ends the dialog with kCancel so the modal run
 * returns.
 */
#include "FormDriver.h"
#include "FormStateCheck.h"
#include "ModalRun.h"

#include "toolkit/CaptionLayout.h"
#include "ui/form/LabelSets.h"
#include "ui/form/LabelTexts.h"
#include "ui/form/MainFormBindings.h"
#include "ui/form/MainFormTemplate.h"
#include "ui/form/Orvane_CalcDlg.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace MainFormBindings;
using drive::Caption;
using drive::List;
using drive::PickRow;

namespace {

constexpr ELanguage kEnglish = Labels::kEnglish;
constexpr ELanguage kSpanish = Labels::kSpanish;

// Checks every caption in the fixed table against its text in this language, then the two button
// captions, whose expected words are spelled out literally here.
void ExpectFixedSet(const COrvane_CalcDlg& dlg, ELanguage language) {
    for (const Labels::Caption& caption : Labels::kFixed) {
        EXPECT_EQ(Caption(dlg, caption.id), QString::fromUtf8(caption.Text(language)))
            << caption.id;
    }
    EXPECT_EQ(Caption(dlg, kClearId), language == kSpanish ? "Claro" : "Clear");
    EXPECT_EQ(Caption(dlg, kCloseId), language == kSpanish ? "Cerrar" : "Close");
}

// A pixel counts as red when red is above 200 and green and blue are both below 80. Pure red
// (255,0,0) counts, and orange (255,165,0) does not. One such pixel anywhere in the widget's grab
// is enough.
bool HasRedPixels(QWidget* w) {
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST(Language, SwitchesEveryCaptionBothWays) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        // RowOf gives a language's row in the language drop-down. The list's own items stay in
        // English in both languages, as checked below.
        PickRow(List(dlg, kLanguageId), Labels::RowOf(kSpanish));
        ExpectFixedSet(dlg, kSpanish);
        EXPECT_EQ(Caption(dlg, 1039), QStringLiteral("Lenguaje"));
        EXPECT_EQ(Caption(dlg, 1040), QStringLiteral("Lenguaje"));
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Trelis 5.2 IP PBXes Resource Calculator"));
        EXPECT_EQ(List(dlg, kLanguageId)->itemText(0), QStringLiteral("English"));
        EXPECT_EQ(List(dlg, kLanguageId)->itemText(1), QStringLiteral("Spanish"));
        EXPECT_EQ(FormStateDifference(dlg), QString());

        PickRow(List(dlg, kLanguageId), Labels::RowOf(kEnglish));
        ExpectFixedSet(dlg, kEnglish);
        EXPECT_EQ(Caption(dlg, 1042), QStringLiteral("Max MWI/BLF Subscriptions\n(Recommended)"));
        EXPECT_EQ(Caption(dlg, 1057), QString::fromUtf8("Avg. User\u2019s Memory (KB)"));
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Language, TrunkCaptionsFollowTheModel) {
    struct Case {
        ELanguage language;
        int product;
        const char *trunk, *wan, *trunkCalls;
    };
    const Case cases[] = {
        {kSpanish, 7, "ISDN (RSDI)", "WAN<->Llamadas IP en LAN/Llamadas Analogas",
         "ISDN<-> Llamadas IP en LAN/Llamadas Analogas"},
        {kSpanish, 2, "FXO", "WAN<->Llamadas IP en LAN", "FXO<-> Llamadas IP en LAN"},
        {kEnglish, 8, "E1/T1", "WAN<->LAN IP/Analog Phones Calls",
         "E1T1<->LAN IP/Analog Phones Calls"},
        {kEnglish, 3, "ISDN", "WAN<->LAN IP Phones Calls", "ISDN<->LAN IP Phones Calls"},
    };
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.trunk);
            // All cases share one dialog and keep the previous case's language, so the language is
            // picked only when it changes. With this case order, a pick is skipped for the second
            // Spanish case and for the second English case.
            if (List(dlg, kLanguageId)->currentIndex() != Labels::RowOf(c.language)) {
                PickRow(List(dlg, kLanguageId), Labels::RowOf(c.language));
            }
            PickRow(List(dlg, kProductId), c.product);
            EXPECT_EQ(Caption(dlg, 1002), QString::fromUtf8(c.trunk));
            EXPECT_EQ(Caption(dlg, 1034), QString::fromUtf8(c.wan));
            EXPECT_EQ(Caption(dlg, 1033), QString::fromUtf8(c.trunkCalls));
        }
        dlg.EndDialog(CForm::kCancel);
    });
}

// Every catalogue row has its trunk captions in both languages, the same as another row's
// exactly when both have the same trunk kind and both take analog phones or neither; a model
// the catalogue does not hold is captioned as the first.
TEST(Language, EveryCatalogueRowHasItsTrunkCaptions) {
    // These are the three product-dependent captions, in the order the checks index them.
    // Positions 1 and 2 are the ones that must mention analog phones.
    const int ids[] = {Labels::kTrunkKindId, Labels::kWanCallsId, Labels::kTrunkCallsId};
    for (ELanguage language : {kEnglish, kSpanish}) {
        // Builds a product's trunk captions straight from FormLabelTexts, with no form. map::at
        // throws if one of the ids is absent.
        const auto trunk = [&](int32_t n) {
            const std::map<int, QString> labels = FormLabelTexts(n, language);
            QStringList captions;
            for (int id : ids) {
                captions << labels.at(id);
            }
            return captions;
        };
        const QString analog =
            language == kSpanish ? QStringLiteral("Analogas") : QStringLiteral("Analog");
        // Each row is also compared with itself, so equal inputs must give equal captions.
        for (int32_t m = 0; m < kProductCount; ++m) {
            const ProductRow& a = Catalogue()[static_cast<size_t>(m)];
            const QStringList captions = trunk(m);
            EXPECT_FALSE(captions.contains(QString())) << a.name << " " << Labels::RowOf(language);
            EXPECT_EQ(captions[1].contains(analog), a.hasAnalogPhones) << a.name;
            EXPECT_EQ(captions[2].contains(analog), a.hasAnalogPhones) << a.name;
            for (int32_t n = 0; n < kProductCount; ++n) {
                const ProductRow& b = Catalogue()[static_cast<size_t>(n)];
                EXPECT_EQ(captions == trunk(n),
                          a.trunkKind == b.trunkKind && a.hasAnalogPhones == b.hasAnalogPhones)
                    << a.name << " and " << b.name << " " << Labels::RowOf(language);
            }
        }
        // Product numbers outside the catalogue, one past the end and -1, must get row 0's
        // captions.
        EXPECT_EQ(trunk(kProductCount), trunk(0));
        EXPECT_EQ(trunk(-1), trunk(0));
    }
}

TEST(Language, ClearKeepsTheLanguage) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        PickRow(List(dlg, kLanguageId), Labels::RowOf(kSpanish));
        PickRow(List(dlg, kProductId), 5);
        QTest::mouseClick(dlg.Button(kClearId), Qt::LeftButton);
        EXPECT_EQ(List(dlg, kLanguageId)->currentIndex(), Labels::RowOf(kSpanish));
        ExpectFixedSet(dlg, kSpanish);
        // The trunk caption is still in Spanish after Clear.
        EXPECT_EQ(Caption(dlg, 1002), QStringLiteral("ISDN (RSDI)"));
        dlg.EndDialog(CForm::kCancel);
    });
}

TEST(Language, FootnoteIsRedInBothLanguagesAndNothingElseIs) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        for (ELanguage language : {kEnglish, kSpanish}) {
            PickRow(List(dlg, kLanguageId), Labels::RowOf(language));
            EXPECT_TRUE(HasRedPixels(dlg.Item(kFootnoteId))) << Labels::RowOf(language);
            for (int other : {1020, 1042, 1058, 1027}) {
                EXPECT_FALSE(HasRedPixels(dlg.Item(other))) << other;
            }
        }
        dlg.EndDialog(CForm::kCancel);
    });
}

// A caption that needs more lines than its box holds would be cut off on screen.
TEST(Language, EveryCaptionShowsWhollyInItsBox) {
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        for (ELanguage language : {kEnglish, kSpanish}) {
            PickRow(List(dlg, kLanguageId), Labels::RowOf(language));
            for (const ControlTemplate& c : MainFormTemplate().controls) {
                if (c.kind != ControlKind::Label || c.id == -1) {
                    continue;
                }
                QWidget* w = dlg.Item(c.id);
                // LayOutCaption gets the widget's own font and size and may return a smaller font.
                // Both bFits and the height check below must hold.
                const CCaptionLayout layout =
                    LayOutCaption(Caption(dlg, c.id), w->font(), w->width(), w->height());
                const QFontMetrics fm(layout.font);
                EXPECT_TRUE(layout.bFits) << c.id << " in language " << Labels::RowOf(language);
                // The lines times the line height of the chosen font must fit the widget: 3 lines
                // at 15 px need 45 px.
                EXPECT_LE(layout.lines.size() * fm.height(), w->height()) << c.id;
                // Shrinking is the exception: the form's own font carries almost every text.
                if (layout.font.pointSizeF() < w->font().pointSizeF()) {
                    // A shrunk caption does not fail the test. It is recorded as a property keyed
                    // by id and language row, with the point size used, so it shows in the test
                    // report.
                    RecordProperty("shrunk_" + std::to_string(c.id) + "_" +
                                       std::to_string(Labels::RowOf(language)),
                                   std::to_string(layout.font.pointSizeF()));
                }
            }
        }
        dlg.EndDialog(CForm::kCancel);
    });
}
