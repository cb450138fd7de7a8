/*
 * Gives a page length in millimetres for a note kind and a rows-per-page count, taken from a fixed
 * table per note, and reads the rows per page typed into the print dialog. A caller pages by rows
 * like this: it takes the typed count (or the note's own), then looks that count up in the note's
 * table. A count with no entry gives no length, so the design length stays.
 */
#include "printing/layouts/OutNotes/OutNotePaging.h"

#include "core/text/NumberText.h"
#include "printing/engine/PrintOptions.h"

#include <map>

namespace printing::outnotes {

std::optional<double> NoteLengthForRows(NoteLengths note, int rows) {
    using Lengths = std::map<int, double>;
    // Built once, on the first call. Only the listed counts have a length: SaleOutNote has entries
    // for 2 to 8, 10 and 17 rows, so 9 or 12 rows find nothing.
    static const std::map<NoteLengths, Lengths> lengths = {
        {NoteLengths::SaleOutNote,
         {{2, 73}, {3, 79}, {4, 85}, {5, 92}, {6, 99}, {7, 105}, {8, 111}, {10, 124}, {17, 169}}},
        {NoteLengths::BatchNote,
         {{2, 82}, {3, 88}, {4, 94}, {5, 100}, {6, 106}, {7, 113}, {8, 119}, {10, 132}, {17, 177}}},
        {NoteLengths::ValidDateNote,
         {{2, 82}, {3, 89}, {4, 95}, {5, 102}, {6, 108}, {7, 114}, {8, 121}, {10, 134}, {17, 178}}},
        {NoteLengths::BatchRetailNote,
         {{2, 89},
          {3, 95},
          {4, 101},
          {5, 108},
          {6, 114},
          {7, 121},
          {8, 127},
          {10, 140},
          {14, 165},
          {15, 172},
          {16, 178},
          {17, 185}}},
        {NoteLengths::OtcNote,
         {{2, 80}, {3, 86}, {4, 93}, {5, 99}, {6, 106}, {7, 112}, {8, 118}, {10, 130}, {17, 176}}},
        // The invoice list's bands are those of the sales note on 241 mm
        // paper, so are its lengths: 10 rows on the design length would run
        // over the page.
        {NoteLengths::InvoiceList,
         {{2, 73}, {3, 79}, {4, 85}, {5, 92}, {6, 99}, {7, 105}, {8, 111}, {10, 124}, {17, 169}}},
    };
    // at() throws for a note missing from the map, but each of the six NoteLengths values has a
    // table here.
    const Lengths& table = lengths.at(note);
    // The match must be exact, with no interpolation between neighbours: SaleOutNote at 8 rows
    // gives 111, and at 9 rows gives nullopt.
    const auto found = table.find(rows);
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

int TypedRowsPerPage(const PrintOptions& options, int noteRows) {
    // A typed 0 or a negative count falls back to noteRows (0 with noteRows 5 gives 5). Any count
    // from 1 up is returned as typed, even one the note's table has no length for.
    const int typed = TMVars::TextToInt(options.text(QStringLiteral("eRowCount_Max")));
    return typed < 1 ? noteRows : typed;
}

} // namespace printing::outnotes
