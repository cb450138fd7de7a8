#pragma once

#include "platform/rpt/Report.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Dataset;
}

// The list builder of the template designer: lays the fields a user chose
// for a new template into a report, with a caption and a data-bound text for
// each field, ruling lines, the document kind as title, the print time and
// the page number. The result is an ordinary layout the user edits further.
namespace printing {

// What the builder needs to know of one field of the rows a template prints.
struct ListField {
    QString name;         // the column its data-bound text prints
    QString displayLabel; // the caption over the column
    bool blob = false;    // pictures and other binary columns are never laid out
    rpt::Alignment alignment = rpt::Alignment::Left;
};

// The fields of the rows, in their order: numbers right-aligned, binary
// columns marked as blobs.
std::vector<ListField> ListFieldsOf(const db::Dataset& rows);

// Lays the named fields into the report, in the order given, in one of two
// styles: 'D' one block per record in the detail band (price tags), any other
// letter a ruled list with one row per record. Bands the style needs and the
// report lacks are added; bands it already has keep their heights. A new
// list keeps to plain column names: fields whose name holds a blank, "/",
// "\", "&", "%" or "-", binary fields (pictures, memos) and names that are no
// field are left out, silently; the user may add them by hand. A column passing the right
// edge of the detail band turns an upright page landscape, once; columns
// passing the landscape width stay where they are. Every unnamed band and
// item is named at the end (NameUnnamedObjects). Returns the names left out,
// in order.
QStringList BuildList(rpt::Report& report, const std::vector<ListField>& fields,
                      const QStringList& fieldNames, QChar style, const QString& kindTitle);

// The designer's call for a new template: the fields of its rows, the style
// letter and the kind title of TSMStruct.
QStringList QRSMCreateList(rpt::Report& report, const db::Dataset& rows, const QStringList& fieldNames);

// Gives every band and item without a name one: its kind's designer class
// name ("QRBand", "QRLabel", "QRDBText", "QRExpr", "QRSysData", "QRShape",
// "QRImage", "QRDBImage", "QRRichText", "QRLabel2") followed by the smallest
// number from 1 that makes a name no other band or item has (compared without
// letter case), in band order and item order.
void NameUnnamedObjects(rpt::Report& report);

} // namespace printing
