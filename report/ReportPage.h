#pragma once

#include "io/LabelLanguage.h"

#include "model/CapacityModel.h"
#include "model/HubPool.h"
#include "model/Project.h"
#include "model/Requirement.h"

#include <QDate>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <map>
#include <optional>

class QLocale;
class QPainter;

// One page of the sizing report: a model state (with the picks applied, no form needed), the
// customer's request (empty: the form's choices alone), the label language and captions, and
// the date it is made on. A site of a project says its role; a hub's page its pooled figures,
// on which its link is judged (its request's trunk calls then hold the breakout).
struct CReportPage {
    CCapacityModel model;
    CSizingRequest request;
    ELanguage language = Labels::kEnglish;
    QDate date;
    std::optional<CSiteRole> role = std::nullopt;
    std::optional<CHubFigures> hub = std::nullopt;
};

// A page for model's state in the label language; the copy of the model is cut from any form, so
// the page can outlive it.
CReportPage ReportPageFor(const CCapacityModel& model, const CSizingRequest& request,
                          ELanguage language, const QDate& date = QDate::currentDate());

// Letter where the locale's paper is, A4 everywhere else.
QPageSize ReportPageSize(const QLocale& locale);

// The one layout of a report page, for a PDF and a printer alike: portrait, with the same
// margins (ReportMarginsMm, 15 mm or more on every side) around the paint area.
QPageLayout ReportPageLayout(const QPageSize& pageSize);
QMarginsF ReportMarginsMm();

// The page's headline: the answer for its request, Verdict::Sentence word for word.
QString ReportHeadline(const CReportPage& page);

// Draws page on painter's device into a paint area of size (in device pixels), shrinking
// everything when the texts would not fit one page; the footer gives the date and
// nPageNumber.
void PaintReportPage(QPainter& painter, const QSizeF& area, const CReportPage& page,
                     int nPageNumber = 1);
