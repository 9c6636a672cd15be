/*
 * Decides which format version a request needs when written, and which versions reading accepts.
 * VersionNeeded takes the highest level the request's parts call for. ReadVersion refuses anything
 * that is not a whole number from 1 to kSizingFormatVersion.
 */
#include "io/SizingFile.h"
#include "io/SizingFileParts.h"

#include "model/SiteFields.h"

#include <algorithm>
#include <cmath>

namespace SizingFileParts {

// Stops the site table from needing a version this reader would refuse as newer.
static_assert(SiteFieldsVersion() <= kSizingFormatVersion,
              "a site's field needs a version the reader takes");

bool HasRecords(const CSizingRequest& request) {
    return request.records != CRecordsSetup{} || request.recordsTrace.has_value();
}

// Each later test raises n, and the texts may raise it further. A request with a link and records
// needs 4. One with only a chosen configuration needs 3.
int32_t VersionNeeded(const CSizingRequest& request) {
    int32_t n = request.link ? 2 : 1;
    if (request.chosen || request.eTrunkCallsFrom != ECallSource::Typed ||
        request.eWanCallsFrom != ECallSource::Typed) {
        n = 3;
    }
    if (HasRecords(request)) {
        n = 4;
    }
    return std::max(n, VersionOfTexts(request));
}

bool ReadVersion(CFieldReader& reader, const QJsonObject& root) {
    const QJsonValue version = root.value(QLatin1String("version"));
    if (version.isUndefined()) {
        return reader.Fail(EProblem::Missing, QStringLiteral("version"));
    }
    // A non-number reads as -1 here, but isDouble still refuses it. A value of 2.0 passes; 2.5
    // fails as not whole.
    const double dVersion = version.toDouble(-1.0);
    if (!version.isDouble() || dVersion < 1.0 || std::floor(dVersion) != dVersion) {
        return reader.Fail(EProblem::BadVersion, QStringLiteral("version"),
                           CFieldReader::ValueText(version));
    }
    if (dVersion > kSizingFormatVersion) {
        return reader.Fail(EProblem::NewerVersion, QStringLiteral("version"),
                           CFieldReader::ValueText(version), {}, kSizingFormatVersion);
    }
    return true;
}

// A difference from CTrafficInput's defaults in any field but the user count counts as typed
// traffic. The user count alone never does.
bool TrafficEnteredBeforeTheMark(const CTrafficInput& traffic) {
    // Traffic other than the defaults was given by the user.
    CTrafficInput defaults;
    defaults.nUsers = traffic.nUsers;
    return traffic != defaults;
}

} // namespace SizingFileParts
