#pragma once

// Whether the zip file open at fd (an .xlsx just written) is whole: it ends with its
// directory, and every part in it inflates to the size the directory gives and, where it is
// XML, ends by closing its root element. The spreadsheet library stages each part in
// temporary files whose writes it does not check, so a disk that fills there gives a zip
// that is well-formed around a cut-off sheet; this reads the parts back to catch it. Memory
// stays bounded by a buffer, whatever the size of the parts.
bool ZipPartsWhole(int fd);
