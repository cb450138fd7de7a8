#pragma once

#include <optional>

// The page length of the outbound styles 21 to 27 for the rows per page
// typed into the dialog: 5 mm a row on styles 21 and 22, 10 mm a row on the
// taller rows of 23 to 27, each plus the fixed part of its layout.
namespace printing::outstyles {

// In millimetres; none for a style or a row count without one (the layout
// keeps its design length).
std::optional<double> StyleLengthForRows(int style, int rows);

} // namespace printing::outstyles
