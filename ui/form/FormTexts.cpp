#include "ui/form/FormTexts.h"

namespace FormTexts {

// Access keys differ from the menu's other entries in each language (Comparar mo&delos,
// Cop&iar resumen, &About).
const Text kMoveMenu = {"&Move", "&Mover"};
const Text kCloseMenu = {"&Close", "&Cerrar"};
const Text kUndoMenu = {"&Undo", "Des&hacer"};
const Text kRedoMenu = {"&Redo", "&Rehacer"};

const Text kUndoBringsBack = {"%1 brings them back.", "%1 recupera los valores anteriores."};
const Text kRedoBringsBack = {"%1 brings them back.", "%1 recupera los valores anteriores."};

const Text kCopyMenu = {"Cop&y summary", "Cop&iar resumen"};
const Text kSummaryCopied = {"Summary copied", "Resumen copiado"};
const Text kFieldCopied = {"Field copied", "Campo copiado"};

} // namespace FormTexts
