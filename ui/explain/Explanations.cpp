/*
 * Builds the hover texts of a CCapacityModel for each mix list and for the other controls listed
 * in kExplained, in English or Spanish. CWriter supplies one language's nouns and number formats,
 * CExpression builds the subtraction or sum a sentence shows, and Arg fills the patterns from
 * ExplanationTexts. A mix list's text comes from the model's bound reason, plus a note when the
 * list would widen; each other control has its own function in kExplained. CExplanationCache keeps
 * the last texts beside the inputs they came from and formats again only the entries whose inputs
 * changed.
 */
#include "ui/explain/Explanations.h"

#include "model/BudgetUse.h"
#include "model/Catalogue.h"
#include "model/ErlangB.h"
#include "model/TrafficWeights.h"
#include "ui/explain/ExplanationTexts.h"

#include <QStringList>

#include <array>
#include <initializer_list>

namespace Explain {
namespace {

// One language's way of writing things.
class CWriter {
public:
    // Holds only the language, so one is built per call and passed by reference.
    explicit CWriter(ELanguage language) : m_language(language) {}

    QString operator()(const Text& text) const { return QString::fromUtf8(text.In(m_language)); }

    // Only exactly 1 takes the singular; 0 and every other value take the plural, as "0 IP
    // phones".
    QString Count(int32_t n, const Noun& noun) const {
        return QString::number(n) + u' ' + (*this)(n == 1 ? noun.one : noun.many);
    }
    // Indexes kMixNouns by slot, so the choice must be a mix list.
    QString Count(int32_t n, EChoice choice) const {
        return Count(n, kMixNouns[static_cast<size_t>(Slot(choice))]);
    }
    QString Plural(EChoice choice) const {
        return (*this)(kMixNouns[static_cast<size_t>(Slot(choice))].many);
    }
    // Key choices fall outside kMixNouns and are named from kKeyNames at their slot minus
    // kMixListCount.
    QString Name(EChoice choice) const {
        return IsMixList(choice)
                   ? Plural(choice)
                   : (*this)(kKeyNames[static_cast<size_t>(Slot(choice) - kMixListCount)]);
    }

    // Fifths of a call with one decimal, exactly.
    QString Fifths(int32_t n) const {
        // 17 fifths gives 17 / 5 = 3 and 17 % 5 × 2 = 4, so "3.4"; the remainder 0 to 4 maps to
        // tenths 0 to 8, so no rounding is needed.
        return QString::number(n / 5) + (*this)(kDecimalPoint) + QString::number(n % 5 * 2);
    }
    // The AA weight 1.2 is 6 fifths, the same unit Fifths prints.
    QString AaWeight() const { return u'1' + (*this)(kDecimalPoint) + u'2'; }

    // "A, B and C"; Spanish writes "e" for "y" before a word that starts with an i sound.
    QString Names(const QStringList& names) const {
        // With zero or one name there is no joint; value(0) yields an empty string for an empty
        // list.
        if (names.size() < 2) {
            return names.value(0);
        }
        const QString& last = names.back();
        // Only the last name decides the joint, since the joint stands right before it.
        const bool bISound = last.startsWith(u'I', Qt::CaseInsensitive) ||
                             last.startsWith(QStringLiteral("Hi"), Qt::CaseInsensitive);
        return names.first(names.size() - 1).join(QStringLiteral(", ")) +
               (*this)(bISound ? kAndBeforeI : kAnd) + last;
    }

private:
    ELanguage m_language;
};

// Returns an empty string when the index matches no catalogue row.
QString ModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    return row == nullptr ? QString() : QString::fromUtf8(row->name.data(), row->name.size());
}

// Names appear in catalogue order.
template <typename Predicate> QString ModelsWhere(const CWriter& w, Predicate takes) {
    QStringList names;
    for (const ProductRow& row : Catalogue()) {
        if (takes(row)) {
            names.append(QString::fromUtf8(row.name.data(), row.name.size()));
        }
    }
    return w.Names(names);
}

// Takes the last entry as the largest, so the amounts must be in ascending order; a model without
// the key gives 0.
int32_t Largest(const std::vector<int32_t>& amounts) {
    return amounts.empty() ? 0 : amounts.back();
}

// "100 − 8 IP phones − 2 analog phones": a head, then the nonzero choices taken from it.
class CExpression {
public:
    // Keeps a reference to the writer, which must outlive the expression.
    CExpression(const CWriter& w, QString head) : m_w(w), m_text(std::move(head)) {}

    // Zero choices are skipped, calls to the AA are written with their 1.2 weight, and any term
    // written marks the expression as taken.
    template <typename Choices> void Minus(const CMixChoices& seen, const Choices& choices) {
        for (EChoice c : choices) {
            if (seen[c] != 0) {
                m_text += QStringLiteral(" − ") +
                          (c == EChoice::AaCalls ? AaTerm(seen[c]) : m_w.Count(seen[c], c));
                m_bTaken = true;
            }
        }
    }
    // Terms that add, shown even when 0: "3 IP phones + 2 analog phones".
    template <typename Choices>
    static CExpression Sum(const CWriter& w, const CMixChoices& seen, const Choices& choices) {
        QStringList terms;
        for (EChoice c : choices) {
            terms.append(w.Count(seen[c], c));
        }
        // Sum leaves Taken false, so Taken only reports terms that Minus subtracted.
        return CExpression(w, terms.join(QStringLiteral(" + ")));
    }

    QString AaTerm(int32_t n) const {
        return m_w.AaWeight() + QStringLiteral(" × ") + m_w.Count(n, EChoice::AaCalls);
    }
    bool Taken() const { return m_bTaken; }
    const QString& Text() const { return m_text; }

private:
    const CWriter& m_w;
    QString m_text;
    bool m_bTaken = false;
};

using Choices = std::initializer_list<EChoice>;

// The session choices that count once against the max calls, in the form's reading order.
constexpr std::array<EChoice, 5> kSessions = {EChoice::TrunkCalls, EChoice::WanCalls,
                                              EChoice::FaxSessions, EChoice::VmSessions,
                                              EChoice::RecordingSessions};

// Skips the list being bounded so that it is not subtracted from its own bound; each choice goes
// through Minus alone so the AA weighting still applies.
template <typename List>
void MinusOthers(CExpression& e, const CMixChoices& seen, EChoice own, const List& choices) {
    for (EChoice c : choices) {
        if (c != own) {
            e.Minus(seen, Choices{c});
        }
    }
}

// Fills %1 to %9 in one pass (QString::arg would scan the pattern once per argument).
QString Arg(const QString& pattern, std::initializer_list<QString> args) {
    QString text;
    text.reserve(pattern.size() + 64);
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        // Only a single digit from 1 to 9 after '%' is a placeholder, so "%10" is read as %1
        // followed by "0".
        if (c == u'%' && i + 1 < n && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
            const auto k = static_cast<size_t>(pattern[i + 1].unicode() - u'1');
            // A placeholder beyond the given arguments is copied as written.
            if (k < args.size()) {
                text += *(args.begin() + k);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

QString N(int32_t n) {
    return QString::number(n);
}

// The reason's seen choices are those the bound was computed from, not necessarily the current
// ones; ExplainNarrow compares the two.
QString ExplainBound(const CCapacityModel& m, EChoice list, const CWriter& w) {
    const CBoundReason& r = m.BoundReason(list);
    const CMixChoices& seen = r.seen;
    const QString bound = N(r.nBound);
    const QString model = ModelName(m.m_listProduct.GetCurSel());
    // Chosen from the term's value before the switch; some cases ignore it for a variant text.
    const QString pattern = w(kBoundBy[static_cast<size_t>(r.term)]);

    switch (r.term) {
    case EBoundTerm::None:
        return {};
    case EBoundTerm::ExtensionPool: {
        CExpression e(w, N(r.nCapacity));
        MinusOthers(
            e, seen, list,
            Choices{EChoice::IpPhones, EChoice::AnalogPhones, EChoice::Aa, EChoice::VirtualExt});
        // With a pool of 100, 8 IP phones, 2 analog phones and a bound of 90 on the virtual
        // extensions, this gives "Up to 90: the extension pool, 100 − 8 IP phones − 2 analog
        // phones."
        return e.Taken() ? Arg(pattern, {bound, e.Text()})
                         : Arg(w(kPoolWhole), {bound, N(r.nCapacity)});
    }
    case EBoundTerm::IpPhoneLicence:
        return Arg(pattern, {bound, N(r.nCapacity), N(r.nKeyPart)});
    case EBoundTerm::FxsPorts:
        return r.nCapacity == 0 ? Arg(w(kNoFxsPorts), {model})
                                : Arg(pattern, {bound, N(r.nCapacity)});
    case EBoundTerm::CallBudget: {
        CExpression e(w, w.Count(r.nCapacity, kMaxCalls));
        MinusOthers(e, seen, list, kSessions);
        // Calls to the AA are not in kSessions, so they are subtracted last with their weight
        // unless they are the list being bounded.
        if (list != EChoice::AaCalls) {
            e.Minus(seen, Choices{EChoice::AaCalls});
        }
        if (r.bBelowZero) {
            return Arg(w(kBudgetUsedUp), {e.Text()});
        }
        return list == EChoice::AaCalls ? Arg(w(kAaBudget), {bound, e.Text()})
                                        : Arg(pattern, {bound, e.Text()});
    }
    case EBoundTerm::TrunkChannels:
        return Arg(pattern, {bound, model, w.Count(r.nCapacity, kTrunkChannels)});
    case EBoundTerm::MaxFaxSessions:
    case EBoundTerm::MaxAaCalls:
    case EBoundTerm::MaxVmSessions:
        return Arg(pattern, {bound, model, N(r.nCapacity)});
    case EBoundTerm::RecordingKey: {
        if (r.nCapacity > 0) {
            return Arg(pattern, {bound, N(r.nCapacity)});
        }
        const ProductRow* row = FindProduct(m.m_listProduct.GetCurSel());
        // A row that is not found falls to the "no key chosen" text.
        return row != nullptr && row->recordingKeyAmounts.empty()
                   ? Arg(w(kModelTakesNoRecordingKey), {model})
                   : w(kNoRecordingKeyChosen);
    }
    case EBoundTerm::PhonesLessCalls: {
        // Phones are summed, zeros included, and the other trunk and WAN calls are subtracted from
        // them.
        CExpression e =
            CExpression::Sum(w, seen, Choices{EChoice::IpPhones, EChoice::AnalogPhones});
        MinusOthers(e, seen, list, Choices{EChoice::TrunkCalls, EChoice::WanCalls});
        return Arg(pattern, {bound, e.Text()});
    }
    case EBoundTerm::UsersLessSessions: {
        CExpression e = CExpression::Sum(
            w, seen, Choices{EChoice::IpPhones, EChoice::AnalogPhones, EChoice::VirtualExt});
        MinusOthers(e, seen, list,
                    Choices{EChoice::TrunkCalls, EChoice::WanCalls, EChoice::FaxSessions,
                            EChoice::VmSessions});
        return Arg(pattern, {bound, e.Text()});
    }
    case EBoundTerm::AaInstances:
        return Arg(pattern, {bound, N(seen[EChoice::Aa])});
    case EBoundTerm::CallsToRecord: {
        const CExpression e =
            CExpression::Sum(w, seen, Choices{EChoice::TrunkCalls, EChoice::WanCalls});
        return Arg(pattern, {bound, e.Text()});
    }
    }
    // Reached only by a term value outside the enumerators in the switch.
    return {};
}

// Said when the list was rebuilt before a choice it reads dropped.
QString ExplainNarrow(const CCapacityModel& m, EChoice list, const CWriter& w) {
    // Masked copies in the cache do not reach here; this reads the model's full reason.
    const CMixChoices& seen = m.BoundReason(list).seen;
    const CMixChoices now = CurrentMix(m);
    QStringList dropped;
    // Casting slot numbers to EChoice assumes the mix lists take the first kMixListCount values in
    // slot order.
    for (int i = 0; i < kMixListCount; ++i) {
        const auto c = static_cast<EChoice>(i);
        // A choice is named only if the list's rule reads it and it is now lower than when the
        // bound was computed.
        if (RuleReads(list, c) && now[c] < seen[c]) {
            dropped.append(w.Plural(c) + QStringLiteral(" (") + N(seen[c]) + QStringLiteral(" → ") +
                           N(now[c]) + u')');
        }
    }
    return dropped.isEmpty() ? w(kNarrow) : Arg(w(kNarrowSince), {w.Names(dropped)});
}

QString ExplainMixList(const CCapacityModel& m, EChoice list, const CWriter& w) {
    QString text = ExplainBound(m, list, w);
    // The narrow note goes on its own line below the bound.
    if (m.WouldWiden(list)) {
        text += u'\n' + ExplainNarrow(m, list, w);
    }
    return text;
}

QString ProductSays(const CCapacityModel& m, const CWriter& w) {
    return Arg(w(kProduct),
               {ModelName(m.m_listProduct.GetCurSel()), N(m.m_nVirtualExtMax), N(m.m_nMaxCalls)});
}

QString IpPhonesKeySays(const CCapacityModel& m, const CWriter& w, const ProductRow& row) {
    return Arg(w(kIpPhonesKeyOffer),
               {ModelName(m.m_listProduct.GetCurSel()), N(Largest(row.ipPhonesKeyAmounts))});
}

QString RecordingKeySays(const CCapacityModel& m, const CWriter& w, const ProductRow& row) {
    const QString model = ModelName(m.m_listProduct.GetCurSel());
    if (row.recordingKeyAmounts.empty()) {
        return Arg(w(kRecordingKeyNone), {model, ModelsWhere(w, [](const ProductRow& r) {
                                              return !r.recordingKeyAmounts.empty();
                                          })});
    }
    return Arg(w(kRecordingKeyOffer), {model, N(Largest(row.recordingKeyAmounts))});
}

QString G729KeySays(const CCapacityModel& m, const CWriter& w, const ProductRow& row) {
    const QString model = ModelName(m.m_listProduct.GetCurSel());
    if (row.g729KeyAmounts.empty()) {
        return Arg(w(kG729KeyNone), {model, ModelsWhere(w, [](const ProductRow& r) {
                                         return !r.g729KeyAmounts.empty();
                                     })});
    }
    // The basic G.729 count comes from the model, the largest key amount from the row.
    return Arg(w(kG729KeyOffer), {model, N(Largest(row.g729KeyAmounts)), N(m.m_nG729Basic)});
}

QString ExternalMemorySays(const CCapacityModel& m, const CWriter& w, const ProductRow& row) {
    if (row.externalMemory) {
        return Arg(w(kExternalMemoryOffer), {ModelName(m.m_listProduct.GetCurSel())});
    }
    QString text = Arg(w(kExternalMemoryNone),
                       {ModelsWhere(w, [](const ProductRow& r) { return r.externalMemory; })});
    // Any selection past the first entry counts as a size still chosen.
    if (m.m_listExternalMemory.GetCurSel() > 0) {
        const std::string size = m.m_listExternalMemory.GetText(m.m_listExternalMemory.GetCurSel());
        text += u' ' + Arg(w(kExternalMemoryHeld), {QString::fromStdString(size)});
    }
    return text;
}

QString PoolSays(const CCapacityModel& m, const CWriter& w) {
    const CMixChoices mix = CurrentMix(m);
    QStringList users;
    for (EChoice c : {EChoice::IpPhones, EChoice::AnalogPhones, EChoice::Aa, EChoice::VirtualExt}) {
        users.append(w.Count(mix[c], c));
    }
    // The in-use figure comes from BudgetUseOf and is not summed here, so it can include weighting
    // that the listed terms do not show.
    return Arg(w(kPoolInUse), {N(BudgetUseOf(m).nPoolInUse), N(m.m_nVirtualExtMax),
                               users.join(QStringLiteral(", "))});
}

QString MaxCallsSays(const CCapacityModel& m, const CWriter& w) {
    const CMixChoices mix = CurrentMix(m);
    // The sessions are summed with zeros shown, and the calls to the AA are added with their
    // weight.
    const CExpression calls = CExpression::Sum(w, mix, kSessions);
    const QString terms =
        calls.Text() + QStringLiteral(" + ") + calls.AaTerm(mix[EChoice::AaCalls]);
    // What the max calls carry as busy-hour traffic at the usual trunk grade of service.
    QString carried = QString::number(ErlangBCarried(m.m_nMaxCalls, 0.01), 'f', 2);
    // QString::number always writes '.', which is then swapped for the language's separator.
    carried.replace(u'.', w(kDecimalPoint));
    return Arg(w(kCallsInUse),
               {w.Fifths(BudgetUseOf(m).nCallsInUseFifths), N(m.m_nMaxCalls), terms}) +
           u' ' + Arg(w(kCallsCarry), {N(m.m_nMaxCalls), carried});
}

QString MaxFaxSays(const CCapacityModel& m, const CWriter& w) {
    return Arg(w(kFaxInUse), {N(m.m_listFaxSessions.GetCurSel()), N(m.m_nMaxFaxSessions)});
}

QString MaxAaCallsSays(const CCapacityModel& m, const CWriter& w) {
    return Arg(w(kAaCallsInUse), {N(m.m_listAaCalls.GetCurSel()), N(m.m_nMaxAaCalls)});
}

QString MaxVmSays(const CCapacityModel& m, const CWriter& w) {
    return Arg(w(kVmInUse), {N(m.m_listVmSessions.GetCurSel()), N(m.m_nMaxVmSessions)});
}

QString IpPhonesBasicSays(const CCapacityModel& m, const CWriter& w) {
    // The third figure is the allowed total from BudgetUseOf, not this function's sum of basic and
    // key phones.
    return Arg(w(kIpPhonesInUse),
               {N(m.m_nIpPhonesBasic), N(m.m_nKeyIpPhones), N(BudgetUseOf(m).nIpPhonesAllowed),
                N(m.m_listIpPhones.GetCurSel())});
}

QString FxsPortsSay(const CCapacityModel& m, const CWriter& w) {
    if (m.m_nFxsPorts == 0) {
        return Arg(w(kFxsNone), {ModelName(m.m_listProduct.GetCurSel())});
    }
    return Arg(w(kFxsInUse), {N(m.m_nFxsPorts), N(m.m_listAnalogPhones.GetCurSel())});
}

// The figure is taken from the model; the sentence only lays out the inputs that stand beside it.
QString TrafficSays(const CCapacityModel& m, const CWriter& w, int32_t nPerCall, int32_t nFigure) {
    const QString calls = N(m.m_listWanCalls.GetCurSel()) + QStringLiteral(" + ") +
                          N(m.m_listAaCalls.GetCurSel()) + QStringLiteral(" + ") +
                          N(m.m_listVmSessions.GetCurSel());
    return Arg(w(kTraffic), {N(nPerCall), N(kPerFaxSession), calls,
                             N(m.m_listFaxSessions.GetCurSel()), N(nFigure)});
}

QString G729TrafficSays(const CCapacityModel& m, const CWriter& w) {
    return TrafficSays(m, w, kG729PerCall, m.m_nTrafficG729);
}

QString G711TrafficSays(const CCapacityModel& m, const CWriter& w) {
    return TrafficSays(m, w, kG711PerCall, m.m_nTrafficG711);
}

using E = EChoice;

// Sets one bit per slot; it is constexpr so kExplained can be built at compile time, and a
// uint16_t holds slots 0 to 15.
constexpr uint16_t Bits(std::initializer_list<EChoice> choices) {
    uint16_t bits = 0;
    for (EChoice c : choices) {
        bits = static_cast<uint16_t>(bits | (1U << Slot(c)));
    }
    return bits;
}

// The controls explained besides the mix lists, what they say and the choices they read;
// everything else they read follows from the model and the language.
struct CExplained {
    // The control's subject, which also gives its place in kExplained.
    EExplained what;
    // The mix choices whose change must reformat this text; the cache compares only these.
    uint16_t mixRead;
    // Each entry sets exactly one of says and rowSays; rowSays also needs the catalogue row of the
    // selected model.
    QString (*says)(const CCapacityModel&, const CWriter&);
    QString (*rowSays)(const CCapacityModel&, const CWriter&, const ProductRow&);
};

// The order must match EExplained, as the static_assert below checks.
constexpr std::array<CExplained, kExplainedCount> kExplained = {{
    {EExplained::Product, 0, ProductSays, nullptr},
    {EExplained::IpPhonesKey, 0, nullptr, IpPhonesKeySays},
    {EExplained::RecordingKey, 0, nullptr, RecordingKeySays},
    {EExplained::G729Key, 0, nullptr, G729KeySays},
    {EExplained::ExternalMemory, 0, nullptr, ExternalMemorySays},
    {EExplained::VirtualExtMax, Bits({E::IpPhones, E::AnalogPhones, E::Aa, E::VirtualExt}),
     PoolSays, nullptr},
    {EExplained::MaxCalls,
     Bits({E::TrunkCalls, E::WanCalls, E::FaxSessions, E::AaCalls, E::VmSessions,
           E::RecordingSessions}),
     MaxCallsSays, nullptr},
    {EExplained::MaxFaxSessions, Bits({E::FaxSessions}), MaxFaxSays, nullptr},
    {EExplained::MaxAaCalls, Bits({E::AaCalls}), MaxAaCallsSays, nullptr},
    {EExplained::MaxVmSessions, Bits({E::VmSessions}), MaxVmSays, nullptr},
    {EExplained::IpPhonesBasic, Bits({E::IpPhones}), IpPhonesBasicSays, nullptr},
    {EExplained::FxsPorts, Bits({E::AnalogPhones}), FxsPortsSay, nullptr},
    {EExplained::TrafficG729, Bits({E::WanCalls, E::AaCalls, E::VmSessions, E::FaxSessions}),
     G729TrafficSays, nullptr},
    {EExplained::TrafficG711, Bits({E::WanCalls, E::AaCalls, E::VmSessions, E::FaxSessions}),
     G711TrafficSays, nullptr},
}};

// In EExplained's order, so that an explanation's subject is its place here.
constexpr bool InSubjectOrder() {
    for (size_t k = 0; k < kExplained.size(); ++k) {
        if (static_cast<size_t>(kExplained[k].what) != k) {
            return false;
        }
    }
    return true;
}
static_assert(InSubjectOrder());

// Copies only the choices whose bits are set and leaves the rest at their default, so choices that
// are not read cannot make cache inputs differ.
CMixChoices Masked(const CMixChoices& mix, uint16_t bits) {
    CMixChoices masked;
    for (int i = 0; i < kMixListCount; ++i) {
        if ((bits >> i & 1U) != 0) {
            masked.n[static_cast<size_t>(i)] = mix.n[static_cast<size_t>(i)];
        }
    }
    return masked;
}

// The choices each term's sentence prints, by EBoundTerm.
const std::array<uint16_t, 14> kTermPrints = {
    0,
    Bits({E::IpPhones, E::AnalogPhones, E::Aa, E::VirtualExt}),
    0,
    0,
    Bits({E::TrunkCalls, E::WanCalls, E::FaxSessions, E::AaCalls, E::VmSessions,
          E::RecordingSessions}),
    0,
    0,
    0,
    0,
    0,
    Bits({E::IpPhones, E::AnalogPhones, E::TrunkCalls, E::WanCalls}),
    Bits({E::IpPhones, E::AnalogPhones, E::VirtualExt, E::TrunkCalls, E::WanCalls, E::FaxSessions,
          E::VmSessions}),
    Bits({E::Aa}),
    Bits({E::TrunkCalls, E::WanCalls}),
};

} // namespace

// Everything one control's text depends on besides the model's fixed values; equal inputs
// give the same text.
struct CExplanationCache::CInputs {
    // Optional, so a default CInputs never equals one built for a real language.
    std::optional<ELanguage> language;
    // -1 stands for no selection in this and the next field, and differs from any real selection
    // index.
    int32_t nProduct = -1;
    int32_t nExternalMemory = -1;
    int32_t nKeyIpPhones = 0;
    CMixChoices mix;
    // For mix lists, seen is masked to the choices the term's sentence prints.
    CBoundReason reason;
    bool bNarrow = false;
    // The defaulted comparison covers every field, so any new input the text depends on must be
    // added here.
    bool operator==(const CInputs&) const = default;
};

CExplanationCache::CExplanationCache() = default;
CExplanationCache::~CExplanationCache() = default;

const std::vector<CExplanation>& CExplanationCache::Explain(const CCapacityModel& m,
                                                            ELanguage language) {
    // The mix lists take the first entries by slot, and the kExplained controls follow in order.
    constexpr size_t kCount = kMixListCount + kExplained.size();
    // Sized once; a default entry's null text makes the first call format everything.
    if (m_out.empty()) {
        m_out.resize(kCount);
        m_inputs.resize(kCount);
    }
    const CWriter w(language);
    const CMixChoices mix = CurrentMix(m);
    CInputs common;
    common.language = language;
    common.nProduct = m.m_listProduct.GetCurSel();
    common.nExternalMemory = m.m_listExternalMemory.GetCurSel();
    common.nKeyIpPhones = m.m_nKeyIpPhones;
    const ProductRow* row = FindProduct(common.nProduct);

    // Formats an entry again only where its inputs changed.
    const auto update = [&](size_t i, int nSubject, const CInputs& inputs, auto&& format) {
        // Reuses an entry only when its subject, its text and all its inputs are unchanged.
        if (m_out[i].nSubject == nSubject && !m_out[i].text.isNull() && m_inputs[i] == inputs) {
            return;
        }
        m_inputs[i] = inputs;
        m_out[i] = {nSubject, format()};
    };

    for (int slot = 0; slot < kMixListCount; ++slot) {
        const auto list = static_cast<EChoice>(slot);
        CInputs inputs = common;
        inputs.reason = m.BoundReason(list);
        // Masking with kTermPrints keeps seen choices that the sentence never prints from forcing
        // a reformat.
        inputs.reason.seen =
            Masked(inputs.reason.seen, kTermPrints[static_cast<size_t>(inputs.reason.term)]);
        inputs.bNarrow = m.WouldWiden(list);
        // Only a narrow range's note reads the current choices, to say what dropped.
        inputs.mix = inputs.bNarrow ? mix : CMixChoices{};
        update(static_cast<size_t>(slot), slot, inputs, [&] { return ExplainMixList(m, list, w); });
    }
    for (size_t k = 0; k < kExplained.size(); ++k) {
        const CExplained& e = kExplained[k];
        CInputs inputs = common;
        // The control's inputs keep only the choices its mixRead names.
        inputs.mix = Masked(mix, e.mixRead);
        update(kMixListCount + k, SubjectOf(e.what), inputs, [&] {
            if (e.says != nullptr) {
                return e.says(m, w);
            }
            // With no catalogue row a row-based control gets an empty text.
            return row != nullptr ? e.rowSays(m, w, *row) : QString();
        });
    }
    // The reference stays valid until the next call or until the cache is destroyed.
    return m_out;
}

std::vector<CExplanation> ExplainAll(const CCapacityModel& model, ELanguage language) {
    // A fresh cache formats every entry, and the result is returned as a copy.
    CExplanationCache cache;
    return cache.Explain(model, language);
}

QString ExplainLowered(const std::vector<CLoweredChoice>& lowered, ELanguage language) {
    if (lowered.empty()) {
        return {};
    }
    const CWriter w(language);
    QStringList items;
    for (const CLoweredChoice& l : lowered) {
        // Each item reads like "IP phones 8 → 4", using the key names for key choices.
        items.append(w.Name(l.choice) + u' ' + N(l.nFrom) + QStringLiteral(" → ") + N(l.nTo));
    }
    // An empty list returns an empty string earlier, so kLowered is never filled with nothing.
    return Arg(w(kLowered), {items.join(QStringLiteral(", "))});
}

} // namespace Explain
