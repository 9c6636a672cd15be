/*
 * Turns one site's bill, and the project's totals, into the short cell texts that the site list
 * and the project table show. Each function reads only the CSiteBill or CBillTotals it is given.
 * Model, Link and Fullest take their words from ProjectTexts in the requested language, while
 * Licences and Models build fixed texts that are the same in both languages.
 */
#include "ui/sizing/ProjectCells.h"

#include "core/Verdict.h"
#include "io/SizingFile.h"
#include "ui/sizing/ProjectTexts.h"

#include <cmath>

using namespace ProjectTexts;

namespace {

// The bilingual texts are stored as UTF-8, so they are decoded here.
QString Tr(const CBilingualText& text, int nLanguage) {
    return QString::fromUtf8(text.In(nLanguage));
}

} // namespace

namespace ProjectCells {

QString Model(const CSiteBill& bill, int n) {
    // A site that is neither carried nor chosen has no model; the cell names the nearest one
    // instead, or "-" when nNearest is negative.
    if (!bill.bCarried && !bill.bChosen) {
        return Tr(kNoModel, n)
            .arg(bill.nNearest >= 0 ? Verdict::ModelName(bill.nNearest) : QStringLiteral("-"));
    }
    return Verdict::ModelName(bill.configuration.nProduct);
}

QString Licences(const CSiteBill& bill, int) {
    const CConfiguration& c = bill.configuration;
    QStringList parts;
    // Each key is listed only when it is above zero, so a configuration with no keys and no
    // external memory gives an empty string; 32 IP and 16 G.729 give "IP 32, G.729 16".
    if (c.nIpPhonesKey > 0) {
        parts << QStringLiteral("IP %1").arg(c.nIpPhonesKey);
    }
    if (c.nG729Key > 0) {
        parts << QStringLiteral("G.729 %1").arg(c.nG729Key);
    }
    if (c.nRecordingKey > 0) {
        parts << QStringLiteral("Rec. %1").arg(c.nRecordingKey);
    }
    if (c.nExternalMemoryIndex > 0) {
        parts << QStringLiteral("%1 MB").arg(ExternalMemoryMB(c.nExternalMemoryIndex));
    }
    return parts.join(QStringLiteral(", "));
}

QString Link(const CSiteBill& bill, int n) {
    if (!bill.bLink) {
        return Tr(kNoLink, n);
    }
    // The shortfall is rounded up, so a miss of 97.2 kbit/s reads 98.
    return bill.bLinkFits
               ? Tr(kLinkFits, n)
               : Tr(kLinkMisses, n).arg(static_cast<qint64>(std::ceil(bill.dShortfallKbps)));
}

QString Fullest(const CSiteBill& bill, int n) {
    // A negative percentage means there is no figure, and the cell is left empty.
    return bill.nFullestPercent < 0 ? QString() : Tr(kFullest, n).arg(bill.nFullestPercent);
}

QString Models(const CBillTotals& totals) {
    QStringList parts;
    // Models appear in product index order and those with no sites are skipped; counts of 0, 2 and
    // 1 name only the second and third models, with 2 and 1.
    for (int32_t i = 0; i < kProductCount; ++i) {
        if (totals.sitesPerModel[static_cast<size_t>(i)] > 0) {
            parts << QStringLiteral("%1 %2")
                         .arg(Verdict::ModelName(i))
                         .arg(totals.sitesPerModel[static_cast<size_t>(i)]);
        }
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace ProjectCells
