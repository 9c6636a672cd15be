/*
 * Reads the "request" object of a sizing file into a CSizingRequest. ReadRequest first refuses
 * unknown keys and then reads in a fixed order: requirement mix, margin, traffic, site texts, the
 * optional link, call sources, the chosen configuration, records and finally traffic_entered.
 * Every step goes through CFieldReader and stops at the first failure. The shared tables
 * (kTrafficFields, kLinkFields, kEthernetFields, kSiteFields) supply both the known keys and what
 * is read. The traffic and the link are read field by field and then checked as a whole, and a
 * whole-object failure is reported at a field's path. The link and the chosen configuration are
 * built in locals and stored only when they pass.
 */
#include "io/SizingFile.h"
#include "io/SizingFileParts.h"

#include "io/LinkFieldTexts.h"
#include "io/LinkNames.h"
#include "io/NumberText.h"
#include "io/TrafficNames.h"
#include "model/Catalogue.h"
#include "model/LinkFields.h"
#include "model/SiteFields.h"
#include "model/TrafficFields.h"

#include <QStringList>

#include <array>
#include <string>
#include <vector>

using namespace SizingFileParts;

namespace {

// One field of the traffic; a name is only taken as text here, told apart after the numbers.
bool ReadTrafficField(CFieldReader& reader, const QJsonObject& obj, const QString& path,
                      const CTrafficField& field, CTrafficInput* pTraffic, std::string* pName) {
    // Numbers go straight into the traffic through TrafficValue pointers. For a real, the range's
    // kLowOut and kHighOut flags are passed to RealIn for the two ends. Given and Model fields are
    // only collected as text of up to 40 characters and are matched later.
    const CTrafficRange& range = field.range;
    switch (field.value) {
    case ETrafficValue::Whole:
        return reader.Int(obj, path, field.name, static_cast<int64_t>(range.dMin),
                          static_cast<int64_t>(range.dMax),
                          TrafficValue<int32_t>(*pTraffic, field));
    case ETrafficValue::Real:
        return reader.RealIn(obj, path, field.name, range.dMin, range.dMax,
                             (range.out & kLowOut) != 0, (range.out & kHighOut) != 0,
                             TrafficValue<double>(*pTraffic, field));
    case ETrafficValue::Flag:
        return reader.Bool(obj, path, field.name, TrafficValue<bool>(*pTraffic, field));
    case ETrafficValue::Given:
    case ETrafficValue::Model:
        return reader.Text(obj, path, field.name, 40, pName);
    }
    // Reached only by a value kind the switch does not list, which reads nothing.
    return true;
}

bool ReadTraffic(CFieldReader& reader, const QJsonObject& obj, CTrafficInput* pTraffic) {
    const QString path = QStringLiteral("request.traffic");
    // The same table gives both the allowed keys and the order of reading.
    std::vector<const char*> known;
    for (const CTrafficField& field : kTrafficFields) {
        known.push_back(field.name);
    }
    if (!reader.OnlyKnown(obj, path, known)) {
        return false;
    }
    // Names are indexed by field id, so every id in kTrafficFields must be below
    // kTrafficFieldCount.
    std::array<std::string, kTrafficFieldCount> names;
    for (const CTrafficField& field : kTrafficFields) {
        if (!ReadTrafficField(reader, obj, path, field, pTraffic,
                              &names[static_cast<size_t>(field.id)])) {
            return false;
        }
    }
    // Names a newer program may add are refused with the ones this one knows.
    for (const CTrafficField& field : kTrafficFields) {
        const std::string& name = names[static_cast<size_t>(field.id)];
        // An empty name matches nothing and leaves the field as it was. A name NameOf does not
        // know fails, and the message lists that field's names.
        if (!name.empty() && !TrafficNames::NameOf(field, name, pTraffic)) {
            return reader.Fail(EProblem::UnknownValue,
                               CFieldReader::Path(path, QLatin1String(field.name)),
                               QuotedValue(QString::fromStdString(name)),
                               QLatin1String(TrafficNames::NamesOf(field)));
        }
    }

    // Each share passed its own range above; this checks the pair together, which no single field
    // can.
    if (!SharesFit(pTraffic->dInternalShare, pTraffic->dTrunkShare)) {
        return reader.FailShares(path, pTraffic->dInternalShare, pTraffic->dTrunkShare);
    }
    // The whole-input check comes last. Its message shows ErlangsPerUser against a limit of 1.0.
    if (!TrafficInputValid(*pTraffic)) {
        return reader.Fail(EProblem::BadTraffic, path,
                           PastLimitText(ErlangsPerUser(*pTraffic), 1.0));
    }
    return true;
}

// A name of one of the link's lists; an absent field leaves the stack.
bool LinkName(CFieldReader& reader, const QJsonObject& obj, const CLinkField& field,
              CLinkStack* pStack) {
    // The value must be text that LinkNameOf accepts for this field's kind. A failure lists the
    // names LinkNamesOf gives.
    const QJsonValue v = obj.value(QLatin1String(field.name));
    if (v.isUndefined()) {
        return true;
    }
    const QString where =
        CFieldReader::Path(QStringLiteral("request.link"), QLatin1String(field.name));
    if (!v.isString()) {
        return reader.Fail(EProblem::WrongType, where, CFieldReader::ValueText(v),
                           QStringLiteral("text"));
    }
    const std::string text = v.toString().toStdString();
    if (!LinkNameOf(field.value, text, pStack)) {
        return reader.Fail(EProblem::UnknownValue, where, CFieldReader::ValueText(v),
                           QString::fromStdString(LinkNamesOf(field.value)));
    }
    return true;
}

bool ReadEthernet(CFieldReader& reader, const QJsonObject& obj, const CLinkField& field,
                  CEthernetParts* pParts) {
    // Each part is read as a boolean from the nested object, and keys outside kEthernetFields are
    // refused first.
    const QString path = QStringLiteral("request.link");
    const QString partsPath = CFieldReader::Path(path, QLatin1String(field.name));
    QJsonObject parts;
    std::vector<const char*> names;
    for (const CEthernetField& part : kEthernetFields) {
        names.push_back(part.name);
    }
    if (!reader.Object(obj, path, field.name, &parts) ||
        !reader.OnlyKnown(parts, partsPath, names)) {
        return false;
    }
    for (const CEthernetField& part : kEthernetFields) {
        if (!reader.Bool(parts, partsPath, part.name, &(pParts->*part.member))) {
            return false;
        }
    }
    return true;
}

// One field of the link. Whole numbers are read wider than any valid value: the link's own
// check then names what is allowed, and a value beyond even this is told in the same words.
bool ReadLinkField(CFieldReader& reader, const QJsonObject& obj, const CLinkField& field,
                   CSiteLink* pLink) {
    const QString path = QStringLiteral("request.link");
    // A whole value is accepted from 0 up to kWide. SiteLinkProblem then judges its true range, so
    // the user sees the allowed text from the link's own check. The allowed text is also passed
    // here, so a value beyond kWide is reported in the same words.
    constexpr int64_t kWide = 1000000;
    const char* allowed = LinkFieldTexts(field.id).allowed.english;
    switch (field.value) {
    case ELinkValue::Codec:
    case ELinkValue::LinkLayer:
    case ELinkValue::Tunnel:
        return LinkName(reader, obj, field, &pLink->stack);
    case ELinkValue::Ethernet:
        return ReadEthernet(reader, obj, field, &pLink->stack.ethernet);
    case ELinkValue::Whole:
        return reader.Int(obj, path, field.name, 0, kWide, LinkValue<int32_t>(*pLink, field),
                          allowed);
    case ELinkValue::Real:
        return reader.Real(obj, path, field.name, field.dMin, field.dMax, false,
                           LinkValue<double>(*pLink, field), allowed);
    case ELinkValue::Flag:
        return reader.Bool(obj, path, field.name, LinkValue<bool>(*pLink, field));
    }
    return true;
}

bool ReadLink(CFieldReader& reader, const QJsonObject& obj, CSiteLink* pLink) {
    const QString path = QStringLiteral("request.link");
    // The link is read into a default local and copied to pLink only after every check passes. A
    // failure therefore leaves pLink unchanged.
    CSiteLink link;
    std::vector<const char*> names;
    std::array<bool, kLinkFieldCount> given{};
    for (const CLinkField& field : kLinkFields) {
        names.push_back(field.name);
        // Which keys are present is recorded before reading, because reading leaves defaults in
        // place for absent fields.
        given[static_cast<size_t>(field.id)] = obj.contains(QLatin1String(field.name));
    }
    if (!reader.OnlyKnown(obj, path, names)) {
        return false;
    }
    for (const CLinkField& field : kLinkFields) {
        if (!ReadLinkField(reader, obj, field, &link)) {
            return false;
        }
    }
    // Missing required fields are reported only after all present fields have been read. A bad
    // value is therefore named before a missing field.
    for (const CLinkField& field : kLinkFields) {
        if ((field.places & kRequired) != 0 && !given[static_cast<size_t>(field.id)]) {
            return reader.Fail(EProblem::Missing,
                               CFieldReader::Path(path, QLatin1String(field.name)));
        }
    }
    // Absent fields are settled before the whole-link check, so that check sees the link as it
    // will be stored.
    TakeRequiredWhereAbsent(link, given);
    const ELinkProblem problem = SiteLinkProblem(link);
    if (problem != ELinkProblem::None) {
        const CLinkProblemPlace place = LinkProblemPlace(problem);
        // The reported value is whatever obj holds at the problem's field. If that field is
        // absent, the text is the one ValueText gives for an undefined value.
        return reader.Fail(place.bRange ? EProblem::OutOfRange : EProblem::LinkConflict,
                           CFieldReader::Path(path, QLatin1String(place.field)),
                           CFieldReader::ValueText(obj.value(QLatin1String(place.field))),
                           QString::fromUtf8(place.allowed));
    }
    *pLink = link;
    return true;
}

bool CallSourceOf(CFieldReader& reader, const QJsonObject& obj, const char* name,
                  ECallSource* pOut) {
    const QString path = QStringLiteral("request.calls_from");
    std::string text;
    if (!reader.Text(obj, path, name, 40, &text)) {
        return false;
    }
    // An empty text leaves *pOut as it was.
    if (text.empty()) {
        return true;
    }
    // A name's position among the three in kCallSourceNames is the enum value. The allowed list in
    // the message is written out separately and must agree with that table.
    for (int i = 0; i < 3; ++i) {
        if (text == kCallSourceNames[i]) {
            *pOut = static_cast<ECallSource>(i);
            return true;
        }
    }
    return reader.Fail(EProblem::UnknownValue, CFieldReader::Path(path, QLatin1String(name)),
                       QuotedValue(QString::fromStdString(text)),
                       QStringLiteral("typed, traffic, records"));
}

bool ReadCallSources(CFieldReader& reader, const QJsonObject& request, CSizingRequest* pRequest) {
    QJsonObject obj;
    const QString path = QStringLiteral("request.calls_from");
    // The steps are chained with &&, so the first failure stops the rest. Both Erlang values are
    // bounded to 0..1e6.
    return reader.Object(request, QStringLiteral("request"), "calls_from", &obj) &&
           reader.OnlyKnown(obj, path,
                            {"trunk", "wan", "records_trunk_erlangs", "records_wan_erlangs"}) &&
           CallSourceOf(reader, obj, "trunk", &pRequest->eTrunkCallsFrom) &&
           CallSourceOf(reader, obj, "wan", &pRequest->eWanCallsFrom) &&
           reader.Real(obj, path, "records_trunk_erlangs", 0.0, 1e6, false,
                       &pRequest->dRecordsTrunkErlangs) &&
           reader.Real(obj, path, "records_wan_erlangs", 0.0, 1e6, false,
                       &pRequest->dRecordsWanErlangs);
}

bool ReadChosen(CFieldReader& reader, const QJsonObject& request, CSizingRequest* pRequest) {
    // A request without "chosen" keeps its current value.
    if (!request.contains(QLatin1String("chosen"))) {
        return true;
    }
    QJsonObject obj, keys;
    const QString path = QStringLiteral("request.chosen");
    std::string model;
    int32_t nMemoryMB = 0;
    if (!reader.Object(request, QStringLiteral("request"), "chosen", &obj) ||
        !reader.OnlyKnown(obj, path, {"model", "keys", "external_memory_mb"}) ||
        !reader.Text(obj, path, "model", 40, &model)) {
        return false;
    }
    CConfiguration chosen;
    // A product index of -1 marks no match yet.
    chosen.nProduct = -1;
    QStringList names;
    // The whole catalogue is walked to collect every name for the failure message. Matching
    // ignores case, so "abc" would select a row named "ABC". If two names matched, the later row
    // would win.
    for (int32_t i = 0; i < kProductCount; ++i) {
        const std::string_view name = Catalogue()[static_cast<size_t>(i)].name;
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        if (QString::fromStdString(model).compare(names.back(), Qt::CaseInsensitive) == 0) {
            chosen.nProduct = i;
        }
    }
    if (chosen.nProduct < 0) {
        return reader.Fail(EProblem::UnknownModel, path + QStringLiteral(".model"),
                           QuotedValue(QString::fromStdString(model)),
                           names.join(QStringLiteral(", ")));
    }
    // Each key amount is checked against the amounts the chosen product's row allows.
    const ProductRow& row = Catalogue()[static_cast<size_t>(chosen.nProduct)];
    const QString keysPath = path + QStringLiteral(".keys");
    if (!reader.Object(obj, path, "keys", &keys) ||
        !reader.OnlyKnown(keys, keysPath, {"g729", "ip_phones", "recording"}) ||
        !KeyAmount(reader, keys, "g729", row.g729KeyAmounts, &chosen.nG729Key, keysPath) ||
        !KeyAmount(reader, keys, "ip_phones", row.ipPhonesKeyAmounts, &chosen.nIpPhonesKey,
                   keysPath) ||
        !KeyAmount(reader, keys, "recording", row.recordingKeyAmounts, &chosen.nRecordingKey,
                   keysPath) ||
        !reader.Int(obj, path, "external_memory_mb", 0, 1 << 30, &nMemoryMB)) {
        return false;
    }
    // Any megabyte count up to 1 << 30 is read, but only sizes that ExternalMemoryIndexOfMB maps
    // to an index pass. The rest fail, and the message lists the known sizes.
    chosen.nExternalMemoryIndex = ExternalMemoryIndexOfMB(nMemoryMB);
    if (chosen.nExternalMemoryIndex < 0) {
        return reader.Fail(EProblem::UnknownValue, path + QStringLiteral(".external_memory_mb"),
                           QString::number(nMemoryMB), ExternalMemorySizesText());
    }
    pRequest->chosen = chosen;
    return true;
}

// The request's texts, as the site's table names and limits them.
bool ReadTexts(CFieldReader& reader, const QJsonObject& obj, const QString& path,
               CSizingRequest* pRequest) {
    // Only fields marked kInRequest are read, each limited to its table's nMaxChars. These are the
    // same fields and flag the writer uses.
    for (const CSiteField& field : kSiteFields) {
        if ((field.places & kInRequest) != 0 &&
            !reader.Text(obj, path, field.name, field.nMaxChars, &(pRequest->*field.text))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool SizingFileParts::ReadRequest(CFieldReader& reader, const QJsonObject& obj,
                                  CSizingRequest* pRequest) {
    // "link" is fetched as an object together with the other parts. It is parsed only if the key
    // is present, so an absent link leaves pRequest->link unchanged.
    const QString path = QStringLiteral("request");
    QJsonObject requirement, traffic, link;
    if (!reader.OnlyKnown(obj, path, RequestNames()) ||
        !reader.Object(obj, path, "requirement", &requirement) ||
        !reader.Mix(requirement, QStringLiteral("request.requirement"), &pRequest->requirement) ||
        !reader.Int(obj, path, "margin_percent", 0, kMarginMaxPercent, &pRequest->nMarginPercent) ||
        !reader.Object(obj, path, "traffic", &traffic) ||
        !ReadTraffic(reader, traffic, &pRequest->traffic) ||
        !ReadTexts(reader, obj, path, pRequest) || !reader.Object(obj, path, "link", &link)) {
        return false;
    }
    if (obj.contains(QLatin1String("link"))) {
        CSiteLink siteLink;
        if (!ReadLink(reader, link, &siteLink)) {
            return false;
        }
        pRequest->link = siteLink;
    }
    // Call sources are read for every request, while chosen and records each return early when
    // their key is absent.
    if (!ReadCallSources(reader, obj, pRequest) || !ReadChosen(reader, obj, pRequest) ||
        !ReadRecords(reader, obj, pRequest)) {
        return false;
    }
    // Files from before the mark say it by their traffic.
    pRequest->bTrafficEntered = TrafficEnteredBeforeTheMark(pRequest->traffic);
    // The value worked out from the traffic is what a file without traffic_entered keeps. A file
    // that has the key sets it directly.
    return reader.Bool(obj, path, "traffic_entered", &pRequest->bTrafficEntered);
}
