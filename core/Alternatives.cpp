/*
 * Keeps a project's alternatives as slots in a list, with exactly one shown at a time. The shown
 * alternative's sites live in the project's own sites, and its slot's sites are emptied. Every
 * edit first folds the form's current sizing in through ProjectState::Chosen, then moves sites
 * between the project and the slots, and returns a new state. A project whose list is empty counts
 * as one alternative; WithList gives it a real slot before any edit needs one.
 */
#include "core/Alternatives.h"

#include "io/BilingualText.h"
#include "io/SafeTextQt.h"

#include <utility>

namespace {

const CBilingualText kToday = {"Today", "Hoy"};
const CBilingualText kAlternativeN = {"Alternative %1", "Alternativa %1"};
const CBilingualText kQuoted = {"Alternative quoted: %1", "Alternativa presupuestada: %1"};
const CBilingualText kQuotedSold = {"%1 (sold)", "%1 (vendida)"};
const CBilingualText kQuotedOther = {"%1; sold: %2", "%1; vendida: %2"};

// A project without alternatives has one, as the file without them reads.
CProjectState WithList(CProjectState state) {
    if (state.alternatives.empty()) {
        state.alternatives.push_back({});
        state.nAlternative = 0;
    }
    return state;
}

// The sites shown kept in their alternative's slot, and alternative n's taken out of it.
CProjectState Shown(CProjectState state, const CSizingFile& current, int32_t nAlternative) {
    // The shown sites are parked in their old slot and the target's are taken out. next.sites is
    // cleared after the move so the shown slot is always left empty rather than in a moved-from
    // state. Switched guards against nAlternative equalling the shown index, so this is not called
    // that way.
    state = WithList(ProjectState::Chosen(state, current, state.nCurrent));
    CAlternativeState& was = state.alternatives[static_cast<size_t>(state.nAlternative)];
    was.sites = std::move(state.sites);
    was.nCurrent = state.nCurrent;
    CAlternativeState& next = state.alternatives[static_cast<size_t>(nAlternative)];
    state.sites = std::move(next.sites);
    next.sites.clear();
    state.nCurrent = next.nCurrent;
    state.nAlternative = nAlternative;
    return state;
}

bool Valid(const CProjectState& state, int32_t nAlternative) {
    return nAlternative >= 0 && nAlternative < Alternatives::Count(state);
}

} // namespace

namespace Alternatives {

int32_t Count(const CProjectState& state) {
    return state.alternatives.empty() ? 1 : static_cast<int32_t>(state.alternatives.size());
}

QString Name(const CProjectState& state, int32_t nAlternative, ELanguage language) {
    const std::string name = state.alternatives.empty()
                                 ? std::string()
                                 : state.alternatives[static_cast<size_t>(nAlternative)].strName;
    // A stored name wins; otherwise the name is derived from the index, for example index 2 gives
    // "Alternative 3".
    if (!name.empty()) {
        return QString::fromStdString(name);
    }
    return nAlternative == 0 ? QString::fromUtf8(kToday.In(language))
                             : QString::fromUtf8(kAlternativeN.In(language)).arg(nAlternative + 1);
}

std::vector<CProjectSiteState> SitesOf(const CProjectState& state, const CSizingFile& current,
                                       int32_t nAlternative) {
    // The shown alternative's stored slot is empty, so its sites come from the project instead,
    // with the form's edits folded in.
    if (nAlternative == state.nAlternative || state.alternatives.empty()) {
        return ProjectState::Chosen(state, current, state.nCurrent).sites;
    }
    return state.alternatives[static_cast<size_t>(nAlternative)].sites;
}

CProjectState ProjectOfAlternative(const CProjectState& state, const CSizingFile& current,
                                   int32_t nAlternative) {
    CProjectState project;
    project.info = state.info;
    project.sites = SitesOf(state, current, nAlternative);
    return project;
}

CProjectState Copied(const CProjectState& state, const CSizingFile& current,
                     const std::string& strName) {
    CProjectState next = WithList(ProjectState::Chosen(state, current, state.nCurrent));
    CAlternativeState copy{strName, next.sites, next.nCurrent};
    // The copied sites get fresh ids from nNextId, so ids stay unique across all alternatives. The
    // copy is appended last: from one alternative, Count becomes 2 and nCopy is 1.
    for (CProjectSiteState& site : copy.sites) {
        site.nId = next.nNextId++;
    }
    next.alternatives.push_back(std::move(copy));
    const int32_t nCopy = Count(next) - 1;
    return Shown(std::move(next), current, nCopy);
}

std::optional<CProjectState> Grown(const CProjectState& state, const CSizingFile& current,
                                   const CGrowth& growth, const std::string& strName) {
    // If any site's grown margin is out of range, the whole edit yields nullopt. The caller's
    // state is const, so nothing changes.
    if (!GrowthValid(growth)) {
        return std::nullopt;
    }
    CProjectState next = Copied(state, current, strName);
    for (CProjectSiteState& site : next.sites) {
        int32_t& nMargin = site.file.request.nMarginPercent;
        const std::optional<int32_t> grown = GrowthMarginPercent(GrowthPercent(growth, nMargin));
        if (!grown) {
            return std::nullopt;
        }
        nMargin = *grown;
    }
    return next;
}

CProjectState Switched(const CProjectState& state, const CSizingFile& current,
                       int32_t nAlternative) {
    // An invalid or unchanged choice still folds in the form's current sizing.
    if (!Valid(state, nAlternative) || nAlternative == state.nAlternative) {
        return ProjectState::Chosen(state, current, state.nCurrent);
    }
    return Shown(state, current, nAlternative);
}

CProjectState Removed(const CProjectState& state, const CSizingFile& current,
                      int32_t nAlternative) {
    if (!Valid(state, nAlternative) || Count(state) <= 1) {
        return ProjectState::Chosen(state, current, state.nCurrent);
    }
    CProjectState next = state;
    // When removing the shown alternative, its neighbour is shown first: 0 moves to 1, any other n
    // moves to n-1. Only then is the slot erased. For example, with three alternatives, removing
    // the shown 0 shows 1, which then becomes index 0.
    if (nAlternative == state.nAlternative) {
        next = Shown(std::move(next), current, nAlternative == 0 ? 1 : nAlternative - 1);
    } else {
        next = ProjectState::Chosen(next, current, next.nCurrent);
    }
    next.alternatives.erase(next.alternatives.begin() + nAlternative);
    // Indices above the erased one shift down by one. A sold index equal to the erased one becomes
    // -1 (none).
    next.nAlternative -= next.nAlternative > nAlternative ? 1 : 0;
    next.nSold = next.nSold == nAlternative ? -1 : next.nSold - (next.nSold > nAlternative ? 1 : 0);
    return next;
}

CProjectState Renamed(const CProjectState& state, int32_t nAlternative,
                      const std::string& strName) {
    // The list is ensured first, so the implicit "Today" can be renamed into a real slot.
    CProjectState next = WithList(state);
    if (Valid(next, nAlternative)) {
        next.alternatives[static_cast<size_t>(nAlternative)].strName = strName;
    }
    return next;
}

CProjectState Sold(const CProjectState& state, int32_t nAlternative) {
    CProjectState next = state;
    next.nSold = Valid(state, nAlternative) ? nAlternative : -1;
    return next;
}

QString QuotedLine(const CProjectState& state, int32_t nQuoted, ELanguage language) {
    // The names are passed through SafeText::Escaped before being put into the line. The
    // sold-elsewhere form is used only when nSold is a valid index.
    if (Count(state) <= 1 || !Valid(state, nQuoted)) {
        return {};
    }
    const QString line = QString::fromUtf8(kQuoted.In(language))
                             .arg(SafeText::Escaped(Name(state, nQuoted, language)));
    if (state.nSold == nQuoted) {
        return QString::fromUtf8(kQuotedSold.In(language)).arg(line);
    }
    return Valid(state, state.nSold)
               ? QString::fromUtf8(kQuotedOther.In(language))
                     .arg(line, SafeText::Escaped(Name(state, state.nSold, language)))
               : line;
}

std::vector<CCompareAlternative> Compared(const CProjectState& state, const CSizingFile& current,
                                          ELanguage language) {
    std::vector<CCompareAlternative> alternatives;
    for (int32_t i = 0; i < Count(state); ++i) {
        // Each alternative is sized as its own project, holding the shared info and that
        // alternative's sites.
        alternatives.push_back({Name(state, i, language),
                                ProjectState::ProjectOf(ProjectOfAlternative(state, current, i)),
                                i == state.nSold});
    }
    return alternatives;
}

} // namespace Alternatives
