#pragma once

// What the summary and report tests share: a model as the user picks it, a requirement, and a
// PDF's text as poppler's tools read it.
#include "model/CapacityModel.h"
#include "model/Requirement.h"
#include "tests/model/ModelTestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <initializer_list>

inline CCapacityModel ModelWith(std::initializer_list<Pick> picks) {
    CCapacityModel model;
    model.StartUp();
    ApplyAll(model, picks);
    return model;
}

// Elvar with 30 IP phones, 2 analog phones, 5 AA and 5 calls to the AA.
inline CCapacityModel ElvarMix() {
    return ModelWith({Product(4), Ip(30), An(2), Aa(5), Ac(5)});
}

inline CSizingRequest Requirement(int nIp, int nTrunk, int nWan, int nAaCalls, int nMargin = 0) {
    CSizingRequest request;
    request.requirement.nIpPhones = nIp;
    request.requirement.nTrunkCalls = nTrunk;
    request.requirement.nWanCalls = nWan;
    request.requirement.nAaCalls = nAaCalls;
    request.requirement.nAa = nAaCalls; // each AA instance takes one call
    request.nMarginPercent = nMargin;
    return request;
}

inline QString PdfText(const QString& path, int nPage) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-f"), QString::number(nPage), QStringLiteral("-l"),
                     QString::number(nPage), QStringLiteral("-layout"), path, QStringLiteral("-")});
    pdftotext.waitForFinished(20000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

inline int PdfPages(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(20000);
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Both tools lay out lines differently from ours: compare words with spaces collapsed.
inline QString Words(QString text) {
    return text.simplified();
}
