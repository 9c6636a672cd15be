/*
 * Turns a traffic-model pick into a model and a reason. An explicit pick passes straight through,
 * with Engset only when users are known. Auto first sizes the traffic with Erlang B, then compares
 * the users against those channels.
 */
#include "model/ModelChoice.h"

#include "model/ErlangB.h"

CModelChoice ChooseModel(ETrafficModelPick ePick, int32_t nUsers, double dErlangs, double dGrade) {
    CModelChoice choice;
    choice.nUsers = nUsers;
    switch (ePick) {
    case ETrafficModelPick::ErlangB:
        return choice;
    case ETrafficModelPick::ExtendedErlangB:
        choice.eModel = ETrafficModel::ExtendedErlangB;
        return choice;
    case ETrafficModelPick::Poisson:
        choice.eModel = ETrafficModel::Poisson;
        return choice;
    case ETrafficModelPick::Engset:
        if (nUsers <= 0) {
            choice.eReason = EModelReason::NoUsers;
        } else {
            choice.eModel = ETrafficModel::Engset;
        }
        return choice;
    case ETrafficModelPick::Auto:
        break;
    }
    if (nUsers <= 0) {
        choice.eReason = EModelReason::NoUsers;
        return choice;
    }
    const int32_t nChannels = ErlangBChannels(dErlangs, dGrade);
    choice.nErlangBChannels = nChannels;
    if (nChannels <= 0) {
        choice.eReason = EModelReason::NoTraffic;
    } else if (nUsers < kEngsetUsersPerChannel * static_cast<int64_t>(nChannels)) {
        choice.eModel = ETrafficModel::Engset;
        choice.eReason = EModelReason::FewUsersPerChannel;
    } else {
        choice.eReason = EModelReason::ManyUsersPerChannel;
    }
    return choice;
}
