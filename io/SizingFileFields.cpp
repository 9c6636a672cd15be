/*
 * Maps between the external memory list's indexes and its sizes in MB, and lists the names a
 * request may hold. Each size is an entry of kExternalMemoryKB divided by 1024.
 */
#include "io/SizingFile.h"
#include "io/SizingFileParts.h"

#include "model/Catalogue.h"
#include "model/SiteFields.h"

#include <QStringList>

// An index outside the list gives 0 rather than failing.
int32_t ExternalMemoryMB(int32_t nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(kExternalMemoryKB.size())) {
        return 0;
    }
    return kExternalMemoryKB[static_cast<size_t>(nIndex)] / 1024;
}

// The comparison is made after the division by 1024. The first matching index wins.
int32_t ExternalMemoryIndexOfMB(int64_t nMB) {
    for (size_t i = 0; i < kExternalMemoryKB.size(); ++i) {
        if (kExternalMemoryKB[i] / 1024 == nMB) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

QString ExternalMemorySizesText() {
    QStringList sizes;
    for (int32_t kb : kExternalMemoryKB) {
        sizes << QString::number(kb / 1024);
    }
    return sizes.join(QStringLiteral(", "));
}

namespace SizingFileParts {

// The fixed blocks come first, then each site field whose places include kInRequest, in the
// table's order.
std::vector<const char*> RequestNames() {
    std::vector<const char*> names = {"requirement", "margin_percent", "traffic", "traffic_entered",
                                      "link",        "calls_from",     "chosen",  "records"};
    for (const CSiteField& field : kSiteFields) {
        if ((field.places & kInRequest) != 0) {
            names.push_back(field.name);
        }
    }
    return names;
}

} // namespace SizingFileParts
