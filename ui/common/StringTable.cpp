/*
 * Maps string ids to texts; only id 101 has one.
 */
#include "ui/common/StringTable.h"

QString LoadStringResource(int nId) {
    switch (nId) {
    case 101:
        return QStringLiteral("&About Orvane_Calc...");
    default:
        return QString();
    }
}
