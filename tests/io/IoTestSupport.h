#pragma once

#include "io/ReadProblem.h"
#include "io/SiteInput.h"

#include <QByteArray>
#include <QString>

#include <ostream>
#include <vector>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

// What reading one CSV text gave: the sites and the problems' English messages.
struct CCsvResult {
    std::vector<CSiteInput> sites;
    std::vector<QString> problems;
    bool bAllRead = false;
};

CCsvResult ReadCsvText(const QByteArray& text, const QString& name = QStringLiteral("sites.csv"));
