// The printed page as a person reads it, from what a print job drew on the stand-in's printer.
// Every text drawn is set at its place as characters: texts whose cells share a line across the
// page make one line, from the top down, and texts whose cells start at one left edge make one
// column, as wide as its widest text that spans it alone, so that the rows and columns of a
// printed grid come out as lines and columns of text. A text keeps its alignment (left, centre,
// right) within the columns its cell spans; a wider gap than a line between two lines leaves a
// blank line. Widths count characters, not bytes.
#pragma once

#include <string>

#include "mfc/Gdi.h"

namespace simuser {

// The page as lines of text, each ended by a line feed, without trailing blanks.
std::string ReadPrintedPage(const CDC& printer);

// The texts drawn, one a line in the order they were drawn.
std::string PrintedTexts(const CDC& printer);

} // namespace simuser
