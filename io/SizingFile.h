#pragma once

#include "io/LabelLanguage.h"

#include "io/InputFile.h"
#include "io/ReadProblem.h"
#include "io/SizingLimits.h"
#include "model/ModelFit.h"
#include "model/Requirement.h"
#include "model/SizingData.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

class QIODevice;

// A sizing file (*.orvane.json): the form's model, keys, choices and label language, and the
// customer's request beside them. JSON, UTF-8, fields in a fixed order:
//   {"format": "orvane-calc-sizing", "version": 1, "model": "Elvar",
//    "keys": {"g729": 0, "ip_phones": 32, "recording": 4},          (amounts the keys add)
//    "choices": {"ip_phones": 40, ..., "external_memory_mb": 256},
//    "language": "en" | "es",
//    "request": {"requirement": {same names as choices}, "margin_percent": 25,
//                "traffic": {"users", "by_calls", "erlangs_per_user", "calls_per_user",
//                            "minutes_per_call", "trunk_share", "gos"},
//                "site": "…", "notes": "…", ["customer", "prepared_by", "reference",
//                "contact", "contact_phone": "…" (each where given)],
//                "link": {"codec", "opus_kbps", "ptime_ms", "ipv6", "crtp", "link",
//                         "ethernet": {"fcs", "vlan", "preamble", "gap"}, "mpls_labels",
//                         ["l2_bytes",] "tunnel", "nat_t", "gre_key", "gre_checksum", "vad",
//                         "uplink_kbps", "downlink_kbps", "voice_share",
//                         "sip_trunk_over_link"}}}
//                "calls_from": {"trunk", "wan": "typed" | "traffic" | "records",
//                               "records_trunk_erlangs", "records_wan_erlangs"},
//                "chosen": {"model", "keys": {as above}, "external_memory_mb"},
//                "records": {"columns": [[role, column], …], "rules": [[field, pattern,
//                            route], …], "all_calls", "trace": {"calls", "days",
//                            "first_start", "last_end" (clock seconds), "choice": "model" |
//                            "replay" | "peak", "trunk", "wan": {"calls", "busy_hour",
//                            "busy_erlangs", "peak", "replay": [[turned_away,
//                            worst_hour_start, worst_hour_turned_away, worst_hour_calls],
//                            … for 1, 2 … channels]}}}}}
// A file is written in the lowest version that holds it: 6 with a contact or its phone (5 is
// the project file's, io/ProjectFile.h), 4 with call records' settings or trace, 3 with
// derived calls or a chosen configuration, 2 with a link, else 1; so a program older than a
// field calls it newer rather than refusing the field as unknown. The site's texts say the
// version they need in their table (model/SiteFields.h).
// Reading checks everything and names the first problem; only format, version and model
// are required (a missing block takes the defaults), and an unknown field is a problem.
// io/SizingFileParts.h lists the files that read and write it.

inline constexpr const char* kSizingFormatName = "orvane-calc-sizing";
// A project's quote took 7 (io/ProjectQuoteFile.h); a sizing file's next field takes 8.
inline constexpr int32_t kSizingFormatVersion = 6;
inline constexpr const char* kSizingFileSuffix = ".orvane.json";

QByteArray SizingFileJson(const CSizingFile& file);

// strFile names the file in the problem.
bool ParseSizingFile(const QByteArray& bytes, const QString& strFile, CSizingFile* pOut,
                     CReadProblem* pProblem);
// A byte order mark before the document is taken. The window opens regular files only.
bool ReadSizingFile(const QString& strPath, CSizingFile* pOut, CReadProblem* pProblem,
                    EInputKinds kinds = EInputKinds::RegularFiles);

// Atomic: the old file stays whole until the new one is complete on disk, every byte of it.
// pError gets the reason in the label language language (0 English, 1 Spanish): the
// system's (a full disk, a read-only file system) or, where the sizing holds what the reader
// would refuse (a site over its limit), the field and its problem.
bool WriteSizingFile(const QString& strPath, const CSizingFile& file, QString* pError,
                     ELanguage language = Labels::kEnglish);
// The atomic write itself, for any file's bytes (a project file's too).
bool WriteBytesAtomically(const QString& strPath, const QByteArray& bytes, QString* pError,
                          ELanguage language = Labels::kEnglish);

// The whole file, or TooBig once more than nMaxBytes have come (a pipe or device included:
// it reads no further).
bool ReadAtMost(const QString& strPath, int64_t nMaxBytes, QByteArray* pBytes,
                CReadProblem* pProblem, EInputKinds kinds = EInputKinds::RegularFiles);
// The same from an open device, named strName in the problem.
bool ReadAtMost(QIODevice& device, const QString& strName, int64_t nMaxBytes, QByteArray* pBytes,
                CReadProblem* pProblem);

// The external memory list's sizes in MB (0, 256, … 131072), and the index of one (-1 when
// it is none of them).
int32_t ExternalMemoryMB(int32_t nIndex);
int32_t ExternalMemoryIndexOfMB(int64_t nMB);
QString ExternalMemorySizesText();
