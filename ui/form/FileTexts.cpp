/*
 * Holds the English and Spanish wording, in that order, that the form's file handling fills in
 * with arg() and shows in its menu, dialogs and messages. Each %n here must match what the caller
 * passes, in order.
 */
#include "ui/form/FileTexts.h"

namespace FileTexts {

// Access keys beside the menu's others (Move, Close, Compare, Copy, About).
const Text kNewMenu = {"&New", "&Nuevo"};
// UpdateFileTexts appends a tab and the fixed shortcut after this text, so the text itself carries
// no key.
const Text kOpenMenu = {"&Open...", "A&brir..."};
const Text kSaveMenu = {"&Save", "&Guardar"};
const Text kSaveAsMenu = {"Sa&ve as...", "G&uardar como..."};

const Text kOpenTitle = {"Open sizing", "Abrir dimensionamiento"};
const Text kSaveTitle = {"Save sizing", "Guardar dimensionamiento"};
// %1 receives "*" plus the sizing-file suffix; NameFilters joins this and kFilterAll with ";;"
// into one filter string.
const Text kFilterSizings = {"Sizings (%1)", "Dimensionamientos (%1)"};
const Text kFilterAll = {"All files (*)", "Todos los archivos (*)"};
// Used only when the customer and site give an empty name stem; SaveWithDialog then appends the
// suffix.
const Text kDefaultName = {"sizing", "dimensionamiento"};

const Text kNotOpened = {"The sizing was not opened; the form is unchanged.\n\n%1",
                         "No se abrió el dimensionamiento; el formulario no ha cambiado.\n\n%1"};
const Text kNotSaved = {"%1 could not be saved: %2\n\nA file already there is unchanged.",
                        "No se pudo guardar %1: %2\n\nEl archivo que ya existía no ha cambiado."};
// %1 is the saved file's full path with native separators, escaped to one line.
const Text kSaved = {"Saved to %1.", "Guardado en %1."};
const Text kPartlyTaken = {"%1 is open, but the form could not take all of it (the lists offer "
                           "no more beside the rest):\n\n%2",
                           "%1 está abierto, pero el formulario no pudo tomarlo todo (las listas "
                           "no ofrecen más junto al resto):\n\n%2"};
// One line per value not taken; for external memory %2 and %3 arrive as megabytes already ending
// in " MB".
const Text kTakenLine = {"%1: %2 wanted, %3 taken", "%1: se pedían %2, se tomaron %3"};
const Text kExternalMemory = {"External memory", "Memoria externa"};

const Text kAskSave = {"The sizing in %1 has changed.\nSave the changes before closing?",
                       "El dimensionamiento de %1 ha cambiado.\n¿Guardar los cambios antes de "
                       "cerrar?"};
const Text kAskSaveBeforeOpen = {
    "The sizing in %1 has changed.\nSave the changes before opening another?",
    "El dimensionamiento de %1 ha cambiado.\n¿Guardar los cambios antes de abrir otro?"};
// %1 is kOfSite or empty, hence no space before it: with site "X" this reads "The sizing for X has
// not been saved."
const Text kAskSaveNew = {"The sizing%1 has not been saved.\nSave it before closing?",
                          "El dimensionamiento%1 no se ha guardado.\n¿Guardarlo antes de cerrar?"};
const Text kAskSaveNewBeforeOpen = {
    "The sizing%1 has not been saved.\nSave it before opening another?",
    "El dimensionamiento%1 no se ha guardado.\n¿Guardarlo antes de abrir otro?"};
const Text kAskSaveBeforeNew = {
    "The sizing in %1 has changed.\nSave the changes before starting a new one?",
    "El dimensionamiento de %1 ha cambiado.\n¿Guardar los cambios antes de empezar otro?"};
const Text kAskSaveNewBeforeNew = {
    "The sizing%1 has not been saved.\nSave it before starting a new one?",
    "El dimensionamiento%1 no se ha guardado.\n¿Guardarlo antes de empezar otro?"};
const Text kOfSite = {" for %1", " de %1"};
const Text kAskRecover = {
    "A sizing%1 was not saved when Orvane_Calc last ended (%2).\nRestore it?",
    "Un dimensionamiento%1 no se guardó cuando Orvane_Calc terminó por última vez (%2).\n"
    "¿Restaurarlo?"};
const Text kOfFile = {" of %1", " de %1"};
const Text kRestoreButton = {"&Restore", "&Restaurar"};
const Text kLaterButton = {"&Later", "Más &tarde"};
// %2 is the copy's path as passed in, so the user can find the kept copy.
const Text kRecoveryNotOpened = {"The unsaved sizing could not be restored: %1\n\nIts copy is "
                                 "kept in %2.",
                                 "No se pudo restaurar el dimensionamiento sin guardar: %1\n\n"
                                 "Su copia se conserva en %2."};
// These replace the standard button texts in MaySaveChanges, where Save is the default and Cancel
// the escape button.
const Text kSaveButton = {"&Save", "&Guardar"};
const Text kDiscardButton = {"&Discard", "&Descartar"};
const Text kCancelButton = {"Cancel", "Cancelar"};

} // namespace FileTexts
