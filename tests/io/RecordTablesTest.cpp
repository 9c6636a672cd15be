// Each record's table drives the files: every field of the mix, the WAN link and the call
// records' settings is written under its name and read back as it was, the site CSV reads
// what the table says, and every field has its texts.
#include "IoTestSupport.h"

#include "io/LinkFieldTexts.h"
#include "io/LinkNames.h"
#include "io/ReadProblem.h"
#include "io/SizingFile.h"
#include "io/TrafficNames.h"
#include "model/LinkFields.h"
#include "model/MixFields.h"
#include "model/RecordsTrace.h"
#include "model/TrafficFields.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The file holding request, after a round through its bytes; fails where it does not read.
CSizingFile ReadBack(const CSizingFile& file) {
    CSizingFile back;
    CReadProblem problem;
    EXPECT_TRUE(ParseSizingFile(SizingFileJson(file), QStringLiteral("f"), &back, &problem))
        << ProblemText(problem, Labels::kEnglish).toStdString() << "\n"
        << SizingFileJson(file).toStdString();
    return back;
}

bool Names(const CSizingFile& file, const char* name) {
    return SizingFileJson(file).contains(QByteArray("\"") + name + "\": ");
}

TEST(RecordTables, EveryMixNumberIsWrittenUnderItsNameAndReadBack) {
    CSizingFile file;
    int32_t n = 1;
    for (const CMixField& field : kMixFields) {
        file.mix.*field.value = n++;
        file.request.requirement.*field.value = field.nMax - n;
    }
    for (const CMixField& field : kMixFields) {
        EXPECT_TRUE(Names(file, field.name)) << field.name;
    }
    EXPECT_EQ(ReadBack(file), file);

    // The site CSV's columns take the same names.
    QByteArray header = "site", row = "A";
    for (const CMixField& field : kMixFields) {
        header += QByteArray(",") + field.name;
        row += "," + QByteArray::number(file.request.requirement.*field.value);
    }
    const CCsvResult r = ReadCsvText(header + "\n" + row + "\n");
    ASSERT_EQ(r.sites.size(), 1u) << (r.problems.empty() ? "" : r.problems[0].toStdString());
    EXPECT_EQ(r.sites[0].request.requirement, file.request.requirement);
}

// Every number of the records' tables at the top of its range, every flag set.
template <typename Record, size_t N>
void SetEach(const std::array<CRecordField<Record>, N>& fields, Record* pRecord) {
    for (const CRecordField<Record>& field : fields) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(pRecord->*member)>;
                pRecord->*member = std::is_same_v<T, bool> ? T{1} : static_cast<T>(field.dMax);
            },
            field.member);
    }
}

TEST(RecordTables, EveryCallRecordsFieldIsWrittenUnderItsNameAndReadBack) {
    CSizingFile file;
    CRecordsTrace trace;
    SetEach(kRecordsSetupFields, &file.request.records);
    SetEach(kRecordsTraceFields, &trace);
    SetEach(kRouteTraceFields, &trace.trunk);
    SetEach(kRouteTraceFields, &trace.wan);
    trace.eChoice = ERecordsChoice::Peak;
    file.request.recordsTrace = trace;
    auto named = [&file](const auto& fields) {
        for (const auto& field : fields) {
            EXPECT_TRUE(Names(file, field.name)) << field.name;
        }
    };
    named(kRecordsSetupFields);
    named(kRecordsTraceFields);
    named(kRouteTraceFields);
    EXPECT_TRUE(SizingFileJson(file).contains("\"choice\": \"peak\""));
    EXPECT_EQ(ReadBack(file), file);

    // Just past a whole number's range is refused at that field.
    for (const CRecordField<CRouteTrace>& field : kRouteTraceFields) {
        if (!field.bWhole) {
            continue;
        }
        const QByteArray text = SizingFileJson(file).replace(
            QByteArray("\"") + field.name +
                "\": " + QByteArray::number(static_cast<qint64>(field.dMax)),
            QByteArray("\"") + field.name +
                "\": " + QByteArray::number(static_cast<qint64>(field.dMax) + 1));
        CSizingFile back;
        CReadProblem problem;
        EXPECT_FALSE(ParseSizingFile(text, QStringLiteral("f"), &back, &problem)) << field.name;
        EXPECT_EQ(problem.kind, EProblem::OutOfRange) << field.name;
        EXPECT_TRUE(problem.strField.endsWith(u'.' + QLatin1String(field.name))) << field.name;
    }
}

// Traffic whose field differs from the defaults, inside the range of a file and of its CSV
// column: an eighth into a number's range, a flag set, the last name.
CTrafficInput ChangedTraffic(const CTrafficField& field, bool bColumn) {
    CTrafficInput traffic;
    traffic.dTrunkShare = 0.5; // room for an internal share
    const CTrafficRange& range = bColumn ? field.csvRange : field.range;
    const double d = range.dMin + (range.dMax - range.dMin) / 8.0;
    switch (field.value) {
    case ETrafficValue::Whole:
        *TrafficValue<int32_t>(traffic, field) = static_cast<int32_t>(d);
        break;
    case ETrafficValue::Real:
        *TrafficValue<double>(traffic, field) = d;
        break;
    case ETrafficValue::Flag:
        *TrafficValue<bool>(traffic, field) = true;
        break;
    case ETrafficValue::Given:
    case ETrafficValue::Model:
        TrafficNames::NameOf(field,
                             QString::fromLatin1(TrafficNames::NamesOf(field))
                                 .split(QStringLiteral(", "))
                                 .back()
                                 .toStdString(),
                             &traffic);
        break;
    }
    return traffic;
}

TEST(RecordTables, EveryTrafficFieldIsWrittenUnderItsNameAndReadBack) {
    for (const CTrafficField& field : kTrafficFields) {
        CSizingFile file;
        file.request.traffic = ChangedTraffic(field, false);
        ASSERT_NE(file.request.traffic, CSizingFile().request.traffic) << field.name;
        EXPECT_TRUE(Names(file, field.name)) << field.name;
        EXPECT_EQ(ReadBack(file).request.traffic, file.request.traffic) << field.name;

        // Its CSV column, where it has one, reads the same value.
        if (field.nCsvColumn < 0) {
            continue;
        }
        const CTrafficInput traffic = ChangedTraffic(field, true);
        QByteArray cell;
        if (const int32_t* pWhole = TrafficValue<int32_t>(traffic, field)) {
            cell = QByteArray::number(*pWhole);
        } else if (const double* pReal = TrafficValue<double>(traffic, field)) {
            cell = QByteArray::number(*pReal, 'g', 17);
        } else {
            cell = TrafficNames::NameFor(field, traffic);
        }
        const CCsvResult r =
            ReadCsvText(QByteArray("site,") + TrafficColumnName(field) + "\nA," + cell + "\n");
        ASSERT_EQ(r.sites.size(), 1u) << (r.problems.empty() ? "" : r.problems[0].toStdString());
        CTrafficInput read = traffic;
        std::visit([&](auto member) { read.*member = r.sites[0].request.traffic.*member; },
                   field.member);
        EXPECT_EQ(read, traffic) << TrafficColumnName(field) << " " << cell.toStdString();
    }
}

// Links that tell each field apart from the defaults: Opus over PPP, and an IPsec tunnel
// (NAT-T goes with nothing else).
std::vector<CSiteLink> Bases() {
    CSiteLink opus;
    opus.stack.codec = ECodec::Opus;
    opus.stack.link = ELinkLayer::Ppp;
    CSiteLink ipsec;
    ipsec.stack.tunnel = ETunnel::Ipsec;
    for (CSiteLink* p : {&opus, &ipsec}) {
        p->dUplinkKbps = 384.0;
        p->dDownlinkKbps = 2048.0;
    }
    return {opus, ipsec};
}

// A valid link whose field differs from its base's: a number at the top of its range, a
// flag turned over, the first other name.
CSiteLink Changed(const CLinkField& field) {
    for (const CSiteLink& base : Bases()) {
        CSiteLink link = base;
        switch (field.value) {
        case ELinkValue::Whole:
            *LinkValue<int32_t>(link, field) = static_cast<int32_t>(field.dMax);
            break;
        case ELinkValue::Real:
            *LinkValue<double>(link, field) = field.dMax;
            break;
        case ELinkValue::Flag:
            *LinkValue<bool>(link, field) = !*LinkValue<bool>(link, field);
            break;
        case ELinkValue::Ethernet:
            for (const CEthernetField& part : kEthernetFields) {
                link.stack.ethernet.*part.member = !(link.stack.ethernet.*part.member);
            }
            break;
        case ELinkValue::Codec:
        case ELinkValue::LinkLayer:
        case ELinkValue::Tunnel:
            for (const QString& name :
                 QString::fromStdString(LinkNamesOf(field.value)).split(QStringLiteral(", "))) {
                link = base;
                LinkNameOf(field.value, name.toStdString(), &link.stack);
                if (link != base) {
                    break;
                }
            }
            break;
        }
        if (link != base && SiteLinkProblem(link) == ELinkProblem::None) {
            return link;
        }
    }
    ADD_FAILURE() << field.name << " cannot be told apart";
    return {};
}

// A link's value as a CSV cell.
QByteArray Cell(const CSiteLink& link, const CLinkField& field) {
    switch (field.value) {
    case ELinkValue::Whole: {
        const int32_t n = *LinkValue<int32_t>(link, field);
        return n < field.dMin ? QByteArray() : QByteArray::number(n);
    }
    case ELinkValue::Real:
        return QByteArray::number(*LinkValue<double>(link, field), 'f',
                                  QLocale::FloatingPointShortest);
    case ELinkValue::Flag:
        return *LinkValue<bool>(link, field) ? "1" : "0";
    case ELinkValue::Codec:
    case ELinkValue::LinkLayer:
    case ELinkValue::Tunnel:
        return LinkNameFor(field.value, link.stack);
    case ELinkValue::Ethernet:
        break;
    }
    return {};
}

TEST(RecordTables, EveryLinkFieldIsWrittenUnderItsNameAndReadBack) {
    for (const CLinkField& field : kLinkFields) {
        const CSiteLink link = Changed(field);
        CSizingFile file;
        file.request.link = link;
        EXPECT_TRUE(Names(file, field.name)) << field.name;
        EXPECT_EQ(ReadBack(file).request.link, link) << field.name;

        // A CSV row of every link column reads the same link, where the field has a column.
        if (field.nCsvColumn < 0) {
            continue;
        }
        QByteArray header = "site", row = "A";
        for (const ELinkField id : kLinkCsvFields) {
            header += QByteArray(",") + LinkField(id).name;
            row += "," + Cell(link, LinkField(id));
        }
        const CCsvResult r = ReadCsvText(header + "\n" + row + "\n");
        ASSERT_EQ(r.sites.size(), 1u) << (r.problems.empty() ? "" : r.problems[0].toStdString());
        EXPECT_EQ(r.sites[0].request.link, link) << field.name << "\n" << row.toStdString();
    }
}

TEST(RecordTables, EveryLinkFieldAndProblemHasItsTextsInBothLanguages) {
    for (const CLinkField& field : kLinkFields) {
        const CBilingualText& allowed = LinkFieldTexts(field.id).allowed;
        const bool bRange = field.problem != ELinkProblem::None;
        EXPECT_EQ(std::strlen(allowed.english) > 0, bRange) << field.name;
        EXPECT_EQ(std::strlen(allowed.spanish) > 0, bRange) << field.name;
        if (!bRange) {
            continue;
        }
        // A range said as two numbers says the table's.
        const QString english = QString::fromUtf8(allowed.english);
        if (english.count(QChar(0x2013)) == 1 && !english.contains(u' ')) {
            EXPECT_EQ(english,
                      QString::number(field.dMin) + QChar(0x2013) + QString::number(field.dMax))
                << field.name;
        }
        EXPECT_EQ(TranslatedDetail(english, Labels::kSpanish), QString::fromUtf8(allowed.spanish))
            << field.name;
        const CLinkProblemPlace place = LinkProblemPlace(field.problem);
        EXPECT_STREQ(place.field, field.name);
        EXPECT_TRUE(place.bRange);
    }
    for (const CLinkConflict& conflict : kLinkConflicts) {
        const CBilingualText& reason = LinkConflictText(conflict.problem);
        EXPECT_GT(std::strlen(reason.spanish), 0u);
        EXPECT_EQ(TranslatedDetail(QString::fromUtf8(reason.english), Labels::kSpanish),
                  QString::fromUtf8(reason.spanish));
        const CLinkProblemPlace place = LinkProblemPlace(conflict.problem);
        EXPECT_STREQ(place.field, LinkField(conflict.field).name);
        EXPECT_STREQ(place.allowed, reason.english);
        EXPECT_FALSE(place.bRange);
    }
}

} // namespace
