#pragma once

#include "io/SizingFieldReader.h"
#include "model/Requirement.h"

#include <QJsonObject>

#include <cstdint>
#include <string>
#include <vector>

// What the parts of a sizing file share; io/SizingFile.h is the one header for everyone else.
// The parts: SizingFileFields (the names and sizes reading and writing share),
// SizingFileRead (the document and its top fields), SizingRequestRead (the request),
// SizingRecordsRead (the call records' settings and trace), SizingFileWrite (JSON in its
// fixed order), SizingFileVersions (which version a file needs, what an older one means) and
// AtomicWrite (the write to disk).
namespace SizingFileParts {

// The label languages' codes, by ELanguage's row.
inline constexpr const char* kLanguageCodes[] = {"en", "es"};
// Where a requirement's calls come from, by ECallSource.
inline constexpr const char* kCallSourceNames[] = {"typed", "traffic", "records"};
// Every field a request may hold.
std::vector<const char*> RequestNames();

// The lowest version that says everything the request holds.
int32_t VersionNeeded(const CSizingRequest& request);
// The file's version: one this program reads (a newer one is refused as such).
bool ReadVersion(CFieldReader& reader, const QJsonObject& root);
// Whether the request keeps anything of call records.
bool HasRecords(const CSizingRequest& request);
// Whether traffic was typed in, for a file from before the request said so.
bool TrafficEnteredBeforeTheMark(const CTrafficInput& traffic);

// A licence's amount, one the model offers (amounts); where names the keys' object.
bool KeyAmount(CFieldReader& reader, const QJsonObject& keys, const char* name,
               const std::vector<int32_t>& amounts, int32_t* pOut,
               const QString& where = QStringLiteral("keys"));
bool ReadRequest(CFieldReader& reader, const QJsonObject& obj, CSizingRequest* pRequest);
bool ReadRecords(CFieldReader& reader, const QJsonObject& request, CSizingRequest* pRequest);

} // namespace SizingFileParts
