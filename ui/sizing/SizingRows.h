#pragma once

#include "io/LabelLanguage.h"

#include "model/LoweredChoices.h"
#include "model/RequirementFit.h"
#include "model/SiteResult.h"

#include <QString>

#include <array>
#include <vector>

// The sizing window's table as texts in one label language: per model a verdict and one cell
// per budget, with what a bar shows and what a screen reader says; the one-line answer; the
// details of one model.

struct CBudgetCell {
    QString shown;  // the figure beside the bar, "150/160"
    QString spoken; // the figures and the level in words
    EBudgetLevel level = EBudgetLevel::Ample;
    EBudgetLevel levelGrown = EBudgetLevel::Ample;
    // Share of the budget used, today and with the margin; may exceed 1.
    double dUsed = 0.0;
    double dUsedGrown = 0.0;
    bool bGrows = false;
    bool operator==(const CBudgetCell&) const = default;
};

struct CSizingRowTexts {
    QString verdict;
    EBudgetLevel verdictLevel =
        EBudgetLevel::Ample; // Ample fits, Tight fits today only, Over misses
    bool bSmallest = false;
    bool bNearest = false;
    std::array<CBudgetCell, kBudgetsPerModel> budgets;
    // The most users like the site's own the model holds; empty without a figure.
    QString mostUsers;
    bool operator==(const CSizingRowTexts&) const = default;
};

QString SizingModelName(int32_t nProduct);
// Erlangs with two decimals in the language's notation.
QString ErlangsText(double dErlangs, ELanguage language);
// A grade of service as a percentage, "1 %", "0,1 %".
QString GradeText(double dGrade, ELanguage language);

// Model nProduct's row of a sized site: its verdict, budgets and whether the answer names it.
CSizingRowTexts SizingRow(const CSiteResult& site, int32_t nProduct, ELanguage language);
QString SizingAnswer(const CRequirementEvaluation& e, ELanguage language);
// The first limit a fit misses, as the verdict names it.
QString MissedText(const CLimitExceeded& limit, int32_t nProduct, ELanguage language);

struct CDetailsInput {
    const CRequirementEvaluation& evaluation;
    int32_t nProduct;
    int32_t nFormProduct;                       // the model the form shows now
    const std::vector<CLoweredChoice>& lowered; // what switching the form to nProduct lowers
    QString memoryChosen;                       // the external memory asked for; empty for none
    ELanguage language;
    // The busy-hour traffic the user gave, for the users the model carries; null for none.
    const CTrafficInput* pTraffic = nullptr;
};
// "At 0.15 E per user, its 8 trunk channels carry the calls of 38 users (70 % on the trunk)
// and its 16 max calls those of 45 users, by Engset." Empty where the traffic is not valid or
// nothing goes to the trunk.
QString UsersCarriedText(const CTrafficInput& traffic, int32_t nTrunkChannels, int32_t nMaxCalls,
                         ELanguage language);
// Plain text, one line per limit.
QString SizingDetails(const CDetailsInput& in);
