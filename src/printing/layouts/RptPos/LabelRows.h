#pragma once

#include "printing/layouts/FontRules.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace rpt {
class DataSource;
class Report;
} // namespace rpt

// The rows of a price-label sheet: each detail band holds two or three
// label slots side by side, filled in order from the goods rows. A slot for
// which no goods are left prints nothing at all: its texts are emptied and
// its title and frames parked off the page, so a half-used last row never
// shows a neighbour's price or repeats an earlier label.
namespace printing::layouts {

// The items of one slot by what they show.
struct LabelSlot {
    QString title;
    QString name;
    QString number;
    QString unit;
    QString origin;
    QString barcode;
    QString price;
    QString memberPrice; // empty on sheets without one
    // Fixed texts that print on a filled slot only ("品名:", "等级:合格", the
    // price captions, the checker line).
    QStringList captions;
    QStringList frames;
};

struct LabelSheet {
    std::vector<LabelSlot> labelSlots;
};

// The fixed captions of every slot as the filler left them: a filled slot
// shows them, a blank one does not.
struct LabelDesign {
    QHash<QString, QString> captions;
};
LabelDesign labelDesign(rpt::Report& report, const LabelSheet& sheet);
// Every slot's captions as the design has them, for the next run.
void restoreLabelDesign(rpt::Report& report, const LabelDesign& design);

// Fills the slots of one row from the current goods row on, moving past each
// row taken, and empties the texts of the slots left over. Returns how many
// slots got goods.
int fillLabelRow(rpt::Report& report, const LabelDesign& design, const LabelSheet& sheet,
                 rpt::DataSource& goods, bool showGenName);

// Parks the title and frames of a blank slot off the page for its row. The
// engine lays out a row's items after every row has been fed, so the slot's
// unit line, laid out before them and empty only in a blank slot, decides
// for its own row; a filled slot puts them back where the layout has them.
void parkBlankSlots(rpt::Report& report, const LabelSheet& sheet);

// The sheets' slots as the layouts name them.
const LabelSheet& threeLabelSheet();
const LabelSheet& twoLabelSheet();

// The goods name prints smaller the more GBK bytes it has, on each sheet by
// its own steps.
FontRule threeLabelNameRule();
FontRule twoLabelNameRule();

} // namespace printing::layouts
