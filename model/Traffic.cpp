/*
 * Weights the selected indices of the call lists and the fax list into G.729 and G.711 traffic,
 * then requests a data update.
 */
#include "model/CapacityModel.h"

#include "model/TrafficWeights.h"

void CCapacityModel::UpdateTraffic() {
    const int32_t S =
        m_listWanCalls.GetCurSel() + m_listAaCalls.GetCurSel() + m_listVmSessions.GetCurSel();
    const int32_t FX = m_listFaxSessions.GetCurSel();
    m_nTrafficG729 = kG729PerCall * S + kPerFaxSession * FX;
    m_nTrafficG711 = kG711PerCall * S + kPerFaxSession * FX;
    RequestUpdateData(false);
}
