#include "core/TrafficWords.h"
#include "io/BilingualTextQt.h"

#include "core/TrafficWordsTexts.h"
#include "core/Verdict.h"
#include "model/TrafficModels.h"

#include <cmath>

using namespace TrafficWordsTexts;

namespace {

// A count in its singular or plural words; a figure with decimals is plural unless it reads
// exactly 1.
QString Counted(const CCountedText& counted, const QString& figure, int nLanguage) {
    return Tr(counted.For(figure == QLatin1String("1") ? 1 : 2), nLanguage).arg(figure);
}

QString Counted(const CCountedText& counted, int64_t n, int nLanguage) {
    return Counted(counted, QString::number(n), nLanguage);
}

} // namespace

namespace TrafficWords {

// Up to nDecimals decimals, trailing zeros dropped, in the language's decimal mark.
QString Figure(double d, int nDecimals, int nLanguage) {
    QString text = QString::number(d, 'f', nDecimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(u'.')) {
            text.chop(1);
        }
    }
    return text.replace(u'.', Tr(kDecimalPoint, nLanguage));
}

QString ModelName(ETrafficModel eModel, int nLanguage) {
    const auto i = static_cast<size_t>(eModel);
    return i < kModels.size() ? Tr(kModels[i], nLanguage) : QString();
}

QString ModelWithReason(const CModelChoice& choice, double dRecall, int nLanguage) {
    QString model = ModelName(choice.eModel, nLanguage);
    if (choice.eModel == ETrafficModel::ExtendedErlangB) {
        model = Tr(kWithRecall, nLanguage).arg(model, Percent(dRecall, nLanguage));
    }
    switch (choice.eReason) {
    case EModelReason::Picked:
        return Tr(kPicked, nLanguage).arg(model);
    case EModelReason::NoTraffic:
        return Tr(kNoTraffic, nLanguage).arg(model);
    case EModelReason::NoUsers:
        return Tr(kNoUsers, nLanguage).arg(model);
    case EModelReason::FewUsersPerChannel:
        return Tr(kFewUsers.For(choice.nUsers), nLanguage)
            .arg(model, QString::number(choice.nUsers), QString::number(choice.nErlangBChannels));
    case EModelReason::ManyUsersPerChannel:
        return Tr(kManyUsers.For(choice.nErlangBChannels), nLanguage)
            .arg(model, QString::number(choice.nUsers), QString::number(choice.nErlangBChannels));
    }
    return model;
}

QString Percent(double dShare, int nLanguage) {
    const double d = dShare * 100.0;
    QString text = Figure(d, 1, nLanguage);
    // A share that is there is never said as none, nor a part as the whole.
    if (d > 0.0 && text == QLatin1String("0")) {
        text = Figure(d, 3, nLanguage);
    } else if (d < 100.0 && text == QLatin1String("100")) {
        text = Figure(std::floor(d * 10.0) / 10.0, 1, nLanguage);
    }
    return Tr(kPercent, nLanguage).arg(text);
}

QString Given(const CTrafficInput& in, int nLanguage) {
    const ETrafficGiven eGiven = GivenOf(in);
    const CBilingualText& text = kGiven[static_cast<size_t>(eGiven)];
    const QString minutesPerCall =
        Counted(kMinutes, Figure(in.dMinutesPerCall, 2, nLanguage), nLanguage);
    const QString minutes = Counted(kMinutes, Figure(in.dMinutes, 2, nLanguage), nLanguage);
    const QString calls = Figure(in.dCallsPerUser, 2, nLanguage);
    const QString factor = Percent(in.dBusyHourFactor, nLanguage);
    switch (eGiven) {
    case ETrafficGiven::ErlangsPerUser:
        return Tr(text, nLanguage).arg(Verdict::Erlangs(in.dErlangsPerUser, nLanguage));
    case ETrafficGiven::BusyHourCalls:
        return Tr(text, nLanguage).arg(Counted(kBusyHourCalls, calls, nLanguage), minutesPerCall);
    case ETrafficGiven::BusyHourCallAttempts:
        return Tr(text, nLanguage)
            .arg(Counted(kBusyHourCallAttempts, calls, nLanguage), minutesPerCall);
    case ETrafficGiven::MinutesPerDay:
        // No minutes per call in this way: the factor fills the last mark.
        return Tr(text, nLanguage).arg(minutes, factor);
    case ETrafficGiven::MinutesPerMonth:
        return Tr(text, nLanguage)
            .arg(minutes, Counted(kWorkingDays, in.nWorkingDays, nLanguage), factor);
    case ETrafficGiven::CallsPerDay:
        return Tr(text, nLanguage)
            .arg(Counted(kCallsADay, calls, nLanguage), minutesPerCall, factor);
    }
    return {};
}

QString Split(const CTrafficInput& in, int nLanguage) {
    const CCallSplit split = DemandOf(in).split;
    return Tr(kSplit, nLanguage)
        .arg(Percent(split.dInternal, nLanguage), Percent(split.dTrunk, nLanguage),
             Percent(split.dWan, nLanguage));
}

QString SidesSentence(const CTrafficChannels& c, double dRecall, int nLanguage) {
    const bool bTrunk = c.dTrunkErlangs > 0.0;
    const bool bWan = c.dWanErlangs > 0.0;
    // Two sides sized alike are said once.
    if (bTrunk && bWan && c.trunkModel.eModel == c.wanModel.eModel &&
        c.trunkModel.eReason == c.wanModel.eReason && c.trunkModel.nUsers == c.wanModel.nUsers) {
        const EModelReason eReason = c.trunkModel.eReason;
        if (eReason == EModelReason::FewUsersPerChannel ||
            eReason == EModelReason::ManyUsersPerChannel) {
            const QString both = Tr(eReason == EModelReason::FewUsersPerChannel
                                        ? kFewUsersBoth.For(c.trunkModel.nUsers)
                                        : kManyUsersBoth,
                                    nLanguage)
                                     .arg(ModelName(c.trunkModel.eModel, nLanguage),
                                          QString::number(c.trunkModel.nUsers),
                                          QString::number(c.trunkModel.nErlangBChannels),
                                          QString::number(c.wanModel.nErlangBChannels));
            return Tr(kBothSides, nLanguage).arg(both);
        }
        return Tr(kBothSides, nLanguage).arg(ModelWithReason(c.trunkModel, dRecall, nLanguage));
    }
    QString text;
    if (bTrunk) {
        text = Tr(kTrunkSide, nLanguage).arg(ModelWithReason(c.trunkModel, dRecall, nLanguage));
    }
    if (bWan) {
        if (!text.isEmpty()) {
            text += u' ';
        }
        text += Tr(kWanSide, nLanguage).arg(ModelWithReason(c.wanModel, dRecall, nLanguage));
    }
    return text;
}

QString BusyHour(const CTrafficInput& traffic, int nLanguage) {
    if (traffic.nUsers <= 0 || !TrafficInputValid(traffic)) {
        return QString();
    }
    const CTrafficChannels channels = ChannelsForTraffic(traffic);
    auto erlangs = [&](double d) { return Verdict::Erlangs(d, nLanguage); };
    auto calls = [&](int32_t n) { return Counted(kCalls, n, nLanguage); };
    // How the customer gave it, where that was not Erlangs already.
    const QString from = GivenOf(traffic) == ETrafficGiven::ErlangsPerUser
                             ? QString()
                             : Tr(kBusyHourFrom, nLanguage).arg(Given(traffic, nLanguage));
    QString text =
        Tr(kBusyHour, nLanguage)
            .arg(Counted(kUsers, traffic.nUsers, nLanguage), erlangs(channels.dErlangsPerUser),
                 from, Split(traffic, nLanguage), erlangs(channels.dTrunkErlangs),
                 calls(channels.nTrunkCalls), erlangs(channels.dWanErlangs),
                 calls(channels.nWanCalls), Figure(traffic.dGrade * 100.0, 3, nLanguage));
    const QString sides = SidesSentence(channels, traffic.dRecall, nLanguage);
    if (!sides.isEmpty()) {
        text += u' ' + sides;
    }
    if (channels.dInternalErlangs > 0.0) {
        text += u' ' + Tr(kInternalCalls, nLanguage).arg(erlangs(channels.dInternalErlangs));
    }
    return text;
}

} // namespace TrafficWords
