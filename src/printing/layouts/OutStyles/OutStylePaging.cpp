/*
 * Looks up a style's page length in millimetres from a fixed table, indexed by the typed row
 * count. Styles 23 and 24 share one table.
 */
#include "printing/layouts/OutStyles/OutStylePaging.h"

#include <array>
#include <map>

namespace printing::outstyles {

std::optional<double> StyleLengthForRows(int style, int rows) {
    // The row counts the dialog offers a length for, and each style's
    // lengths at those counts.
    static constexpr std::array<int, 12> counts = {2, 3, 4, 5, 6, 7, 8, 10, 14, 15, 16, 17};
    using Lengths = std::array<double, 12>;
    static const Lengths pickup = {73, 79, 85, 92, 99, 105, 111, 124, 150, 157, 163, 169};
    static const Lengths auditor = {77, 83, 90, 96, 103, 109, 115, 127, 153, 160, 166, 172};
    static const Lengths wrapped = {89, 99, 109, 119, 129, 139, 149, 169, 208, 218, 228, 237};
    static const Lengths pieces = {79, 89, 99, 109, 119, 129, 139, 159, 198, 208, 218, 227};
    static const Lengths store = {87, 96, 106, 116, 126, 136, 146, 166, 205, 215, 225, 234};
    static const Lengths distribution = {100, 110, 120, 130, 140, 150, 160, 180, 220, 230, 240, 250};
    static const std::map<int, const Lengths*> byStyle = {
        {21, &pickup}, {22, &auditor}, {23, &wrapped},      {24, &wrapped},
        {25, &pieces}, {26, &store},   {27, &distribution},
    };
    // An unknown style returns none before the row count is checked.
    const auto lengths = byStyle.find(style);
    if (lengths == byStyle.end())
        return std::nullopt;
    // A linear search of counts: style 21 with 10 rows matches index 7 and gives 124, while 9 rows
    // matches no entry and gives none, as do 1 and 18.
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] == rows)
            return (*lengths->second)[i];
    return std::nullopt;
}

} // namespace printing::outstyles
