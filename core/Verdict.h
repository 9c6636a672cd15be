#pragma once

#include "io/LabelLanguage.h"

#include "model/Recommendation.h"

#include <QString>

// The one way of saying a verdict, in either label language: the sizing window, the summary,
// the report and the command line's text all call these, so the same requirement and margin
// read the same everywhere.
namespace Verdict {

// A budget's or limit's amount: calls with one decimal where the call budget needs it.
QString Amount(ELimit limit, int32_t n, ELanguage language);
// "trunk channels (needs 10, has 8)", "an IP phone licence for 142 phones (the largest is
// 8)", "a recording licence (there is none on this model)".
QString Missed(const CLimitExceeded& e, int32_t nProduct, ELanguage language);
// "IP phone licence 32 and recording licence 4"; empty where the model needs no key.
QString Keys(int32_t nProduct, int32_t nIpPhonesKey, int32_t nRecordingKey, ELanguage language,
             int32_t nG729Key = 0);
// "Elvar with IP phone licence 32", or the name alone.
QString ModelWithKeys(int32_t nProduct, int32_t nIpPhonesKey, int32_t nRecordingKey,
                      ELanguage language, int32_t nG729Key = 0);
QString ModelName(int32_t nProduct);

// The answer for the whole requirement, one or a few sentences: the model to take with its
// keys (at the margin where it carries that, with today's beside), what it leaves no room
// in, the smallest model with room to grow; or why not, and the nearest model.
QString Sentence(const CRequirementEvaluation& evaluation, ELanguage language);
// The same for an answer already given (Recommend of the evaluation), not worked out again.
QString Sentence(const CRequirementEvaluation& evaluation, const CRecommendation& answer,
                 ELanguage language);

// One model's verdict, short: "fits with IP phone licence 64", "misses trunk channels
// (needs 10, has 8) (and 1 more)", "fits with …  today; at +25 % misses …".
QString ModelVerdict(const CRequirementEvaluation& evaluation, int32_t nProduct,
                     ELanguage language);

// The requirement's numbers that are not 0, today's with the grown beside where a margin
// changes them: "150 IP phones (188 at +25 %), 4 analog phones (5 at +25 %)".
QString Requirement(const CRequirementEvaluation& evaluation, ELanguage language);

// Busy-hour traffic in Erlangs to three significant figures, never rounded away (0.008108 ->
// "0.00811"; 15.4; 154; 1540), with the language's decimal mark.
QString Erlangs(double dErlangs, ELanguage language);

// Beside the answer, when the form holds another model than the one it names: "The form
// shows Elvar." Empty when nFormProduct is the answer's model (or the nearest, when none fits).
QString FormShows(const CRecommendation& recommendation, int32_t nFormProduct, ELanguage language);

// The answer's budgets above 80 %: "trunk channels 8 of 8"; empty when all have room.
QString Tight(const CRecommendation& recommendation, ELanguage language);

// A budget's name: "trunk channels".
QString BudgetName(ELimit limit, ELanguage language);
// A budget's use by the one rounding (PercentOf): "88 %"; "1 of 0" where nothing is allowed.
QString Percent(const CBudget& budget, ELanguage language);
// The fullest budget named: "trunk channels 88 %".
QString Fullest(const CBudget& budget, ELanguage language);

} // namespace Verdict
