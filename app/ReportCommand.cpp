#include "app/ReportCommand.h"

// The report renderer comes with the printable report; until then the option says so.
bool WriteSiteReports(const QString&, const std::vector<CSiteInput>&, QString* pError) {
    if (pError != nullptr) {
        *pError = QStringLiteral("report writing is not available");
    }
    return false;
}
