#pragma once

#include <optional>

namespace printing {
class PrintOptions;
}

// How the outbound notes page their lines when they are not printed on
// continuous paper.
namespace printing::outnotes {

// The notes whose page length follows the rows per page typed into the
// dialog.
enum class NoteLengths { SaleOutNote, BatchNote, ValidDateNote, BatchRetailNote, OtcNote, InvoiceList };

// The page length in millimetres for that many rows per page; none for a
// count the note has no length for (the design length stays).
std::optional<double> NoteLengthForRows(NoteLengths note, int rows);

// The rows per page typed into "eRowCount_Max"; a count below 1 (the dialog
// offers 2 to 17) is the note's own.
int TypedRowsPerPage(const PrintOptions& options, int noteRows);

} // namespace printing::outnotes
