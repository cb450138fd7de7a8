#pragma once

#include <QColor>
#include <QString>

namespace grid {

// The marks the query windows keep in a column's tag.
inline constexpr int TagLocked = 6;
inline constexpr int TagUnlocked = 7;
inline constexpr int TagUserHidden = 8;
// A column whose minimum width is this was hidden by the program (a switch,
// the product kind or a price right) and must never be shown to the user.
inline constexpr int SystemHiddenMinWidth = 16;

// Average: the mean over the rows, 0 without rows (footers only).
enum class SummaryKind { None, Count, Sum, Average };

// One column of a DataGrid, bound to a field of its dataset. The grid keeps
// its columns in display order.
struct DataGridColumn {
    QString name;      // component name; identifies the column in layout files
    QString fieldName; // the dataset field shown
    QString caption;
    int width = 80;
    bool visible = true;
    int tag = 0;
    int minWidth = 0;
    QColor color;         // cell background; invalid: the grid's own
    bool centred = false; // cells centred rather than aligned by their type
    int band = 0;         // index into the grid's bands, when it has any
    // A column widens to the texts of the rows it shows (never narrows) until
    // the user or a saved layout gives it a width.
    bool fitsRows = false;
    // A timestamp at midnight shows as its day alone (dates read from SQL
    // Server carry a time); a column of entry times shows the time always.
    bool showsTime = false;
    SummaryKind footerKind = SummaryKind::None;
    QString footerFormat; // text::formatFloat pattern of a footer sum or count; empty: shortest form

    bool systemHidden() const { return minWidth == SystemHiddenMinWidth; }
};

// A caption row above a run of columns.
struct DataGridBand {
    QString caption;
    bool visible = true;
};

// A value every group row shows for its rows.
struct GroupSummaryItem {
    QString fieldName;
    SummaryKind kind = SummaryKind::Sum;
    QString format; // as footerFormat
};

} // namespace grid
