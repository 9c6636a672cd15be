#pragma once

#include "core/SizingTarget.h"

struct CProjectState;

#include <QString>

#include <vector>

// What the features beside the form may ask of it, without knowing the form's class.
class CFormPort {
public:
    // Brings target to the form through the user's own picks, as one undoable action; the
    // form then comes to the front with the focus on its product list and a note of what the
    // picks lowered. Returns what the lists could not take.
    virtual std::vector<CNotTaken> ApplyAsOneAction(const CSizingTarget& target) = 0;
    // Says on the form, beside what the last action lowered, how it went (what the lists
    // could not take), so it is read where the user now is.
    virtual void ShowOutcome(const QString& text) = 0;

    // The project as next says, as one undoable step: where the site shown becomes another,
    // that site's saved sizing comes to the form whole, through the user's own picks, and
    // the site shown before keeps its sizing as it is now.
    virtual void ShowProject(const CProjectState& next) = 0;

    // The form's caption of the label that names list, as the form shows it now.
    virtual QString Caption(ChoiceListMember list) const = 0;
    // Every caption the form may give that label in a label language: one for each model of
    // the catalogue, whose trunk changes some.
    virtual std::vector<QString> CaptionsOfAnyModel(ChoiceListMember list,
                                                    ELanguage language) const = 0;

    // Undoes (or redoes) the sizing's last step: the form restores its state, the document
    // the request, and the view the step was made in takes the focus (CSizingDocument::Stepped).
    virtual void StepHistory(bool bUndo) = 0;

    // The sizing's file and page commands, reachable from every window of the sizing.
    enum class ECommand { New, Open, Save, SaveAs, Print, ExportPdf };
    virtual void RunCommand(ECommand command) = 0;

protected:
    ~CFormPort() = default;
};
