/*
 * Writes the explanation texts for the form's controls in one language, each paired with a control
 * id. For each mix list it explains the term that bounds it and, when the list would widen, which
 * choices it reads have dropped. For the keys, the product and external memory it says what the
 * chosen model offers. For the in-use fields it shows how each figure is made up. CWriter holds
 * the language and writes counts, name lists and fifths. CExpression builds "head − term" and "a +
 * b" arithmetic from the choices a bound saw. ExplainAll gathers the mix lists, then keys and
 * memory, then fields, in that order.
 */
#include "ui/Explanations.h"

#include "model/BudgetUse.h"
#include "model/Catalogue.h"
#include "model/TrafficWeights.h"
#include "ui/ExplanationTexts.h"
#include "ui/MainFormBindings.h"

#include <QStringList>

#include <array>
#include <initializer_list>

namespace Explain {
namespace {

using MainFormBindings::kChoiceControls;

// One language's way of writing things.
class CWriter {
public:
    explicit CWriter(int language) : m_nLanguage(language) {}

    // Reads the text in the writer's language.
    QString operator()(const Text& text) const { return QString::fromUtf8(text.In(m_nLanguage)); }

    // Only exactly 1 takes the singular noun; 0 and 2 both take the plural form.
    QString Count(int32_t n, const Noun& noun) const {
        return QString::number(n) + u' ' + (*this)(n == 1 ? noun.one : noun.many);
    }
    QString Count(int32_t n, EChoice choice) const {
        // kMixNouns is indexed by Slot, so this is for the mix-list choices; Name handles key
        // choices separately.
        return Count(n, kMixNouns[static_cast<size_t>(Slot(choice))]);
    }
    QString Plural(EChoice choice) const {
        return (*this)(kMixNouns[static_cast<size_t>(Slot(choice))].many);
    }
    // Key choices come after the mix lists in Slot numbering, so their index into kKeyNames is
    // Slot minus kMixListCount.
    QString Name(EChoice choice) const {
        return IsMixList(choice)
                   ? Plural(choice)
                   : (*this)(kKeyNames[static_cast<size_t>(Slot(choice) - kMixListCount)]);
    }

    // Fifths of a call with one decimal, exactly.
    QString Fifths(int32_t n) const {
        // Always writes one decimal: 17 fifths gives "3" + point + "4" = "3.4", and 15 gives
        // "3.0".
        return QString::number(n / 5) + (*this)(kDecimalPoint) + QString::number(n % 5 * 2);
    }
    // "1.2" with the language's decimal point, the weight an AA call carries in the call budget.
    QString AaWeight() const { return u'1' + (*this)(kDecimalPoint) + u'2'; }

    // "A, B and C"; Spanish writes "e" for "y" before a word that starts with an i sound.
    QString Names(const QStringList& names) const {
        // An empty list gives an empty string, since value(0) returns a default, and a single name
        // is returned as it is.
        if (names.size() < 2) {
            return names.value(0);
        }
        const QString& last = names.back();
        // The check is the same for both languages; which conjunction each language writes depends
        // on the kAnd and kAndBeforeI texts.
        const bool bISound = last.startsWith(u'I', Qt::CaseInsensitive) ||
                             last.startsWith(QStringLiteral("Hi"), Qt::CaseInsensitive);
        // {"A", "B", "C"} gives "A, B", then the conjunction text, then "C", so the conjunction
        // text must carry its own spaces.
        return names.first(names.size() - 1).join(QStringLiteral(", ")) +
               (*this)(bISound ? kAndBeforeI : kAnd) + last;
    }

private:
    int m_nLanguage;
};

// Looks the product up with FindProduct and gives an empty string when nothing is found.
QString ModelName(int32_t nProduct) {
    const ProductRow* row = FindProduct(nProduct);
    return row == nullptr ? QString() : QString::fromUtf8(row->name.data(), row->name.size());
}

// Collects, in catalogue order, the names of the rows the predicate accepts and writes them as one
// "A, B and C" list.
template <typename Predicate> QString ModelsWhere(const CWriter& w, Predicate takes) {
    QStringList names;
    for (const ProductRow& row : Catalogue()) {
        if (takes(row)) {
            names.append(QString::fromUtf8(row.name.data(), row.name.size()));
        }
    }
    return w.Names(names);
}

// Takes the last amount as the largest, so the amounts must be in ascending order; an empty list
// gives 0.
int32_t Largest(const std::vector<int32_t>& amounts) {
    return amounts.empty() ? 0 : amounts.back();
}

// "100 − 8 IP phones − 2 analog phones": a head, then the nonzero choices taken from it.
class CExpression {
public:
    // Keeps a reference to the writer, so the expression must not outlive it.
    CExpression(const CWriter& w, QString head) : m_w(w), m_text(std::move(head)) {}

    // Zero choices are skipped. AA calls are written with their weight. Taken() reports whether
    // any term was subtracted.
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
        // Unlike Minus, zero terms are kept, so the sum always names every choice asked for.
        QStringList terms;
        for (EChoice c : choices) {
            terms.append(w.Count(seen[c], c));
        }
        return CExpression(w, terms.join(QStringLiteral(" + ")));
    }

    // Writes the weighted AA term, for example "1.2 × 3" followed by the AA-calls noun.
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

// Subtracts one choice at a time in the list's order, leaving out the list being explained so that
// it does not appear in its own bound.
template <typename List>
void MinusOthers(CExpression& e, const CMixChoices& seen, EChoice own, const List& choices) {
    for (EChoice c : choices) {
        if (c != own) {
            e.Minus(seen, Choices{c});
        }
    }
}

// Each QString::arg call fills the lowest-numbered placeholder left, so the first argument goes to
// %1, the second to %2, and so on.
QString Arg(const QString& pattern, std::initializer_list<QString> args) {
    QString text = pattern;
    for (const QString& a : args) {
        text = text.arg(a);
    }
    return text;
}

QString N(int32_t n) {
    return QString::number(n);
}

// The pattern is picked by the bound term, and each case fills its placeholders; a None term gives
// an empty string.
QString ExplainBound(const CCapacityModel& m, EChoice list, const CWriter& w) {
    const CBoundReason& r = m.BoundReason(list);
    const CMixChoices& seen = r.seen;
    const QString bound = N(r.nBound);
    const QString model = ModelName(m.m_listProduct.GetCurSel());
    const QString pattern = w(kBoundBy[static_cast<size_t>(r.term)]);

    switch (r.term) {
    case EBoundTerm::None:
        return {};
    // Pool capacity minus the other users: with a capacity of 100, 8 IP phones and 2 analog
    // phones, explaining virtual extensions reads "100 − 8 IP phones − 2 analog phones". With
    // nothing subtracted, kPoolWhole says the whole pool is the bound.
    case EBoundTerm::ExtensionPool: {
        CExpression e(w, N(r.nCapacity));
        MinusOthers(
            e, seen, list,
            Choices{EChoice::IpPhones, EChoice::AnalogPhones, EChoice::Aa, EChoice::VirtualExt});
        return e.Taken() ? Arg(pattern, {bound, e.Text()})
                         : Arg(w(kPoolWhole), {bound, N(r.nCapacity)});
    }
    case EBoundTerm::IpPhoneLicence:
        return Arg(pattern, {bound, N(r.nCapacity), N(r.nKeyPart)});
    case EBoundTerm::FxsPorts:
        // A model with no FXS ports gets its own text naming the model.
        return r.nCapacity == 0 ? Arg(w(kNoFxsPorts), {model})
                                : Arg(pattern, {bound, N(r.nCapacity)});
    // The head is the max calls. The other sessions are subtracted, then the weighted AA calls
    // unless AA calls are the list explained. A budget below zero reads as used up, and the AA
    // list uses its own wording.
    case EBoundTerm::CallBudget: {
        CExpression e(w, w.Count(r.nCapacity, kMaxCalls));
        MinusOthers(e, seen, list, kSessions);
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
        // A key capacity above 0 uses the pattern. Otherwise the text says either that the model
        // takes no recording key or that no key is chosen.
        if (r.nCapacity > 0) {
            return Arg(pattern, {bound, N(r.nCapacity)});
        }
        const ProductRow* row = FindProduct(m.m_listProduct.GetCurSel());
        return row != nullptr && row->recordingKeyAmounts.empty()
                   ? Arg(w(kModelTakesNoRecordingKey), {model})
                   : w(kNoRecordingKeyChosen);
    }
    // The IP and analog phones, zeros included, minus whichever of trunk and WAN calls is not the
    // list itself.
    case EBoundTerm::PhonesLessCalls: {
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
    return {};
}

// Said when the list was rebuilt before a choice it reads dropped.
QString ExplainNarrow(const CCapacityModel& m, EChoice list, const CWriter& w) {
    // Compares each choice the list's rule reads, as seen when the bound was set, with the current
    // mix. It names those that dropped, for example "IP phones (8 → 5)"; when none did, the plain
    // narrow text is used.
    const CMixChoices& seen = m.BoundReason(list).seen;
    const CMixChoices now = CurrentMix(m);
    QStringList dropped;
    for (int i = 0; i < kMixListCount; ++i) {
        const auto c = static_cast<EChoice>(i);
        if (RuleReads(list, c) && now[c] < seen[c]) {
            dropped.append(w.Plural(c) + QStringLiteral(" (") + N(seen[c]) + QStringLiteral(" → ") +
                           N(now[c]) + u')');
        }
    }
    return dropped.isEmpty() ? w(kNarrow) : Arg(w(kNarrowSince), {w.Names(dropped)});
}

QString ExplainMixList(const CCapacityModel& m, EChoice list, const CWriter& w) {
    QString text = ExplainBound(m, list, w);
    // The note on dropped choices is added on its own line only when the list would widen.
    if (m.WouldWiden(list)) {
        text += u'\n' + ExplainNarrow(m, list, w);
    }
    return text;
}

void ExplainKeysAndMemory(const CCapacityModel& m, const CWriter& w,
                          std::vector<CExplanation>& out) {
    // Without a known product, none of the key, product or memory explanations are added.
    const ProductRow* row = FindProduct(m.m_listProduct.GetCurSel());
    if (row == nullptr) {
        return;
    }
    const QString model = ModelName(m.m_listProduct.GetCurSel());
    // Maps a key choice to its form control through the same Slot numbering as the mix lists.
    const auto control = [](EChoice c) { return kChoiceControls[static_cast<size_t>(Slot(c))]; };

    out.push_back({MainFormBindings::kProductId,
                   Arg(w(kProduct), {model, N(m.m_nVirtualExtMax), N(m.m_nMaxCalls)})});

    out.push_back({control(EChoice::IpPhonesKey),
                   Arg(w(kIpPhonesKeyOffer), {model, N(Largest(row->ipPhonesKeyAmounts))})});

    const QString recordingModels =
        ModelsWhere(w, [](const ProductRow& r) { return !r.recordingKeyAmounts.empty(); });
    out.push_back(
        {control(EChoice::RecordingKey),
         row->recordingKeyAmounts.empty()
             ? Arg(w(kRecordingKeyNone), {model, recordingModels})
             : Arg(w(kRecordingKeyOffer), {model, N(Largest(row->recordingKeyAmounts))})});

    const QString g729Models =
        ModelsWhere(w, [](const ProductRow& r) { return !r.g729KeyAmounts.empty(); });
    out.push_back(
        {control(EChoice::G729Key),
         row->g729KeyAmounts.empty()
             ? Arg(w(kG729KeyNone), {model, g729Models})
             : Arg(w(kG729KeyOffer), {model, N(Largest(row->g729KeyAmounts)), N(m.m_nG729Basic)})});

    QString memory;
    // A model with external memory says so. Otherwise the text lists the models that have it and,
    // when a size is still selected, names that size.
    if (row->externalMemory) {
        memory = Arg(w(kExternalMemoryOffer), {model});
    } else {
        memory = Arg(w(kExternalMemoryNone),
                     {ModelsWhere(w, [](const ProductRow& r) { return r.externalMemory; })});
        if (m.m_listExternalMemory.GetCurSel() > 0) {
            const std::string size =
                m.m_listExternalMemory.GetText(m.m_listExternalMemory.GetCurSel());
            memory += u' ' + Arg(w(kExternalMemoryHeld), {QString::fromStdString(size)});
        }
    }
    out.push_back({MainFormBindings::kExternalMemoryId, memory});
}

void ExplainFields(const CCapacityModel& m, const CWriter& w, std::vector<CExplanation>& out) {
    const CMixChoices mix = CurrentMix(m);
    const CBudgetUse use = BudgetUseOf(m);
    const QString model = ModelName(m.m_listProduct.GetCurSel());

    const CExpression users = CExpression::Sum(
        w, mix,
        Choices{EChoice::IpPhones, EChoice::AnalogPhones, EChoice::Aa, EChoice::VirtualExt});
    // The users sum is turned into a plain list by replacing each " + " with ", ".
    out.push_back(
        {1006, Arg(w(kPoolInUse),
                   {N(use.nPoolInUse), N(m.m_nVirtualExtMax),
                    QString(users.Text()).replace(QStringLiteral(" + "), QStringLiteral(", "))})});

    CExpression calls = CExpression::Sum(w, mix, kSessions);
    // The call figure is the session sum plus the weighted AA term, matching the budget the fifths
    // count.
    QString terms = calls.Text() + QStringLiteral(" + ") + calls.AaTerm(mix[EChoice::AaCalls]);
    out.push_back(
        {1019, Arg(w(kCallsInUse), {w.Fifths(use.nCallsInUseFifths), N(m.m_nMaxCalls), terms})});

    out.push_back(
        {1021, Arg(w(kFaxInUse), {N(mix[EChoice::FaxSessions]), N(m.m_nMaxFaxSessions)})});
    out.push_back({1023, Arg(w(kAaCallsInUse), {N(mix[EChoice::AaCalls]), N(m.m_nMaxAaCalls)})});
    out.push_back({1024, Arg(w(kVmInUse), {N(mix[EChoice::VmSessions]), N(m.m_nMaxVmSessions)})});
    out.push_back(
        {1005, Arg(w(kIpPhonesInUse), {N(m.m_nIpPhonesBasic), N(m.m_nKeyIpPhones),
                                       N(use.nIpPhonesAllowed), N(mix[EChoice::IpPhones])})});
    out.push_back({1003, m.m_nFxsPorts == 0 ? Arg(w(kFxsNone), {model})
                                            : Arg(w(kFxsInUse), {N(m.m_nFxsPorts),
                                                                 N(mix[EChoice::AnalogPhones])})});

    // Both traffic lines use the same call counts (WAN, AA, VM) and fax count; only the per-call
    // constant and the total differ between G.729 and G.711.
    const QString trafficCalls = N(mix[EChoice::WanCalls]) + QStringLiteral(" + ") +
                                 N(mix[EChoice::AaCalls]) + QStringLiteral(" + ") +
                                 N(mix[EChoice::VmSessions]);
    const QString fax = N(mix[EChoice::FaxSessions]);
    out.push_back({1026, Arg(w(kTraffic), {N(kG729PerCall), N(kPerFaxSession), trafficCalls, fax,
                                           N(m.m_nTrafficG729)})});
    out.push_back({1036, Arg(w(kTraffic), {N(kG711PerCall), N(kPerFaxSession), trafficCalls, fax,
                                           N(m.m_nTrafficG711)})});
}

} // namespace

// The result has one entry per mix list in slot order, then the product, key and memory entries
// when the product is found, then the field entries.
std::vector<CExplanation> ExplainAll(const CCapacityModel& model, int language) {
    const CWriter w(language);
    std::vector<CExplanation> out;
    out.reserve(24);
    for (int i = 0; i < kMixListCount; ++i) {
        const auto list = static_cast<EChoice>(i);
        out.push_back({kChoiceControls[static_cast<size_t>(i)], ExplainMixList(model, list, w)});
    }
    ExplainKeysAndMemory(model, w, out);
    ExplainFields(model, w, out);
    return out;
}

// An empty list gives an empty string. Each item uses Name, so key choices read correctly too.
QString ExplainLowered(const std::vector<CLoweredChoice>& lowered, int language) {
    if (lowered.empty()) {
        return {};
    }
    const CWriter w(language);
    QStringList items;
    for (const CLoweredChoice& l : lowered) {
        items.append(w.Name(l.choice) + u' ' + N(l.nFrom) + QStringLiteral(" → ") + N(l.nTo));
    }
    return Arg(w(kLowered), {items.join(QStringLiteral(", "))});
}

} // namespace Explain
