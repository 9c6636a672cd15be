/*
 * Appends a project's alternatives to the fit output as a JSON array. Each alternative carries its
 * name, its sold and shown flags, its project and its quote, with null for any that is absent.
 */
#include "io/AlternativesOutput.h"

#include "io/JsonText.h"
#include "io/QuoteOutput.h"

void AppendAlternativesJson(std::string& out, const std::vector<CAlternativeOutput>& alternatives,
                            const CPriceList* pList) {
    out += ", \"alternatives\": [";
    for (size_t i = 0; i < alternatives.size(); ++i) {
        const CAlternativeOutput& a = alternatives[i];
        out += i == 0 ? "\n{\"name\": " : ",\n{\"name\": ";
        JsonText::AppendString(out, a.strName);
        out += a.bSold ? ", \"sold\": true" : ", \"sold\": false";
        out += a.bShown ? ", \"shown\": true" : ", \"shown\": false";
        if (a.project) {
            AppendProjectJson(out, *a.project);
        } else {
            out += ", \"project\": null";
        }
        // A quote is written only when a price list is given; without one it is null even if the
        // alternative was priced.
        if (a.quote && pList != nullptr) {
            AppendQuoteJson(out, *a.quote, *pList);
        } else {
            out += ", \"quote\": null";
        }
        out += '}';
    }
    out += alternatives.empty() ? "]" : "\n]";
}
