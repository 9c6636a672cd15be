/*
 * Reads and writes a project: a JSON object with "format", "version", the project's own texts, a
 * list of sites that each carry a whole sizing file inside them, and optionally alternatives and a
 * quote. ParseProjectFile first decides whether the bytes are a project at all; anything else goes
 * to the sizing-file reader and is wrapped as a one-site project. A project goes through one
 * CProjectReader, and the CSpanWalker maps each JSON value back to its byte span, so every refusal
 * carries a line and column. On the way out, ProjectFileJson writes a plain sizing file when
 * WrittenAsSizingFile holds, and builds the project text by hand otherwise. WriteProjectFile
 * parses that text back before anything is saved.
 */
#include "io/ProjectFile.h"

#include "io/JsonNames.h"
#include "io/JsonSyntax.h"
#include "io/JsonText.h"
#include "io/ProjectQuoteFile.h"
#include "io/ProjectReading.h"
#include "io/SiteFieldTexts.h"
#include "io/SizingLimits.h"
#include "model/SiteFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace ProjectReading;

namespace {

// The site's role and breakout share, as the site's table names them.
bool ReadRole(CProjectReader& reader, const QJsonObject& obj,
              const std::map<QByteArray, CSpan>& spans, const QString& path, CSiteRole* pRole) {
    // The role is optional. When it is absent, the role already in *pRole stays, so the caller's
    // CSiteRole supplies the default.
    const char* roleName = SiteField(ESiteField::Role).name;
    const QJsonValue role = obj.value(QLatin1String(roleName));
    if (!role.isUndefined()) {
        const CSpan at = SpanOf(spans, roleName);
        // A role that is not a string and a name RoleOf does not know are refused alike, and the
        // message lists the role values in English for TranslatedDetail to translate.
        if (!role.isString() || !RoleOf(role.toString().toStdString(), &pRole->eRole)) {
            return reader.Fail(EProblem::UnknownValue, path + u'.' + QLatin1String(roleName),
                               at.nStart, reader.Shown(at, role),
                               RoleValues(false, Labels::kEnglish));
        }
    }
    const CSiteField& breakout = SiteField(ESiteField::BreakoutShare);
    const QJsonValue share = obj.value(QLatin1String(breakout.name));
    if (!share.isUndefined()) {
        const CSpan at = SpanOf(spans, breakout.name);
        const QString field = path + u'.' + QLatin1String(breakout.name);
        // Qt reports every JSON number as a double, so both 1 and 0.25 pass this check; text, true
        // and null do not.
        if (!share.isDouble()) {
            return reader.Fail(EProblem::WrongType, field, at.nStart, reader.Shown(at, share),
                               QStringLiteral("a number"));
        }
        pRole->dBreakoutShare = share.toDouble();
        // The range shown comes from the site table's own bounds, for example "0–1" when dMin is 0
        // and dMax is 1.
        if (!BreakoutShareValid(pRole->dBreakoutShare)) {
            return reader.Fail(EProblem::OutOfRange, field, at.nStart, reader.Shown(at, share),
                               QString::number(breakout.dMin) + QStringLiteral("–") +
                                   QString::number(breakout.dMax));
        }
        // The role is read before the share from the same object, so the order of the names inside
        // the JSON does not matter. A hub may state a breakout share only as 0.
        if (pRole->eRole == ESiteRole::Hub && pRole->dBreakoutShare != 0.0) {
            return reader.Fail(EProblem::BreakoutOnHub, field, at.nStart, reader.Shown(at, share));
        }
    }
    return true;
}

// Lists the names a project's site may hold: "sizing" plus each site-table field marked for a
// project's site. OnlyKnown refuses any other name.
std::vector<const char*> SiteNames() {
    std::vector<const char*> names = {"sizing"};
    for (const CSiteField& field : kSiteFields) {
        if ((field.places & kInProjectSite) != 0) {
            names.push_back(field.name);
        }
    }
    return names;
}

// One site's role, breakout share and sizing; *pHub is the hub's name once a site is it.
bool ReadSite(CProjectReader& reader, const CSpanWalker& walker, const QJsonValue& value,
              CSpan span, const QString& path, std::optional<std::string>* pHub,
              CProjectFileSite* pOut, CReadProblem* pProblem) {
    if (!value.isObject()) {
        return reader.Fail(EProblem::WrongType, path, span.nStart, reader.Shown(span, value),
                           QStringLiteral("an object"));
    }
    const QJsonObject obj = value.toObject();
    // The spans of this object's members, keyed by name and found from the object's start offset.
    // Problems later point at the member's own position through these spans.
    const std::map<QByteArray, CSpan> spans = SpansOf(walker, span.nStart);
    CProjectFileSite site;
    // Unknown names are refused before anything else is read, so a misspelt role is reported as an
    // unknown field rather than as a missing one.
    if (!reader.OnlyKnown(spans, path + u'.', SiteNames()) ||
        !ReadRole(reader, obj, spans, path, &site.role)) {
        return false;
    }
    const auto sizing = spans.find("sizing");
    // The sizing must be present both in the walker's spans and in the parsed object. If either
    // lacks it, the site is refused as missing "sizing" at the site's start.
    if (sizing == spans.end() || !obj.contains(QLatin1String("sizing"))) {
        return reader.Fail(EProblem::Missing, path + QStringLiteral(".sizing"), span.nStart);
    }
    // The site is a sizing file of its own: read as one, its problem placed in this file.
    const CSpan at = sizing->second;
    // Parses the raw bytes of the sizing's span as a sizing file of its own, under this file's
    // name. Its problem therefore arrives with a field, line and column relative to that slice.
    if (!ParseSizingFile(reader.Bytes().mid(at.nStart, at.nEnd - at.nStart), reader.File(),
                         &site.file, pProblem)) {
        if (pProblem != nullptr) {
            const QString prefix = path + QStringLiteral(".sizing");
            // A sizing this program does not read names the site it belongs to.
            // A whole project pasted in as a site is said as such, not as a field unknown.
            const bool bProject = pProblem->kind == EProblem::UnknownField &&
                                  pProblem->strField == QLatin1String("sites");
            if (pProblem->kind == EProblem::WrongFormat ||
                pProblem->kind == EProblem::NewerVersion || bProject) {
                // These three kinds are reported against the site itself: UnknownField on "sites"
                // becomes SiteIsProject, WrongFormat becomes SiteWrongFormat and NewerVersion
                // becomes SiteNewerVersion. Their templates name the site, so the field becomes
                // the site's path with no ".sizing" suffix.
                pProblem->kind = bProject ? EProblem::SiteIsProject
                                 : pProblem->kind == EProblem::WrongFormat
                                     ? EProblem::SiteWrongFormat
                                     : EProblem::SiteNewerVersion;
                pProblem->strField = path;
            } else {
                // Any other problem keeps its kind, and its field is put under the site. For
                // example, "traffic" in the third site becomes "sites[2].sizing.traffic", and an
                // empty field becomes "sites[2].sizing".
                pProblem->strField =
                    pProblem->strField.isEmpty() ? prefix : prefix + u'.' + pProblem->strField;
            }
            // Moves the slice's position into this file's position, where the sizing starts at
            // (nLine, nColumn).
            const auto [nLine, nColumn] = LineAndColumn(reader.Bytes(), at.nStart);
            if (pProblem->nLine > 0) {
                // Only the slice's first line shares a line with the span's start, so only there
                // does the column move. For example, with the sizing starting at 10:16, a problem
                // at 1:3 becomes 10:18, and one at 4:5 becomes 13:5.
                pProblem->nColumn += pProblem->nLine == 1 ? nColumn - 1 : 0;
                pProblem->nLine += nLine - 1;
            } else {
                // A problem that carries no line is placed at the sizing's first character.
                pProblem->nLine = nLine;
                pProblem->nColumn = nColumn;
            }
        }
        return false;
    }
    // Each call to ReadSites starts with an empty hub, so the project's list and each
    // alternative's list may hold one hub apiece. The hub's name is the one its sizing gives as
    // strSite.
    if (site.role.eRole == ESiteRole::Hub) {
        if (*pHub) {
            const char* roleName = SiteField(ESiteField::Role).name;
            const CSpan roleAt = SpanOf(spans, roleName);
            // The second hub is refused at its role member, and the message names the hub that
            // came first.
            return reader.Fail(EProblem::SecondHub, path + u'.' + QLatin1String(roleName),
                               roleAt.nStart, QuotedValue(QLatin1String(RoleName(ESiteRole::Hub))),
                               QString::fromStdString(**pHub));
        }
        *pHub = site.file.request.strSite;
    }
    *pOut = std::move(site);
    return true;
}

// The project's own texts, as its table names and limits them.
bool ReadProjectInfo(CProjectReader& reader, const QJsonObject& obj,
                     const std::map<QByteArray, CSpan>& spans, CProjectInfo* pInfo) {
    // The allowed names come from kProjectFields through the site table. Each text is read with
    // that field's character limit straight into the member of CProjectInfo the entry points to.
    const QString path = QStringLiteral("project.");
    std::vector<const char*> names;
    for (const CProjectField& field : kProjectFields) {
        names.push_back(SiteField(field.field).name);
    }
    if (!reader.OnlyKnown(spans, path, names)) {
        return false;
    }
    for (const CProjectField& field : kProjectFields) {
        const CSiteField& site = SiteField(field.field);
        if (!reader.Text(obj, spans, path, site.name, site.nMaxChars, &(pInfo->*field.text))) {
            return false;
        }
    }
    return true;
}

// A list of sites at path ("sites", "alternatives[1].sites"), each read as ReadSite reads it.
bool ReadSites(CProjectReader& reader, const CSpanWalker& walker, const QJsonValue& sites,
               CSpan sitesAt, const QString& path, std::vector<CProjectFileSite>* pOut,
               CReadProblem* pProblem) {
    if (!sites.isArray()) {
        return reader.Fail(EProblem::WrongType, path, sitesAt.nStart, reader.Shown(sitesAt, sites),
                           QStringLiteral("a list"));
    }
    const QJsonArray array = sites.toArray();
    std::vector<CSpan> elements;
    elements.reserve(static_cast<size_t>(array.size()));
    // Collects the spans of the list's elements in order, so that element i of the QJsonArray and
    // span i belong to the same site.
    walker.Elements(sitesAt.nStart, [&](CSpan span) { elements.push_back(span); });
    // The walk finds every element a parser took; a document it would not is refused rather
    // than read in part.
    if (elements.size() != static_cast<size_t>(array.size())) {
        return reader.Fail(EProblem::NotJson, {}, sitesAt.nStart, {},
                           QStringLiteral("syntax error"));
    }
    std::optional<std::string> hub;
    // Sized before reading so that each site is read into its own slot, and the path names its
    // index, for example "sites[0]".
    pOut->resize(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        if (!ReadSite(reader, walker, array.at(static_cast<qsizetype>(i)), elements[i],
                      path + QStringLiteral("[%1]").arg(i), &hub, &(*pOut)[i], pProblem)) {
            return false;
        }
    }
    return true;
}

// One alternative: its name, whether it is the one sold, and its sites unless it is the one
// shown (*pShown: whether one before it was).
bool ReadAlternative(CProjectReader& reader, const CSpanWalker& walker, const QJsonValue& value,
                     CSpan span, const QString& path, CProjectFileAlternative* pOut, bool* pSold,
                     CReadProblem* pProblem) {
    if (!value.isObject()) {
        return reader.Fail(EProblem::WrongType, path, span.nStart, reader.Shown(span, value),
                           QStringLiteral("an object"));
    }
    const QJsonObject obj = value.toObject();
    const std::map<QByteArray, CSpan> spans = SpansOf(walker, span.nStart);
    // An alternative may hold only "name", "sold" and "sites". The name is read as text, limited
    // to kAlternativeNameMaxChars characters.
    if (!reader.OnlyKnown(spans, path + u'.', {"name", "sold", "sites"}) ||
        !reader.Text(obj, spans, path + u'.', "name", kAlternativeNameMaxChars, &pOut->strName)) {
        return false;
    }
    const QJsonValue sold = obj.value(QLatin1String("sold"));
    if (!sold.isUndefined() && !sold.isBool()) {
        const CSpan at = SpanOf(spans, "sold");
        return reader.Fail(EProblem::WrongType, path + QStringLiteral(".sold"), at.nStart,
                           reader.Shown(at, sold), QStringLiteral("true or false"));
    }
    *pSold = sold.toBool(false);
    const QJsonValue sites = obj.value(QLatin1String("sites"));
    // An alternative without "sites" is the one shown, whose sites are the project's top-level
    // "sites". ReadAlternatives checks that exactly one alternative is like that.
    return sites.isUndefined() ||
           ReadSites(reader, walker, sites, SpanOf(spans, "sites"), path + QStringLiteral(".sites"),
                     &pOut->sites, pProblem);
}

// Enforces two rules: exactly one alternative lacks "sites", and at most one is sold. For example,
// with three entries where only [1] lacks sites, the shown alternative is 1; if [2] lacked them
// too, the list would be refused as missing alternatives[2].sites.
bool ReadAlternatives(CProjectReader& reader, const CSpanWalker& walker, const QJsonValue& value,
                      CSpan at, CProjectFile* pProject, CReadProblem* pProblem) {
    const QString path = QStringLiteral("alternatives");
    if (!value.isArray()) {
        return reader.Fail(EProblem::WrongType, path, at.nStart, reader.Shown(at, value),
                           QStringLiteral("a list"));
    }
    const QJsonArray array = value.toArray();
    std::vector<CSpan> elements;
    walker.Elements(at.nStart, [&](CSpan span) { elements.push_back(span); });
    if (elements.size() != static_cast<size_t>(array.size())) {
        return reader.Fail(EProblem::NotJson, {}, at.nStart, {}, QStringLiteral("syntax error"));
    }
    int32_t nShown = -1;
    int32_t nSold = -1;
    std::vector<CProjectFileAlternative> alternatives(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        const QString itemPath = path + QStringLiteral("[%1]").arg(i);
        const QJsonValue item = array.at(static_cast<qsizetype>(i));
        bool bSold = false;
        if (!ReadAlternative(reader, walker, item, elements[i], itemPath, &alternatives[i], &bSold,
                             pProblem)) {
            return false;
        }
        const auto nIndex = static_cast<int32_t>(i);
        // The project's own sites are one alternative's: every other one holds its own.
        const bool bOwnSites = item.toObject().contains(QLatin1String("sites"));
        if (!bOwnSites && nShown >= 0) {
            return reader.Fail(EProblem::Missing, itemPath + QStringLiteral(".sites"),
                               elements[i].nStart);
        }
        // Records the first alternative without sites. Any later one without sites was already
        // refused just above.
        nShown = bOwnSites ? nShown : nIndex;
        // A second sold alternative is refused at its own "sold" member, and the message names the
        // index that was sold first.
        if (bSold && nSold >= 0) {
            const CSpan soldAt = SpanOf(SpansOf(walker, elements[i].nStart), "sold");
            return reader.Fail(EProblem::UnknownValue, itemPath + QStringLiteral(".sold"),
                               soldAt.nStart, QStringLiteral("true"),
                               QStringLiteral("false (alternatives[%1] is sold)").arg(nSold));
        }
        nSold = bSold ? nIndex : nSold;
    }
    // A list that is not empty but where every entry has its own sites has no shown alternative.
    // The whole list is then refused, shown as "…".
    if (nShown < 0 && !elements.empty()) {
        return reader.Fail(EProblem::WrongType, path, at.nStart, QStringLiteral("…"),
                           QStringLiteral("a list with one entry without \"sites\", the "
                                          "project's own"));
    }
    pProject->alternatives = std::move(alternatives);
    // An empty list yields 0 as the shown alternative and -1 as the sold one.
    pProject->nShownAlternative = std::max(nShown, 0);
    pProject->nSoldAlternative = nSold;
    return true;
}

// Any JSON object with a "sites" member is taken as a project; whether it is valid is checked
// later.
bool IsProjectDocument(const QJsonDocument& doc) {
    return doc.isObject() && doc.object().contains(QLatin1String("sites"));
}

} // namespace

// Wraps a sizing file as a project with one site, that site's role left at its default and the
// customer fields copied out of the request.
CProjectFile ProjectOfSizingFile(const CSizingFile& file) {
    CProjectFile project;
    TakeProjectFields(project.info, file.request);
    project.sites.push_back({file, {}});
    return project;
}

// The reverse test: exactly one site with the default role, no notes, no alternatives and no
// quote. A project like that is written in the sizing file's own format.
bool WrittenAsSizingFile(const CProjectFile& project) {
    return project.sites.size() == 1 && project.sites.front().role == CSiteRole{} &&
           project.info.strNotes.empty() && project.alternatives.empty() && !project.quote;
}

namespace {

// The one site written as a sizing file, holding the project's customer fields.
CSizingFile SizingFileOf(const CProjectFile& project) {
    // Copies the only site's file, then writes the project's own fields back into its request, so
    // whatever the project holds wins over what the sizing held.
    CSizingFile file = project.sites.front().file;
    TakeProjectFields(file.request, project.info);
    return file;
}

} // namespace

namespace {
void AppendSites(std::string& out, const std::vector<CProjectFileSite>& sites,
                 const std::string& indent);
void AppendAlternatives(std::string& out, const CProjectFile& project);
} // namespace

// Writes the project text by hand in a fixed order. "version" is the quote's version when there is
// a quote and the project's version otherwise, matching what ParseProjectFile accepts.
QByteArray ProjectFileJson(const CProjectFile& project) {
    if (WrittenAsSizingFile(project)) {
        return SizingFileJson(SizingFileOf(project));
    }
    std::string out = "{\n  \"format\": ";
    JsonText::AppendString(out, kSizingFormatName);
    out += ",\n  \"version\": ";
    JsonText::AppendInt(out, project.quote ? ProjectQuoteFile::kVersion : kProjectFormatVersion);
    out += ",\n  \"project\": {";
    for (const CProjectField& field : kProjectFields) {
        // Comparing the address with data() marks the first field, which gets no leading ", ".
        out += &field == kProjectFields.data() ? "\"" : ", \"";
        out += SiteField(field.field).name;
        out += "\": ";
        JsonText::AppendString(out, project.info.*field.text);
    }
    out += "},\n  \"sites\": ";
    AppendSites(out, project.sites, "  ");
    AppendAlternatives(out, project);
    if (project.quote) {
        out += ",\n  \"quote\": ";
        ProjectQuoteFile::Append(out, *project.quote);
    }
    out += "\n}\n";
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

namespace {

// Writes each site on one line as its role, its breakout share and its embedded sizing. An empty
// list is written as "[]".
void AppendSites(std::string& out, const std::vector<CProjectFileSite>& sites,
                 const std::string& indent) {
    out += '[';
    bool bFirst = true;
    for (const CProjectFileSite& site : sites) {
        out += bFirst ? "\n" : ",\n";
        out += indent + "  {\"";
        bFirst = false;
        out += SiteField(ESiteField::Role).name;
        out += "\": \"";
        out += RoleName(site.role.eRole);
        out += "\", \"";
        out += SiteField(ESiteField::BreakoutShare).name;
        out += "\": ";
        JsonText::AppendDouble(out, site.role.dBreakoutShare);
        out += ", \"sizing\": ";
        // The sizing file's own text, indented to its place.
        const QByteArray sizing = SizingFileJson(site.file).trimmed();
        for (const char c : sizing) {
            out += c;
            if (c == '\n') {
                out += indent + "  ";
            }
        }
        out += '}';
    }
    out += bFirst ? "]" : "\n" + indent + "]";
}

// Nothing is written when there are no alternatives. The sold entry gets "sold": true, and the
// shown one is written without "sites", which is the form ReadAlternatives requires.
void AppendAlternatives(std::string& out, const CProjectFile& project) {
    if (project.alternatives.empty()) {
        return;
    }
    out += ",\n  \"alternatives\": [";
    for (size_t i = 0; i < project.alternatives.size(); ++i) {
        const CProjectFileAlternative& alternative = project.alternatives[i];
        out += i == 0 ? "\n    {\"name\": " : ",\n    {\"name\": ";
        JsonText::AppendString(out, alternative.strName);
        if (static_cast<int32_t>(i) == project.nSoldAlternative) {
            out += ", \"sold\": true";
        }
        if (static_cast<int32_t>(i) != project.nShownAlternative) {
            out += ", \"sites\": ";
            AppendSites(out, alternative.sites, "    ");
        }
        out += '}';
    }
    out += "\n  ]";
}

} // namespace

bool ParseProjectFile(const QByteArray& bytesIn, const QString& strFile, CProjectFile* pOut,
                      CReadProblem* pProblem) {
    // A leading UTF-8 byte order mark is dropped before parsing. The size check further down still
    // measures bytesIn.
    QByteArray bytes = bytesIn.startsWith("\xEF\xBB\xBF") ? bytesIn.mid(3) : bytesIn;
    ZeroTinyNumbers(&bytes);
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    // A sizing file, or what a sizing file's reader names best (a document that is no JSON).
    if (!IsProjectDocument(doc) || JsonSyntaxProblem(bytes)) {
        // A sizing file keeps its own limit.
        if (bytesIn.size() > kSizingFileMaxBytes) {
            if (pProblem != nullptr) {
                *pProblem = CReadProblem{EProblem::TooBig,    strFile, {}, {}, {}, 0, 0,
                                         kSizingFileMaxBytes, false};
            }
            return false;
        }
        CSizingFile file;
        if (!ParseSizingFile(bytes, strFile, &file, pProblem)) {
            return false;
        }
        *pOut = ProjectOfSizingFile(file);
        return true;
    }
    CProjectReader reader(strFile, bytes, pProblem);
    const CJsonNames names =
        ScanJsonNames(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // Duplicate names are found by a separate scan of the raw bytes and refused at the offset of
    // the duplicate, before any member is read.
    if (!names.duplicate.empty()) {
        return reader.Fail(EProblem::DuplicateKey, QString::fromStdString(names.duplicate),
                           names.nDuplicateOffset);
    }
    const CSpanWalker walker(bytes);
    const QJsonObject root = doc.object();
    const std::map<QByteArray, CSpan> spans = SpansOf(walker, walker.Blank(0));
    const QJsonValue format = root.value(QLatin1String("format"));
    if (format.isUndefined()) {
        // An offset of -1 gives the problem no line or column.
        return reader.Fail(EProblem::Missing, QStringLiteral("format"), -1);
    }
    // A "format" that is not a string becomes empty text through toString, so it is refused as the
    // wrong format too.
    if (format.toString() != QLatin1String(kSizingFormatName)) {
        return reader.Fail(EProblem::WrongFormat, QStringLiteral("format"),
                           SpanOf(spans, "format").nStart,
                           reader.Shown(SpanOf(spans, "format"), format));
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    if (version.isUndefined()) {
        return reader.Fail(EProblem::Missing, QStringLiteral("version"), -1);
    }
    const CSpan versionAt = SpanOf(spans, "version");
    const double dVersion = version.toDouble(-1.0);
    // The version must be a JSON number that is whole and at least 1. For example, 2.5, 0 and "3"
    // are all refused as BadVersion.
    if (!version.isDouble() || dVersion < 1.0 || std::floor(dVersion) != dVersion) {
        return reader.Fail(EProblem::BadVersion, QStringLiteral("version"), versionAt.nStart,
                           reader.Shown(versionAt, version));
    }
    // One sequence of versions for sizing and project files alike.
    constexpr int32_t kNewest = std::max(kSizingFormatVersion, ProjectQuoteFile::kVersion);
    if (dVersion > kNewest) {
        return reader.Fail(EProblem::NewerVersion, QStringLiteral("version"), versionAt.nStart,
                           reader.Shown(versionAt, version), {}, kNewest);
    }
    // Sites belong to the project's version; an older one names them as a field it lacks.
    if (dVersion < kProjectFormatVersion) {
        return reader.Fail(EProblem::UnknownField, QStringLiteral("sites"),
                           SpanOf(spans, "sites").nStart);
    }
    // The quote came with its own version; an older file names it as a field it lacks.
    const std::vector<const char*> known =
        dVersion < ProjectQuoteFile::kVersion
            ? std::vector<const char*>{"format", "version", "project", "sites", "alternatives"}
            : std::vector<const char*>{"format", "version",      "project",
                                       "sites",  "alternatives", "quote"};
    if (!reader.OnlyKnown(spans, {}, known)) {
        return false;
    }
    CProjectFile project;
    const QJsonValue info = root.value(QLatin1String("project"));
    if (!info.isUndefined()) {
        const CSpan at = SpanOf(spans, "project");
        if (!info.isObject()) {
            return reader.Fail(EProblem::WrongType, QStringLiteral("project"), at.nStart,
                               reader.Shown(at, info), QStringLiteral("an object"));
        }
        if (!ReadProjectInfo(reader, info.toObject(), SpansOf(walker, at.nStart), &project.info)) {
            return false;
        }
    }
    // "sites" is certain to exist here, because IsProjectDocument required it; ReadSites then
    // checks that it is a list.
    if (!ReadSites(reader, walker, root.value(QLatin1String("sites")), SpanOf(spans, "sites"),
                   QStringLiteral("sites"), &project.sites, pProblem)) {
        return false;
    }
    const QJsonValue alternatives = root.value(QLatin1String("alternatives"));
    if (!alternatives.isUndefined() &&
        !ReadAlternatives(reader, walker, alternatives, SpanOf(spans, "alternatives"), &project,
                          pProblem)) {
        return false;
    }
    const QJsonValue quote = root.value(QLatin1String("quote"));
    if (!quote.isUndefined()) {
        // The quote is created empty first, so that ProjectQuoteFile::Read can fill it in place.
        project.quote.emplace();
        if (!ProjectQuoteFile::Read(reader, walker, quote, SpanOf(spans, "quote"),
                                    &*project.quote)) {
            return false;
        }
    }
    *pOut = std::move(project);
    return true;
}

// Reads at most kProjectFileMaxBytes, refusing or stopping as ReadAtMost does for the given kinds
// of input, and parses only when that read succeeds.
bool ReadProjectFile(const QString& strPath, CProjectFile* pOut, CReadProblem* pProblem,
                     EInputKinds kinds) {
    QByteArray bytes;
    return ReadAtMost(strPath, kProjectFileMaxBytes, &bytes, pProblem, kinds) &&
           ParseProjectFile(bytes, strPath, pOut, pProblem);
}

// A project in the sizing file's form is saved as a sizing file. Otherwise the text is parsed back
// under an empty file name, so any failure becomes a description without a place, in the given
// language, and nothing is written.
bool WriteProjectFile(const QString& strPath, const CProjectFile& project, QString* pError,
                      ELanguage language) {
    if (WrittenAsSizingFile(project)) {
        return WriteSizingFile(strPath, SizingFileOf(project), pError, language);
    }
    const QByteArray bytes = ProjectFileJson(project);
    // The last guard, as for a sizing file: nothing is saved that cannot be opened.
    CProjectFile back;
    CReadProblem problem;
    if (!ParseProjectFile(bytes, {}, &back, &problem)) {
        if (pError != nullptr) {
            *pError = ProblemDescription(problem, language);
        }
        return false;
    }
    return WriteBytesAtomically(strPath, bytes, pError, language);
}
