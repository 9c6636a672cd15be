#include "core/CallSourceWords.h"
#include "io/BilingualTextQt.h"

#include "core/DerivedCalls.h"
#include "core/RecordsTraceWords.h"
#include "io/BilingualText.h"

#include <QStringList>

namespace {

using Text = CBilingualText;

// clang-format off
const Text kTrunk = {"Trunk calls: %1", "Llamadas troncales: %1"};
const Text kWan = {"WAN calls: %1", "Llamadas WAN: %1"};
const Text kFromTraffic = {"%1, from the busy-hour traffic", "%1, según el tráfico de la hora cargada"};
const Text kFromRecords = {"%1, from call records", "%1, según los registros de llamadas"};
const Text kFromRecordsBy = {"%1, from call records: %2", "%1, según los registros de llamadas: %2"};
const Text kTypedGives = {"%1, typed; the traffic gives %2", "%1, introducidas a mano; el tráfico da %2"};
// A hub's own figure is one part of its trunk's: its reasons go in brackets.
const Text kFromRecordsByPart = {"%1, from call records (%2)", "%1, según los registros de llamadas (%2)"};
const Text kTypedGivesPart = {"%1, typed (the traffic gives %2)", "%1, introducidas a mano (el tráfico da %2)"};
const Text kHubTrunk = {"Trunk calls: %1: its own %2, and %3 for the branches' breakout",
                        "Llamadas troncales: %1: las propias %2, y %3 de lo que las sucursales sacan por ella"};
// A loss model's channels for the traffic pooled can be fewer than for its own alone.
const Text kHubTrunkPooled = {"Trunk calls: %1: its own traffic pooled with the branches' breakout (its own alone: %2)",
                              "Llamadas troncales: %1: su tráfico propio junto con lo que las sucursales sacan por ella (el propio solo: %2)"};
// clang-format on

// The figure with where it comes from ("10, from the busy-hour traffic"); empty where it was
// typed and the traffic gives nothing else. bPart: said as a part of a larger figure.
QString Figure(const CSizingRequest& request, ECallSource source, int32_t nCalls,
               int32_t nTrafficGives, bool bPart, ELanguage language) {
    const QString calls = QString::number(nCalls);
    switch (source) {
    case ECallSource::Traffic:
        return Tr(kFromTraffic, language).arg(calls);
    case ECallSource::Records:
        // Which of the records' figures was taken, and so why this many.
        return request.recordsTrace
                   ? Tr(bPart ? kFromRecordsByPart : kFromRecordsBy, language)
                         .arg(calls,
                              RecordsTraceWords::ChoiceName(request.recordsTrace->eChoice,
                                                            request.traffic.dGrade, language))
                   : Tr(kFromRecords, language).arg(calls);
    case ECallSource::Typed:
        break;
    }
    return nTrafficGives >= 0 ? Tr(bPart ? kTypedGivesPart : kTypedGives, language)
                                    .arg(calls, QString::number(nTrafficGives))
                              : QString();
}

QString Route(const CSizingRequest& request, const Text& route, ECallSource source, int32_t nCalls,
              int32_t nTrafficGives, ELanguage language) {
    const QString figure = Figure(request, source, nCalls, nTrafficGives, false, language);
    return figure.isEmpty() ? QString() : Tr(route, language).arg(figure);
}

// A hub's trunk as sized, its own calls (and where they come from) and its branches' breakout.
QString HubTrunk(const CSizingRequest& own, int32_t nSized, ELanguage language) {
    const int32_t nOwn = own.requirement.nTrunkCalls;
    QString figure = Figure(own, own.eTrunkCallsFrom, nOwn, TrafficGivesTrunk(own), true, language);
    if (figure.isEmpty()) {
        figure = QString::number(nOwn);
    }
    return nSized > nOwn ? Tr(kHubTrunk, language)
                               .arg(QString::number(nSized), figure, QString::number(nSized - nOwn))
                         : Tr(kHubTrunkPooled, language).arg(QString::number(nSized), figure);
}

} // namespace

namespace CallSourceWords {

QString Sources(const CSizingRequest& request, ELanguage language, int32_t nTrunkSized) {
    QStringList parts;
    for (const QString& part :
         {nTrunkSized >= 0 && nTrunkSized != request.requirement.nTrunkCalls
              ? HubTrunk(request, nTrunkSized, language)
              : Route(request, kTrunk, request.eTrunkCallsFrom, request.requirement.nTrunkCalls,
                      TrafficGivesTrunk(request), language),
          Route(request, kWan, request.eWanCallsFrom, request.requirement.nWanCalls,
                TrafficGivesWan(request), language)}) {
        if (!part.isEmpty()) {
            parts << part + u'.';
        }
    }
    return parts.join(u' ');
}

} // namespace CallSourceWords
