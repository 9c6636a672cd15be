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
// clang-format on

QString Route(const CSizingRequest& request, const Text& route, ECallSource source, int32_t nCalls,
              int32_t nTrafficGives, ELanguage language) {
    const QString calls = QString::number(nCalls);
    switch (source) {
    case ECallSource::Traffic:
        return Tr(route, language).arg(Tr(kFromTraffic, language).arg(calls));
    case ECallSource::Records:
        // Which of the records' figures was taken, and so why this many.
        return request.recordsTrace
                   ? Tr(route, language)
                         .arg(Tr(kFromRecordsBy, language)
                                  .arg(calls, RecordsTraceWords::ChoiceName(
                                                  request.recordsTrace->eChoice,
                                                  request.traffic.dGrade, language)))
                   : Tr(route, language).arg(Tr(kFromRecords, language).arg(calls));
    case ECallSource::Typed:
        break;
    }
    return nTrafficGives >= 0
               ? Tr(route, language)
                     .arg(Tr(kTypedGives, language).arg(calls, QString::number(nTrafficGives)))
               : QString();
}

} // namespace

namespace CallSourceWords {

QString Sources(const CSizingRequest& request, ELanguage language) {
    QStringList parts;
    for (const QString& part :
         {Route(request, kTrunk, request.eTrunkCallsFrom, request.requirement.nTrunkCalls,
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
