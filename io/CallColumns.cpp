/*
 * Recognises the columns of a call-record file by their headers and reads a user's explicit
 * role=column mapping. Every comparison goes through Key, which lowers ASCII case, drops spaces,
 * tabs, underscores, hyphens and dots, and folds Latin-1 accented letters written in UTF-8 to
 * plain ones. RoleOfHeader looks the key up in kHeaderNames, retrying without a trailing bracketed
 * unit. RoleOf and ParseMapping match the role names of kRoleNames instead. kRoleNames is indexed
 * by the role's value, so its order must follow ECallRole.
 */
#include "io/CallColumns.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// A recognised header: the role it gives and a rank handed back with it. In the table, only
// 'channel' and 'canal' have rank 1; every other name has rank 0.
struct CHeaderName {
    const char* key; // as CallColumns::Key gives it
    ECallRole eRole;
    int nRank;
};

// English, then Spanish, for each role.
constexpr CHeaderName kHeaderNames[] = {
    {"start", ECallRole::Start, 0},
    {"starttime", ECallRole::Start, 0},
    {"callstart", ECallRole::Start, 0},
    {"begin", ECallRole::Start, 0},
    {"datetime", ECallRole::Start, 0},
    {"startdatetime", ECallRole::Start, 0},
    {"calldatetime", ECallRole::Start, 0},
    {"timestamp", ECallRole::Start, 0},
    {"inicio", ECallRole::Start, 0},
    {"horainicio", ECallRole::Start, 0},
    {"fechahora", ECallRole::Start, 0},
    {"fechahorainicio", ECallRole::Start, 0},
    {"comienzo", ECallRole::Start, 0},
    {"date", ECallRole::Date, 0},
    {"calldate", ECallRole::Date, 0},
    {"startdate", ECallRole::Date, 0},
    {"fecha", ECallRole::Date, 0},
    {"dia", ECallRole::Date, 0},
    {"fechallamada", ECallRole::Date, 0},
    {"fechainicio", ECallRole::Date, 0},
    {"time", ECallRole::Time, 0},
    {"calltime", ECallRole::Time, 0},
    {"hora", ECallRole::Time, 0},
    {"horallamada", ECallRole::Time, 0},
    {"end", ECallRole::End, 0},
    {"endtime", ECallRole::End, 0},
    {"callend", ECallRole::End, 0},
    {"enddatetime", ECallRole::End, 0},
    {"fin", ECallRole::End, 0},
    {"horafin", ECallRole::End, 0},
    {"fechafin", ECallRole::End, 0},
    {"final", ECallRole::End, 0},
    {"finalizacion", ECallRole::End, 0},
    {"duration", ECallRole::Duration, 0},
    {"durations", ECallRole::Duration, 0},
    {"durationsec", ECallRole::Duration, 0},
    {"durationsecs", ECallRole::Duration, 0},
    {"durationseconds", ECallRole::Duration, 0},
    {"seconds", ECallRole::Duration, 0},
    {"length", ECallRole::Duration, 0},
    {"calllength", ECallRole::Duration, 0},
    {"callduration", ECallRole::Duration, 0},
    {"duracion", ECallRole::Duration, 0},
    {"duracions", ECallRole::Duration, 0},
    {"duracionseg", ECallRole::Duration, 0},
    {"duracionsegundos", ECallRole::Duration, 0},
    {"duracionllamada", ECallRole::Duration, 0},
    {"segundos", ECallRole::Duration, 0},
    {"billsec", ECallRole::Billed, 0},
    {"billsecs", ECallRole::Billed, 0},
    {"billed", ECallRole::Billed, 0},
    {"billedduration", ECallRole::Billed, 0},
    {"billedseconds", ECallRole::Billed, 0},
    {"billableseconds", ECallRole::Billed, 0},
    {"talktime", ECallRole::Billed, 0},
    {"talkduration", ECallRole::Billed, 0},
    {"answeredduration", ECallRole::Billed, 0},
    {"conversation", ECallRole::Billed, 0},
    {"duracionfacturada", ECallRole::Billed, 0},
    {"segundosfacturados", ECallRole::Billed, 0},
    {"facturado", ECallRole::Billed, 0},
    {"tiempoconversacion", ECallRole::Billed, 0},
    {"duracionconversacion", ECallRole::Billed, 0},
    {"conversacion", ECallRole::Billed, 0},
    {"direction", ECallRole::Direction, 0},
    {"calldirection", ECallRole::Direction, 0},
    {"dir", ECallRole::Direction, 0},
    {"direccion", ECallRole::Direction, 0},
    {"sentido", ECallRole::Direction, 0},
    {"route", ECallRole::Route, 0},
    {"trunk", ECallRole::Route, 0},
    {"trunkname", ECallRole::Route, 0},
    {"dstchannel", ECallRole::Route, 0},
    {"destinationchannel", ECallRole::Route, 0},
    {"channel", ECallRole::Route, 1},
    {"ruta", ECallRole::Route, 0},
    {"troncal", ECallRole::Route, 0},
    {"canaldestino", ECallRole::Route, 0},
    {"canal", ECallRole::Route, 1},
    {"disposition", ECallRole::Disposition, 0},
    {"status", ECallRole::Disposition, 0},
    {"callstatus", ECallRole::Disposition, 0},
    {"result", ECallRole::Disposition, 0},
    {"outcome", ECallRole::Disposition, 0},
    {"disposicion", ECallRole::Disposition, 0},
    {"estado", ECallRole::Disposition, 0},
    {"resultado", ECallRole::Disposition, 0},
    {"caller", ECallRole::Caller, 0},
    {"callernumber", ECallRole::Caller, 0},
    {"calling", ECallRole::Caller, 0},
    {"callingnumber", ECallRole::Caller, 0},
    {"from", ECallRole::Caller, 0},
    {"source", ECallRole::Caller, 0},
    {"src", ECallRole::Caller, 0},
    {"origen", ECallRole::Caller, 0},
    {"llamante", ECallRole::Caller, 0},
    {"numeroorigen", ECallRole::Caller, 0},
    {"de", ECallRole::Caller, 0},
    {"callee", ECallRole::Callee, 0},
    {"calleenumber", ECallRole::Callee, 0},
    {"called", ECallRole::Callee, 0},
    {"callednumber", ECallRole::Callee, 0},
    {"dialed", ECallRole::Callee, 0},
    {"dialednumber", ECallRole::Callee, 0},
    {"to", ECallRole::Callee, 0},
    {"destination", ECallRole::Callee, 0},
    {"dst", ECallRole::Callee, 0},
    {"destino", ECallRole::Callee, 0},
    {"llamado", ECallRole::Callee, 0},
    {"numerodestino", ECallRole::Callee, 0},
    {"para", ECallRole::Callee, 0},
    {"id", ECallRole::Id, 0},
    {"callid", ECallRole::Id, 0},
    {"uniqueid", ECallRole::Id, 0},
    {"idllamada", ECallRole::Id, 0},
    {"identificador", ECallRole::Id, 0},
    {"otherparty", ECallRole::OtherParty, 0},
    {"externalnumber", ECallRole::OtherParty, 0},
    {"remote", ECallRole::OtherParty, 0},
    {"remotenumber", ECallRole::OtherParty, 0},
    {"remoteparty", ECallRole::OtherParty, 0},
    {"numeroexterno", ECallRole::OtherParty, 0},
    {"otroextremo", ECallRole::OtherParty, 0},
    {"numeroremoto", ECallRole::OtherParty, 0},
    {"extension", ECallRole::Extension, 0},
    {"ext", ECallRole::Extension, 0},
    {"extensionnumber", ECallRole::Extension, 0},
    {"anexo", ECallRole::Extension, 0},
};

// The name a user types for each role. The English may hold a space and is compared after Key; the
// Spanish is already a key.
struct CRoleName {
    ECallRole eRole;
    const char* english;
    const char* spanish; // as a key
};
// RoleName indexes this array by the role's numeric value, so the entries must stay in ECallRole
// order, one per role.
constexpr std::array<CRoleName, kCallRoleCount> kRoleNames{{
    {ECallRole::Start, "start", "inicio"},
    {ECallRole::Date, "date", "fecha"},
    {ECallRole::Time, "time", "hora"},
    {ECallRole::End, "end", "fin"},
    {ECallRole::Duration, "duration", "duracion"},
    {ECallRole::Billed, "billed", "facturada"},
    {ECallRole::Direction, "direction", "direccion"},
    {ECallRole::Route, "route", "ruta"},
    {ECallRole::Disposition, "disposition", "estado"},
    {ECallRole::Caller, "caller", "origen"},
    {ECallRole::Callee, "callee", "destino"},
    {ECallRole::Id, "id", "id"},
    {ECallRole::OtherParty, "other party", "otroextremo"},
    {ECallRole::Extension, "extension", "extension"},
}};

// The letters with accents of Latin-1 (UTF-8 0xC3 and one byte), as the letter without.
char Unaccented(unsigned char second) {
    // Indexed by the second byte minus 0x80, so it covers the continuation bytes 0x80 to 0xBF.
    static constexpr char kLetters[] =
        "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
    // Not letters: the signs of multiplication and division.
    if (second == 0x97 || second == 0xB7) {
        return '\0';
    }
    // A byte outside that range gives no letter, and Key then keeps both bytes as they are.
    return second >= 0x80 && second <= 0xBF ? kLetters[second - 0x80] : '\0';
}

} // namespace

namespace CallColumns {

std::string Key(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // Only two-byte sequences starting with 0xC3 are folded. A trailing 0xC3 with no second
        // byte, or any other non-ASCII byte, is copied unchanged.
        if (static_cast<unsigned char>(c) == 0xC3 && i + 1 < name.size()) {
            const char plain = Unaccented(static_cast<unsigned char>(name[i + 1]));
            if (plain != '\0') {
                c = plain;
                // Skips the second byte, now replaced by the plain letter.
                ++i;
            }
        }
        // Separators are dropped, so 'Call_Date', 'call-date' and 'Call Date' all give 'calldate'.
        if (c == ' ' || c == '\t' || c == '_' || c == '-' || c == '.') {
            continue;
        }
        // The plain letter from Unaccented passes through this lowering too.
        key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

bool RoleOfHeader(std::string_view name, ECallRole* pRole, int* pRank) {
    // Sets the role and rank through the out-pointers only on a match, so the length check below
    // reads the role just found.
    auto find = [&](const std::string& key) {
        for (const CHeaderName& known : kHeaderNames) {
            if (key == known.key) {
                *pRole = known.eRole;
                *pRank = known.nRank;
                return true;
            }
        }
        return false;
    };
    // The whole name is tried first, so a header whose full key is known wins before any unit is
    // stripped.
    if (find(Key(name))) {
        return true;
    }
    // A unit in brackets after the name ("Duración (s)", "Duration [sec]"): a length's must
    // be seconds or H:MM:SS, since its figures are read as such.
    std::string_view unit;
    const std::string_view base = WithoutUnit(name, &unit);
    // Gives up when there was no bracketed unit to strip or the remaining name is unknown.
    if (base.size() == name.size() || !find(Key(base))) {
        return false;
    }
    const bool bLength = *pRole == ECallRole::Duration || *pRole == ECallRole::Billed;
    // Only lengths check their unit: 'Start (UTC)' passes as Start, while 'Duration (min)' is
    // refused because 'min' is not a seconds unit.
    return !bLength || IsSecondsUnit(unit);
}

std::string_view WithoutUnit(std::string_view name, std::string_view* pUnit) {
    // Trailing blanks are trimmed so that 'Duration (s) ' still ends in a bracket.
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) {
        name.remove_suffix(1);
    }
    if (name.empty() || (name.back() != ')' && name.back() != ']')) {
        return name;
    }
    // The last matching opener is taken, so 'A (x) (s)' yields the unit 's' and the base 'A (x) '.
    const char open = name.back() == ')' ? '(' : '[';
    const size_t at = name.rfind(open);
    // A missing opener, or one at the very start that would leave no name, keeps the name whole
    // and leaves *pUnit untouched.
    if (at == std::string_view::npos || at == 0) {
        return name;
    }
    *pUnit = name.substr(at + 1, name.size() - at - 2);
    return name.substr(0, at);
}

bool IsSecondsUnit(std::string_view unit) {
    static constexpr const char* kSeconds[] = {"s",        "sec",    "secs",  "second",
                                               "seconds",  "seg",    "segs",  "segundo",
                                               "segundos", "hhmmss", "hmmss", "mmss"};
    // The unit is keyed like a header and its colons removed, so 'HH:MM:SS' becomes 'hhmmss' and
    // 'mm:ss' becomes 'mmss'.
    std::string key = Key(unit);
    std::erase(key, ':');
    return std::any_of(std::begin(kSeconds), std::end(kSeconds),
                       [&](const char* known) { return key == known; });
}

const char* RoleName(ECallRole role) {
    // Expects a role within kCallRoleCount, since the role's value indexes kRoleNames directly.
    return kRoleNames[static_cast<size_t>(role)].english;
}

bool RoleOf(std::string_view name, ECallRole* pRole) {
    const std::string key = Key(name);
    for (const CRoleName& role : kRoleNames) {
        // The English name is keyed because 'other party' holds a space, so both 'Other_Party' and
        // 'otherparty' match it.
        if (key == Key(role.english) || key == role.spanish) {
            *pRole = role.eRole;
            return true;
        }
    }
    return false;
}

bool ParseMapping(const QString& text, CCallColumnMapping* pMapping, QString* pError) {
    CCallColumnMapping mapping;
    // Pairs are split on every comma, so an empty text or a trailing comma gives an empty role,
    // which fails as not a role.
    const QStringList pairs = text.split(u',');
    for (const QString& pair : pairs) {
        const qsizetype nEquals = pair.indexOf(u'=');
        // Only the first '=' splits a pair, and the rest belongs to the column. A pair without '='
        // gets an empty column, which is reported once its role is known.
        const QString role = nEquals < 0 ? pair.trimmed() : pair.left(nEquals).trimmed();
        const QString column = nEquals < 0 ? QString() : pair.mid(nEquals + 1).trimmed();
        CCallColumnMapping::CEntry entry;
        if (!RoleOf(role.toStdString(), &entry.eRole)) {
            QStringList names;
            for (const CRoleName& known : kRoleNames) {
                names << QLatin1String(known.english);
            }
            *pError = QStringLiteral("\"%1\" is not a role (%2)").arg(role, names.join(u", "));
            return false;
        }
        if (column.isEmpty()) {
            *pError = QStringLiteral("\"%1\" names no column (%1=COLUMN)").arg(role);
            return false;
        }
        // Each role may appear at most once; this is checked before the column, so a repeated role
        // is reported as such.
        for (const CCallColumnMapping::CEntry& given : mapping.entries) {
            if (given.eRole == entry.eRole) {
                *pError = QStringLiteral("the role \"%1\" is given twice")
                              .arg(QLatin1String(RoleName(entry.eRole)));
                return false;
            }
        }
        entry.strColumn = column.toStdString();
        // One column read in two roles could only give one of them.
        for (const CCallColumnMapping::CEntry& given : mapping.entries) {
            // Columns are compared by key, so 'Call Date' and 'call_date' count as the same
            // column.
            if (Key(given.strColumn) == Key(entry.strColumn)) {
                *pError = QStringLiteral("the column \"%1\" is named for two roles, %2 and %3; "
                                         "name it for one")
                              .arg(column, QLatin1String(RoleName(given.eRole)),
                                   QLatin1String(RoleName(entry.eRole)));
                return false;
            }
        }
        mapping.entries.push_back(entry);
    }
    *pMapping = mapping;
    return true;
}

// One line per role in kRoleNames order, listing that role's keys from kHeaderNames, for example
// 'extension: extension, ext, extensionnumber, anexo'.
QString HeaderNamesText() {
    QStringList lines;
    for (const CRoleName& role : kRoleNames) {
        QStringList names;
        for (const CHeaderName& known : kHeaderNames) {
            if (known.eRole == role.eRole) {
                names << QLatin1String(known.key);
            }
        }
        lines << QLatin1String(role.english) + QStringLiteral(": ") + names.join(u", ");
    }
    return lines.join(u'\n');
}

} // namespace CallColumns
