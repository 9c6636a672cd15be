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
              int32_t nTrafficGives, int nLanguage) {
    const QString calls = QString::number(nCalls);
    switch (source) {
    case ECallSource::Traffic:
        return Tr(route, nLanguage).arg(Tr(kFromTraffic, nLanguage).arg(calls));
    case ECallSource::Records:
        // Which of the records' figures was taken, and so why this many.
        return request.recordsTrace
                   ? Tr(route, nLanguage)
                         .arg(Tr(kFromRecordsBy, nLanguage)
                                  .arg(calls, RecordsTraceWords::ChoiceName(
                                                  request.recordsTrace->eChoice,
                                                  request.traffic.dGrade, nLanguage)))
                   : Tr(route, nLanguage).arg(Tr(kFromRecords, nLanguage).arg(calls));
    case ECallSource::Typed:
        break;
    }
    return nTrafficGives >= 0
               ? Tr(route, nLanguage)
                     .arg(Tr(kTypedGives, nLanguage).arg(calls, QString::number(nTrafficGives)))
               : QString();
}

} // namespace

namespace CallSourceWords {

QString Sources(const CSizingRequest& request, int nLanguage) {
    QStringList parts;
    for (const QString& part :
         {Route(request, kTrunk, request.eTrunkCallsFrom, request.requirement.nTrunkCalls,
                TrafficGivesTrunk(request), nLanguage),
          Route(request, kWan, request.eWanCallsFrom, request.requirement.nWanCalls,
                TrafficGivesWan(request), nLanguage)}) {
        if (!part.isEmpty()) {
            parts << part + u'.';
        }
    }
    return parts.join(u' ');
}

} // namespace CallSourceWords
