// A site's texts travel whole: typed in the sizing window, kept in the sizing file, written
// by every fit output and printed on the site's report page, a hostile one as data all along.
#include "ModalRun.h"
#include "SizingPage.h"

#include "app/FitText.h"
#include "core/SizingDocument.h"
#include "io/CsvRecords.h"
#include "io/FitOutput.h"
#include "io/SiteFieldTexts.h"
#include "io/SiteFiles.h"
#include "io/SizingFile.h"
#include "report/ReportWriter.h"
#include "report/SiteReportPage.h"
#include "ui/form/Orvane_CalcDlg.h"
#include "ui/sizing/SizingFields.h"
#include "ui/sizing/SizingWindow.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Writes one whole output, opening, the single site and closing, into one string, so each writer
// checked below yields a document that holds exactly this site.
std::string Written(CSiteWriter& writer, const CSiteInput& site) {
    std::string out;
    writer.Begin(out);
    writer.Site(out, site);
    writer.End(out);
    return out;
}

// Runs the external pdftotext tool with layout kept, writing to standard output ("-"), and waits
// up to 20 seconds; simplified() then folds every run of line breaks and spaces into one space, so
// callers look for each printed line as a substring.
QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(20000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// The fit CSV's rows, read back as a spreadsheet reads them: the header first.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(csv));
    buffer.open(QIODevice::ReadOnly);
    // Reading stops at the first result that is not a record, whether the input ended or a row
    // could not be read, so a broken row shows up as a short row count in the caller.
    CCsvRecords records(buffer, 1 << 20, 1 << 20);
    std::vector<std::vector<std::string>> rows;
    while (records.Next() == CCsvRecords::ERecord::Record) {
        rows.push_back(records.Fields());
    }
    return rows;
}

} // namespace

// Every text beside the customer's (SizingFields::kWhoFields, the contact among them) is typed
// in the window; the contact's phone is then set as a file or a paste may bring it: a formula,
// a line break, a terminal's escape.
TEST(SiteFields, ContactTravelsFromTheWindowToTheReport) {
    const std::string contact = "Ana Ruiz";
    // The phone starts with '=', holds a real line break and an ESC byte followed by "[2J";
    // phoneShown is how one-line texts show it, with "\n" and "\x1b" written out as backslash
    // sequences.
    const std::string phone = "=1+2\n\x1b[2J+34 600";
    const std::string phoneShown = "=1+2\\n\\x1b[2J+34 600"; // on one line of text
    // The contact gets the real name and every other field gets "x " plus its own field name, so
    // each field's text is distinct and a swapped field would show.
    auto typed = [&contact](ESiteField field) {
        return field == ESiteField::Contact ? contact : std::string("x ") + SiteField(field).name;
    };
    CSizingRequest want;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("norte.orvane.json"));
    COrvane_CalcDlg dlg;
    RunModal(dlg, [&] {
        CSizingWindow* w = CSizingPage::Open(dlg);
        ASSERT_NE(w, nullptr);
        const CSizingPage page(w);
        auto textField = [&page](ESiteField field) {
            return page.LineField(SiteField(field).name);
        };
        // Beside the customer's fields, after them in tab order, named by their captions.
        QLineEdit* pReference = textField(ESiteField::Reference);
        QLineEdit* pContact = textField(ESiteField::Contact);
        QLineEdit* pPhone = textField(ESiteField::ContactPhone);
        ASSERT_TRUE(pReference != nullptr && pContact != nullptr && pPhone != nullptr);
        EXPECT_EQ(pReference->nextInFocusChain(), pContact);
        EXPECT_EQ(pContact->nextInFocusChain(), pPhone);
        // Each caption reads as the field's accessible name plus a colon, for example "Contact:".
        for (QLineEdit* pField : {pContact, pPhone}) {
            const QLabel* caption = page.CaptionOf(pField);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text(), pField->accessibleName() + u':');
        }
        EXPECT_EQ(pContact->accessibleName(), QStringLiteral("Contact"));
        EXPECT_EQ(pPhone->accessibleName(), QStringLiteral("Contact phone"));

        textField(ESiteField::Site)->setFocus();
        QTest::keyClicks(textField(ESiteField::Site), QStringLiteral("Norte"));
        for (const SizingFields::CLineField& line : SizingFields::kWhoFields) {
            const ESiteField field = line.field;
            textField(field)->setFocus();
            QTest::keyClicks(textField(field), QString::fromStdString(typed(field)));
            // The typed text reaches the document's request at once; the member pointer from
            // SiteField picks which string of the request to compare.
            EXPECT_EQ(dlg.Document().Request().*SiteField(field).text, typed(field));
        }
        want = dlg.Document().Request();
        want.strContactPhone = phone;
        // The phone goes in through the document rather than the keyboard, and the check after it
        // shows that the window's field follows the document.
        dlg.Document().EditRequest(want);
        EXPECT_EQ(pPhone->text(), QString::fromStdString(phone));
        ASSERT_TRUE(dlg.SaveSizingFile(path));
        w->close();
        dlg.EndDialog(CForm::kCancel);
    });

    // The file keeps them all, in the version that holds them.
    CSizingFile file;
    CReadProblem problem;
    ASSERT_TRUE(ReadSizingFile(path, &file, &problem))
        << ProblemText(problem, Labels::kEnglish).toStdString();
    EXPECT_EQ(file.request, want);
    // The saved text must name version 6, so the file is written in the version that holds these
    // fields.
    EXPECT_TRUE(SizingFileJson(file).contains("\"version\": 6,"));
    std::vector<CSiteInput> sites;
    // Each site read goes to the first callback; any problem goes to the second, which fails the
    // test instead of being dropped.
    ASSERT_TRUE(ReadSites(
        path, [&](const CSiteInput& site) { sites.push_back(site); },
        [](const CReadProblem& p) {
            ADD_FAILURE() << ProblemText(p, Labels::kEnglish).toStdString();
        }));
    ASSERT_EQ(sites.size(), 1U);
    const CSiteInput& site = sites[0];

    CFitWriter json(EFitFormat::Json, -1);
    const std::string jsonText = Written(json, site);
    // The phone's line break must stay escaped inside its JSON string, so the output's own layout
    // gives exactly three line breaks and no more.
    EXPECT_EQ(std::count(jsonText.begin(), jsonText.end(), '\n'), 3) << jsonText;
    const QJsonObject fitted = QJsonDocument::fromJson(QByteArray::fromStdString(jsonText))
                                   .object()[QStringLiteral("sites")]
                                   .toArray()[0]
                                   .toObject();
    // Every text field that comes after the name in kSiteFields must come back unchanged from the
    // JSON output.
    for (const CSiteField& field : kSiteFields) {
        if (IsTextAfterName(field)) {
            EXPECT_EQ(fitted[QLatin1String(field.name)].toString().toStdString(), want.*field.text);
        }
    }
    EXPECT_EQ(fitted[QStringLiteral("contact_phone")].toString().toStdString(), phone);

    // A row a model (one for the summary), the cells no formula and no control character.
    for (const auto& [format, nRows] : {std::pair{EFitFormat::Csv, size_t{kProductCount}},
                                        std::pair{EFitFormat::SummaryCsv, size_t{1}}}) {
        CFitWriter csv(format, -1);
        const std::string csvText = Written(csv, site);
        // No raw ESC byte may reach either CSV output.
        EXPECT_EQ(csvText.find('\x1b'), std::string::npos);
        const std::vector<std::vector<std::string>> rows = CsvRows(csvText);
        ASSERT_EQ(rows.size(), 1 + nRows) << csvText;
        const std::vector<std::string>& header = rows[0];
        // If the header has no "contact" column, at equals the header's size and the next
        // assertion fails rather than reading past the end.
        const auto at = static_cast<size_t>(std::find(header.begin(), header.end(), "contact") -
                                            header.begin());
        ASSERT_LT(at + 1, header.size());
        EXPECT_EQ(header[at + 1], "contact_phone");
        for (size_t i = 1; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].size(), header.size());
            EXPECT_EQ(rows[i][at], contact);
            // The leading apostrophe keeps a spreadsheet from reading the cell as a formula, the
            // line break stays raw inside the quoted cell, and ESC is written as the text "\x1b".
            EXPECT_EQ(rows[i][at + 1], "'=1+2\n\\x1b[2J+34 600");
        }
    }

    CFitTextWriter text(EFitText::Text, -1, Labels::kEnglish);
    const std::string textOut = Written(text, site);
    EXPECT_EQ(textOut.find('\x1b'), std::string::npos);
    EXPECT_NE(
        textOut.find("Site: Norte\n  Contact: Ana Ruiz\n  Contact phone: " + phoneShown + "\n"),
        std::string::npos)
        << textOut;
    CFitTextWriter summary(EFitText::Summary, -1, Labels::kEnglish);
    const std::string summaryOut = Written(summary, site);
    // rfind at position 0 returning 0 is a prefix test: the summary line must begin with the site
    // and its contact details.
    EXPECT_EQ(summaryOut.rfind("Norte (Contact: Ana Ruiz; Contact phone: " + phoneShown + "): ", 0),
              0U)
        << summaryOut;

    const QString pdf = dir.filePath(QStringLiteral("norte.pdf"));
    QString error;
    // The PDF has one page, built from this site alone.
    ASSERT_TRUE(WriteReportPdf(pdf, {ReportPageForSite(site)}, &error)) << error.toStdString();
    const QString page = PdfText(pdf);
    // Since PdfText joins all lines with single spaces, each expected line is looked for as a
    // substring of the whole page.
    QStringList lines = {QStringLiteral("Contact: Ana Ruiz"),
                         QStringLiteral("Contact phone: ") + QString::fromStdString(phoneShown),
                         QStringLiteral("Site: Norte")};
    // Each field in kWhoFields is expected on the page as SiteFieldLine writes it in English,
    // built from the text that was typed into it.
    for (const SizingFields::CLineField& line : SizingFields::kWhoFields) {
        lines << SiteFieldLine(line.field, want.*SiteField(line.field).text, Labels::kEnglish);
    }
    for (const QString& line : lines) {
        EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n" << page.toStdString();
    }
}
