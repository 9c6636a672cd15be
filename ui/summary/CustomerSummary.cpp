/*
 * Builds a customer summary from the form's model, captions and language.
 */
#include "ui/summary/CustomerSummary.h"

CSizingSummary CustomerSummary(const CSummaryInput& input) {
    return SizingSummary(input.model, input.labels, input.nLanguage);
}
