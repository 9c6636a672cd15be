/*
 * Puts a customer's busy-hour traffic into sentences in either label language. Small formatters
 * turn numbers into text: Figure trims decimals and swaps in the decimal mark, Percent keeps a
 * share from rounding to 0 or 100, and Counted picks the singular or plural words. Given, Split
 * and SidesSentence each phrase one part of a CTrafficInput or of its CTrafficChannels. BusyHour
 * checks the input, sizes the channels through ChannelsForTraffic and joins those parts into one
 * paragraph, using Verdict::Erlangs for the Erlang figures.
 */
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
QString Counted(const CCountedText& counted, const QString& figure, ELanguage language) {
    // Compares the text already formatted, so 1.004 shown with 2 decimals reads "1" and takes the
    // singular, while "0.5" or "1,5" take the plural.
    return Tr(counted.For(figure == QLatin1String("1") ? 1 : 2), language).arg(figure);
}

// An integer reads "1" only when it is exactly 1.
QString Counted(const CCountedText& counted, int64_t n, ELanguage language) {
    return Counted(counted, QString::number(n), language);
}

} // namespace

namespace TrafficWords {

// Up to nDecimals decimals, trailing zeros dropped, in the language's decimal mark.
QString Figure(double d, int nDecimals, ELanguage language) {
    QString text = QString::number(d, 'f', nDecimals);
    // The 'f' format always writes nDecimals digits: 2.5 with 2 decimals gives "2.50", trimmed to
    // "2.5", and 3.0 gives "3.00", trimmed to "3". Text with no point, such as "100" at 0
    // decimals, is left alone, so its zeros stay.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(u'.')) {
            text.chop(1);
        }
    }
    // The decimal mark is swapped in only after trimming, because the trimming looks for '.'.
    return text.replace(u'.', Tr(kDecimalPoint, language));
}

QString ModelName(ETrafficModel eModel, ELanguage language) {
    const auto i = static_cast<size_t>(eModel);
    // An index beyond kModels gives an empty name.
    return i < kModels.size() ? Tr(kModels[i], language) : QString();
}

QString ModelWithReason(const CModelChoice& choice, double dRecall, ELanguage language) {
    QString model = ModelName(choice.eModel, language);
    // Only the extended Erlang B model carries the recall share, which is folded into the name
    // before the reason wraps it.
    if (choice.eModel == ETrafficModel::ExtendedErlangB) {
        model = Tr(kWithRecall, language).arg(model, Percent(dRecall, language));
    }
    switch (choice.eReason) {
    case EModelReason::Picked:
        return Tr(kPicked, language).arg(model);
    case EModelReason::NoTraffic:
        return Tr(kNoTraffic, language).arg(model);
    case EModelReason::NoUsers:
        return Tr(kNoUsers, language).arg(model);
    // The singular or plural follows the user count here, but the channel count for
    // ManyUsersPerChannel. Both fill %1 with the model, %2 with the users and %3 with the Erlang B
    // channels.
    case EModelReason::FewUsersPerChannel:
        return Tr(kFewUsers.For(choice.nUsers), language)
            .arg(model, QString::number(choice.nUsers), QString::number(choice.nErlangBChannels));
    case EModelReason::ManyUsersPerChannel:
        return Tr(kManyUsers.For(choice.nErlangBChannels), language)
            .arg(model, QString::number(choice.nUsers), QString::number(choice.nErlangBChannels));
    }
    // Reached only for a reason outside the listed cases, which gives the bare name.
    return model;
}

QString Percent(double dShare, ELanguage language) {
    const double d = dShare * 100.0;
    QString text = Figure(d, 1, language);
    // A share that is there is never said as none, nor a part as the whole.
    if (d > 0.0 && text == QLatin1String("0")) {
        // A share of 0.0002 is 0.02 %, which reads "0" at one decimal, so three decimals give
        // "0.02".
        text = Figure(d, 3, language);
    } else if (d < 100.0 && text == QLatin1String("100")) {
        // 99.96 % reads "100" at one decimal, so it is cut down to 99.9 rather than rounded.
        text = Figure(std::floor(d * 10.0) / 10.0, 1, language);
    }
    return Tr(kPercent, language).arg(text);
}

QString Given(const CTrafficInput& in, ELanguage language) {
    // kGiven is indexed by how the traffic was given, so its order must follow ETrafficGiven.
    // Every phrase below is built up front, though each case uses only some of them.
    const ETrafficGiven eGiven = GivenOf(in);
    const CBilingualText& text = kGiven[static_cast<size_t>(eGiven)];
    const QString minutesPerCall =
        Counted(kMinutes, Figure(in.dMinutesPerCall, 2, language), language);
    const QString minutes = Counted(kMinutes, Figure(in.dMinutes, 2, language), language);
    const QString calls = Figure(in.dCallsPerUser, 2, language);
    const QString factor = Percent(in.dBusyHourFactor, language);
    switch (eGiven) {
    case ETrafficGiven::ErlangsPerUser:
        return Tr(text, language).arg(Verdict::Erlangs(in.dErlangsPerUser, language));
    case ETrafficGiven::BusyHourCalls:
        return Tr(text, language).arg(Counted(kBusyHourCalls, calls, language), minutesPerCall);
    case ETrafficGiven::BusyHourCallAttempts:
        return Tr(text, language)
            .arg(Counted(kBusyHourCallAttempts, calls, language), minutesPerCall);
    case ETrafficGiven::MinutesPerDay:
        // No minutes per call in this way: the factor fills the last mark.
        return Tr(text, language).arg(minutes, factor);
    case ETrafficGiven::MinutesPerMonth:
        // Monthly minutes put the working days between the minutes and the factor.
        return Tr(text, language)
            .arg(minutes, Counted(kWorkingDays, in.nWorkingDays, language), factor);
    case ETrafficGiven::CallsPerDay:
        return Tr(text, language).arg(Counted(kCallsADay, calls, language), minutesPerCall, factor);
    }
    // A value outside the listed cases gives an empty phrase.
    return {};
}

QString Split(const CTrafficInput& in, ELanguage language) {
    // The three shares fill the text's marks in the order internal, trunk, WAN.
    const CCallSplit split = DemandOf(in).split;
    return Tr(kSplit, language)
        .arg(Percent(split.dInternal, language), Percent(split.dTrunk, language),
             Percent(split.dWan, language));
}

QString SidesSentence(const CTrafficChannels& c, double dRecall, ELanguage language) {
    const bool bTrunk = c.dTrunkErlangs > 0.0;
    const bool bWan = c.dWanErlangs > 0.0;
    // Two sides sized alike are said once.
    if (bTrunk && bWan && c.trunkModel.eModel == c.wanModel.eModel &&
        c.trunkModel.eReason == c.wanModel.eReason && c.trunkModel.nUsers == c.wanModel.nUsers) {
        // Channel counts are not compared, so the few-users and many-users wording names both
        // sides' Erlang B channels, trunk then WAN; the few-users plural follows the shared user
        // count.
        const EModelReason eReason = c.trunkModel.eReason;
        if (eReason == EModelReason::FewUsersPerChannel ||
            eReason == EModelReason::ManyUsersPerChannel) {
            const QString both = Tr(eReason == EModelReason::FewUsersPerChannel
                                        ? kFewUsersBoth.For(c.trunkModel.nUsers)
                                        : kManyUsersBoth,
                                    language)
                                     .arg(ModelName(c.trunkModel.eModel, language),
                                          QString::number(c.trunkModel.nUsers),
                                          QString::number(c.trunkModel.nErlangBChannels),
                                          QString::number(c.wanModel.nErlangBChannels));
            return Tr(kBothSides, language).arg(both);
        }
        // Any other shared reason is said once, through the trunk side's model and reason.
        return Tr(kBothSides, language).arg(ModelWithReason(c.trunkModel, dRecall, language));
    }
    // Otherwise each side with traffic gets its own sentence, trunk first, joined by a space. With
    // no traffic on either side the result is empty, and BusyHour leaves it out.
    QString text;
    if (bTrunk) {
        text = Tr(kTrunkSide, language).arg(ModelWithReason(c.trunkModel, dRecall, language));
    }
    if (bWan) {
        if (!text.isEmpty()) {
            text += u' ';
        }
        text += Tr(kWanSide, language).arg(ModelWithReason(c.wanModel, dRecall, language));
    }
    return text;
}

QString BusyHour(const CTrafficInput& traffic, ELanguage language) {
    // With no users, or with input that TrafficInputValid rejects, there is no paragraph at all,
    // so ChannelsForTraffic is reached only with valid input.
    if (traffic.nUsers <= 0 || !TrafficInputValid(traffic)) {
        return QString();
    }
    const CTrafficChannels channels = ChannelsForTraffic(traffic);
    auto erlangs = [&](double d) { return Verdict::Erlangs(d, language); };
    auto calls = [&](int32_t n) { return Counted(kCalls, n, language); };
    // How the customer gave it, where that was not Erlangs already.
    const QString from = GivenOf(traffic) == ETrafficGiven::ErlangsPerUser
                             ? QString()
                             : Tr(kBusyHourFrom, language).arg(Given(traffic, language));
    // Nine marks, filled in order: users, Erlangs per user, how the traffic was given (empty when
    // given in Erlangs), the split, trunk Erlangs and calls, WAN Erlangs and calls, and the grade
    // as a percent, so a dGrade of 0.01 shows "1".
    QString text =
        Tr(kBusyHour, language)
            .arg(Counted(kUsers, traffic.nUsers, language), erlangs(channels.dErlangsPerUser), from,
                 Split(traffic, language), erlangs(channels.dTrunkErlangs),
                 calls(channels.nTrunkCalls), erlangs(channels.dWanErlangs),
                 calls(channels.nWanCalls), Figure(traffic.dGrade * 100.0, 3, language));
    const QString sides = SidesSentence(channels, traffic.dRecall, language);
    if (!sides.isEmpty()) {
        text += u' ' + sides;
    }
    // Internal Erlangs are mentioned only when they are positive.
    if (channels.dInternalErlangs > 0.0) {
        text += u' ' + Tr(kInternalCalls, language).arg(erlangs(channels.dInternalErlangs));
    }
    return text;
}

} // namespace TrafficWords
