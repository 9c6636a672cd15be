#include "io/SiteCsv.h"

#include "io/LinkColumns.h"
#include "io/MixFields.h"
#include "io/NumberText.h"
#include "io/SizingFile.h"
#include "io/SizingLimits.h"
#include "io/TrafficNames.h"
#include "io/Utf8.h"

#include <QFileInfo>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

enum EColumn : int {
    kSite = 0,
    kFirstMix = 1, // kMixFields in order
    kExternalMemory = kFirstMix + 10,
    kUsers,
    kErlangsPerUser,
    kTrunkShare,
    kGos,
    kInternalShare,
    kMinutesPerDay,
    kBusyHourFactor,
    kTrafficModel,
    kRecall,
    kFirstLink, // kLinkColumnNames in order
    kRole = kFirstLink + static_cast<int>(ELinkColumn::Count),
    kBreakoutShare,
    kColumnKinds
};

constexpr std::array<const char*, kColumnKinds> kColumnNames = [] {
    std::array<const char*, kColumnKinds> names = {"site",
                                                   "ip_phones",
                                                   "analog_phones",
                                                   "aa",
                                                   "virtual_extensions",
                                                   "trunk_calls",
                                                   "wan_calls",
                                                   "fax_sessions",
                                                   "aa_calls",
                                                   "vm_sessions",
                                                   "recording_sessions",
                                                   "external_memory_mb",
                                                   "users",
                                                   "erlangs_per_user",
                                                   "trunk_share",
                                                   "gos",
                                                   "internal_share",
                                                   "minutes_per_day",
                                                   "busy_hour_factor",
                                                   "traffic_model",
                                                   "recall"};
    for (size_t i = 0; i < kLinkColumnNames.size(); ++i) {
        names[kFirstLink + i] = kLinkColumnNames[i];
    }
    names[kRole] = "role";
    names[kBreakoutShare] = "breakout_share";
    return names;
}();

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

enum class ENumber { Empty, Ok, NotNumber, NotWhole, Big };

// A whole number of 0 or more, digits only.
ENumber ParseWhole(std::string_view s, int64_t* pOut) {
    s = Trimmed(s);
    if (s.empty()) {
        return ENumber::Empty;
    }
    int64_t n = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec == std::errc() && ptr == s.data() + s.size() && s.front() != '-') {
        *pOut = n;
        return ENumber::Ok;
    }
    if (ec == std::errc::result_out_of_range && s.front() != '-') {
        return ENumber::Big;
    }
    double d = 0;
    if (ReadDouble(s, &d)) {
        return ENumber::NotWhole; // negative or fractional
    }
    return ENumber::NotNumber;
}

ENumber ParseReal(std::string_view s, double* pOut) {
    s = Trimmed(s);
    if (s.empty()) {
        return ENumber::Empty;
    }
    double d = 0;
    if (!ReadDouble(s, &d)) {
        return ENumber::NotNumber;
    }
    *pOut = d;
    return ENumber::Ok;
}

QString FromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

CSiteCsvReader::CSiteCsvReader(QIODevice& device, const QString& strFile)
    : m_records(device, kMaxRecordBytes, kMaxFileBytes), m_strFile(strFile),
      m_strBaseName(QFileInfo(strFile).fileName()) {}

CSiteCsvReader::~CSiteCsvReader() = default;

bool CSiteCsvReader::HasRoleColumn() const {
    return std::find(m_columns.begin(), m_columns.end(), int{kRole}) != m_columns.end();
}

QString CSiteCsvReader::KnownColumns() {
    QStringList names;
    for (const char* name : kColumnNames) {
        names << QLatin1String(name);
    }
    return names.join(QStringLiteral(", "));
}

CSiteCsvReader::ERow CSiteCsvReader::Problem(CReadProblem* pProblem, EProblem kind,
                                             int64_t nColumn) {
    if (pProblem != nullptr) {
        *pProblem =
            CReadProblem{kind, m_strFile, {}, {}, {}, m_records.RecordLine(), nColumn, 0, true};
        if (nColumn > 0 && static_cast<size_t>(nColumn) <= m_columns.size()) {
            const int kindOfColumn = m_columns[static_cast<size_t>(nColumn - 1)];
            pProblem->strField = QLatin1String(kColumnNames[static_cast<size_t>(kindOfColumn)]);
            if (static_cast<size_t>(nColumn) <= m_records.Fields().size()) {
                pProblem->strValue =
                    QuotedValue(FromUtf8(m_records.Fields()[static_cast<size_t>(nColumn - 1)]));
            }
        }
    }
    return ProblemEndsFile(kind) ? ERow::Stop : ERow::Bad;
}

bool CSiteCsvReader::ReadHeader(CReadProblem* pProblem) {
    // A spreadsheet set to a language with the decimal comma exports ";" between columns.
    m_bDecimalComma = m_records.DetectSeparator() == ';';
    const CCsvRecords::ERecord r = m_records.NextNonBlank();
    auto fail = [&](EProblem kind, const QString& field = {}, int64_t nColumn = 0,
                    int64_t nLimit = 0, const QString& detail = {}) {
        if (pProblem != nullptr) {
            *pProblem = CReadProblem{kind,    m_strFile, field, {}, detail, m_records.RecordLine(),
                                     nColumn, nLimit,    true};
            if (kind == EProblem::UnknownColumn) {
                pProblem->strDetail = KnownColumns();
            }
            if (kind == EProblem::NoHeader || kind == EProblem::CannotOpen) {
                pProblem->nLine = 0;
            }
        }
        return false;
    };
    if (r == CCsvRecords::ERecord::End) {
        return fail(EProblem::NoHeader);
    }
    if (const std::optional<CCsvRowProblem> p = RowProblem(r, m_records, true)) {
        return fail(p->kind, {}, p->nColumn, p->nLimit, p->strDetail);
    }
    m_columns.clear();
    std::array<bool, kColumnKinds> seen{};
    for (size_t c = 0; c < m_records.Fields().size(); ++c) {
        std::string name(Trimmed(m_records.Fields()[c]));
        for (char& ch : name) {
            ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
        }
        const auto nColumn = static_cast<int64_t>(c + 1);
        if (name.empty()) {
            return fail(EProblem::EmptyColumnName, {}, nColumn);
        }
        int kind = -1;
        for (size_t k = 0; k < kColumnNames.size(); ++k) {
            if (name == kColumnNames[k]) {
                kind = static_cast<int>(k);
            }
        }
        if (kind < 0) {
            return fail(EProblem::UnknownColumn,
                        QuotedValue(FromUtf8(m_records.Fields()[c])).mid(1).chopped(1), nColumn);
        }
        if (seen[static_cast<size_t>(kind)]) {
            return fail(EProblem::DuplicateColumn,
                        QLatin1String(kColumnNames[static_cast<size_t>(kind)]), nColumn);
        }
        seen[static_cast<size_t>(kind)] = true;
        m_columns.push_back(kind);
    }
    return true;
}

CSiteCsvReader::ERow CSiteCsvReader::Next(CSiteInput* pSite, CReadProblem* pProblem) {
    for (;;) {
        const CCsvRecords::ERecord record = m_records.Next();
        if (record == CCsvRecords::ERecord::End) {
            return ERow::End;
        }
        if (const std::optional<CCsvRowProblem> p = RowProblem(record, m_records, false)) {
            const ERow row = Problem(pProblem, p->kind, p->nColumn);
            if (pProblem != nullptr) {
                pProblem->nLimit = p->nLimit;
                pProblem->strDetail = p->strDetail;
                if (p->bNoLine) {
                    pProblem->nLine = 0;
                }
            }
            return row;
        }
        // Blank rows (a last line break, a spreadsheet's empty line) hold no site.
        if (m_records.Fields().size() == 1 && Trimmed(m_records.Fields()[0]).empty()) {
            continue;
        }
        if (m_records.Fields().size() != m_columns.size()) {
            const ERow row = Problem(pProblem, EProblem::FieldCount);
            if (pProblem != nullptr) {
                pProblem->strValue = QString::number(m_records.Fields().size());
                pProblem->nLimit = static_cast<int64_t>(m_columns.size());
            }
            return row;
        }

        CSiteInput site;
        CSizingRequest& request = site.request;
        CLinkRow link;
        CLinkCellProblem linkProblem;
        // A link cell's problem, at the cell of the column it names.
        auto badLink = [&]() {
            static constexpr EProblem kKinds[] = {
                EProblem::NotNumber,        EProblem::NotWhole,     EProblem::NotFlag,
                EProblem::OutOfRange,       EProblem::UnknownValue, EProblem::LinkConflict,
                EProblem::LinkWithoutUplink};
            int64_t nColumn = 0;
            for (size_t c = 0; c < m_columns.size(); ++c) {
                if (m_columns[c] == kFirstLink + static_cast<int>(linkProblem.column)) {
                    nColumn = static_cast<int64_t>(c + 1);
                }
            }
            const ERow row =
                Problem(pProblem, kKinds[static_cast<size_t>(linkProblem.kind)], nColumn);
            if (pProblem != nullptr) {
                pProblem->strDetail = QString::fromStdString(linkProblem.strDetail);
            }
            return row;
        };
        bool bUsers = false;
        std::array<bool, 2> emptyCalls = {true, true}; // trunk, WAN
        // The columns of the traffic's figures that were given (0: not).
        int64_t minutesColumn = 0, erlangsColumn = 0, trunkShareColumn = 0, internalShareColumn = 0;
        int64_t roleColumn = 0, breakoutColumn = 0;
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const int kind = m_columns[c];
            const std::string& cell = m_records.Fields()[c];
            // Numbers with a decimal comma read as with a point.
            std::string number;
            if (m_bDecimalComma && kind != kSite && cell.find(',') != std::string::npos) {
                number = cell;
                std::replace(number.begin(), number.end(), ',', '.');
            }
            const std::string& text = number.empty() ? cell : number;
            const auto nColumn = static_cast<int64_t>(c + 1);
            auto bad = [&](EProblem problem, const QString& detail = {}) {
                const ERow row = Problem(pProblem, problem, nColumn);
                if (pProblem != nullptr) {
                    pProblem->strDetail = detail;
                }
                return row;
            };
            if (kind == kSite) {
                if (!IsValidUtf8(text)) {
                    const ERow row = bad(EProblem::NotUtf8);
                    if (pProblem != nullptr) {
                        pProblem->strValue.clear();
                    }
                    return row;
                }
                if (CharCount(text) > kSiteMaxChars) {
                    const ERow row = bad(EProblem::TextTooLong);
                    if (pProblem != nullptr) {
                        pProblem->nLimit = kSiteMaxChars;
                    }
                    return row;
                }
                request.strSite = text;
                continue;
            }
            if (kind == kRole) {
                std::string name(Trimmed(text));
                for (char& ch : name) {
                    ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
                }
                if (name == "hub") {
                    site.role.eRole = ESiteRole::Hub;
                    roleColumn = nColumn;
                } else if (!name.empty() && name != "branch") {
                    return bad(EProblem::UnknownValue, QStringLiteral("hub, branch or empty"));
                }
                continue;
            }
            if (kind >= kFirstLink && kind < kRole) {
                if (!link.Set(static_cast<ELinkColumn>(kind - kFirstLink), text, &linkProblem)) {
                    return badLink();
                }
                continue;
            }
            if (kind <= kUsers) {
                int64_t n = 0;
                const int64_t nMax = kind == kExternalMemory ? ExternalMemoryMB(10)
                                     : kind == kUsers        ? int64_t{kUsersMax}
                                                             : int64_t{kRequirementMax};
                switch (ParseWhole(text, &n)) {
                case ENumber::Empty:
                    continue;
                case ENumber::NotNumber:
                    return bad(EProblem::NotNumber);
                case ENumber::NotWhole:
                    return bad(EProblem::NotWhole);
                case ENumber::Big:
                    n = nMax + 1;
                    break;
                case ENumber::Ok:
                    break;
                }
                if (n > nMax) {
                    return bad(EProblem::OutOfRange, QStringLiteral("0–") + QString::number(nMax));
                }
                const auto nValue = static_cast<int32_t>(n);
                if (kind == kExternalMemory) {
                    const int32_t nIndex = ExternalMemoryIndexOfMB(nValue);
                    if (nIndex < 0) {
                        return bad(EProblem::BadMemory, ExternalMemorySizesText());
                    }
                    request.requirement.nExternalMemoryIndex = nIndex;
                } else if (kind == kUsers) {
                    request.traffic.nUsers = nValue;
                    bUsers = true;
                } else {
                    request.requirement.*(kMixFields[static_cast<size_t>(kind - kFirstMix)].value) =
                        nValue;
                    if (kind == kFirstMix + 4 || kind == kFirstMix + 5) {
                        emptyCalls[static_cast<size_t>(kind - kFirstMix - 4)] = false;
                    }
                }
                continue;
            }
            if (kind == kTrafficModel) {
                const std::string_view name = Trimmed(text);
                if (name.empty()) {
                    continue;
                }
                std::string lower(name);
                for (char& ch : lower) {
                    ch = (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
                }
                if (!TrafficNames::PickOf(lower, &request.traffic.eModel)) {
                    return bad(EProblem::UnknownValue, QLatin1String(TrafficNames::PickNames()));
                }
                continue;
            }
            double d = 0;
            switch (ParseReal(text, &d)) {
            case ENumber::Empty:
                continue;
            case ENumber::Ok:
                break;
            default:
                return bad(EProblem::NotNumber);
            }
            CTrafficInput& traffic = request.traffic;
            if (kind == kMinutesPerDay) {
                if (d < 0.0 || d > 1440.0) {
                    return bad(EProblem::OutOfRange, QStringLiteral("0–1440"));
                }
                traffic.eGiven = ETrafficGiven::MinutesPerDay;
                traffic.dMinutes = d;
                minutesColumn = nColumn;
                continue;
            }
            const bool bOpen = kind == kGos || kind == kBusyHourFactor; // 0 excluded
            const bool bOpenTop = kind == kGos;                         // 1 excluded
            if (d < 0.0 || d > 1.0 || (bOpen && d == 0.0) || (bOpenTop && d == 1.0)) {
                return bad(EProblem::OutOfRange, kind == kGos ? QStringLiteral("0 < x < 1")
                                                 : kind == kBusyHourFactor
                                                     ? QStringLiteral("0 < x ≤ 1")
                                                     : QStringLiteral("0–1"));
            }
            switch (kind) {
            case kErlangsPerUser:
                traffic.dErlangsPerUser = d;
                erlangsColumn = nColumn;
                break;
            case kTrunkShare:
                traffic.dTrunkShare = d;
                trunkShareColumn = nColumn;
                break;
            case kInternalShare:
                traffic.dInternalShare = d;
                internalShareColumn = nColumn;
                break;
            case kBusyHourFactor:
                traffic.dBusyHourFactor = d;
                break;
            case kRecall:
                traffic.dRecall = d;
                break;
            case kBreakoutShare:
                site.role.dBreakoutShare = d;
                breakoutColumn = nColumn;
                break;
            default:
                traffic.dGrade = d;
                break;
            }
        }
        // The traffic's figures together: one way of giving it, shares that leave the WAN
        // nothing below zero (an internal share without a trunk share leaves the rest to the
        // trunk), at most 1 E a user.
        CTrafficInput& traffic = request.traffic;
        auto badTraffic = [&](EProblem problem, int64_t nColumn, const QString& detail) {
            const ERow row = Problem(pProblem, problem, nColumn);
            if (pProblem != nullptr) {
                pProblem->strDetail = detail;
            }
            return row;
        };
        if (minutesColumn > 0 && erlangsColumn > 0) {
            return badTraffic(EProblem::TwoWaysOfTraffic, minutesColumn,
                              QStringLiteral("erlangs_per_user"));
        }
        if (internalShareColumn > 0 && trunkShareColumn == 0) {
            traffic.dTrunkShare = 1.0 - traffic.dInternalShare;
        }
        if (!SharesFit(traffic.dInternalShare, traffic.dTrunkShare)) {
            const ERow row =
                badTraffic(EProblem::SharesOverOne,
                           trunkShareColumn > 0 ? trunkShareColumn : internalShareColumn, {});
            if (pProblem != nullptr) {
                const CReadProblem shares =
                    SharesProblem(traffic.dInternalShare, traffic.dTrunkShare);
                pProblem->strField.clear();
                pProblem->strValue = shares.strValue;
                pProblem->strDetail = shares.strDetail;
            }
            return row;
        }
        if (minutesColumn > 0 && !TrafficInputValid(traffic)) {
            const ERow row = badTraffic(EProblem::BadTraffic, minutesColumn, {});
            if (pProblem != nullptr) {
                pProblem->strValue = PastLimitText(ErlangsPerUser(traffic), 1.0);
            }
            return row;
        }
        if (!link.Finish(&request.link, &linkProblem)) {
            return badLink();
        }
        if (bUsers && (emptyCalls[0] || emptyCalls[1])) {
            const CTrafficChannels channels = ChannelsForTraffic(request.traffic);
            // Every figure was checked above; a traffic the sizing still refuses is told,
            // never taken as -1 calls.
            if (channels.nTrunkCalls < 0 || channels.nWanCalls < 0) {
                const ERow row = badTraffic(EProblem::BadTraffic, 0, {});
                if (pProblem != nullptr) {
                    pProblem->strField = QStringLiteral("users");
                    pProblem->strValue = QString::number(ErlangsPerUser(traffic), 'g', 4);
                }
                return row;
            }
            // Beyond what any requirement may hold, the site is told rather than sized
            // with numbers the program refuses everywhere else.
            for (size_t k = 0; k < 2; ++k) {
                const int32_t nCalls = k == 0 ? channels.nTrunkCalls : channels.nWanCalls;
                if (emptyCalls[k] && nCalls > kRequirementMax) {
                    const int columnKind = kFirstMix + 4 + static_cast<int>(k);
                    const auto it = std::find(m_columns.begin(), m_columns.end(), columnKind);
                    const ERow row =
                        Problem(pProblem, EProblem::TooManyCalls,
                                it == m_columns.end() ? 0 : it - m_columns.begin() + 1);
                    if (pProblem != nullptr) {
                        pProblem->strField =
                            QLatin1String(kColumnNames[static_cast<size_t>(columnKind)]);
                        pProblem->strValue = QString::number(nCalls);
                        pProblem->nLimit = kRequirementMax;
                    }
                    return row;
                }
            }
            site.traffic = channels;
            // Calls the row leaves to its traffic come from it, and say so on the page.
            if (emptyCalls[0]) {
                request.requirement.nTrunkCalls = channels.nTrunkCalls;
                request.eTrunkCallsFrom = ECallSource::Traffic;
            }
            if (emptyCalls[1]) {
                request.requirement.nWanCalls = channels.nWanCalls;
                request.eWanCallsFrom = ECallSource::Traffic;
            }
            site.bCallsFromTraffic = true;
            // The traffic sized the site: an input of its sizing, as typed in the window, so
            // its report says the busy hour the summary and the text say.
            request.bTrafficEntered = true;
        }
        if (request.strSite.empty()) {
            request.strSite =
                (m_strBaseName + u':' + QString::number(m_records.RecordLine())).toStdString();
        }
        // One hub a project; its calls to the public network are its own trunk's.
        if (site.role.eRole == ESiteRole::Hub) {
            if (breakoutColumn > 0 && site.role.dBreakoutShare != 0.0) {
                return Problem(pProblem, EProblem::BreakoutOnHub, breakoutColumn);
            }
            if (m_hubSite) {
                const ERow row = Problem(pProblem, EProblem::SecondHub, roleColumn);
                if (pProblem != nullptr) {
                    pProblem->strDetail = QString::fromStdString(*m_hubSite);
                }
                return row;
            }
            m_hubSite = request.strSite;
        }
        *pSite = std::move(site);
        return ERow::Site;
    }
}
