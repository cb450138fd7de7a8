#pragma once

#include "printing/engine/Routines.h"

#include <QString>

// The prints of a repair settlement: the settlement list "样式一" and the
// three settlement sheets "样式二", "样式(社会/大车)" and "样式(政府)". Each
// reads the settlement's rows, or the outbound rows of its bill when the
// settlement has none, fills the heads and the amounts, and previews or
// prints. The call's bill number is the settlement's number.
namespace printing {

// TQROut_F.QuickRepBan.
void PrintSettlementList(const PrintCall& call);
// TQRCarFix_F.QuickRepJS.
void PrintSettlementSheet(const PrintCall& call);
// TQRCarFix2_F.QuickRepJSBig.
void PrintSettlementSheetTruck(const PrintCall& call);
// TQRCarFix2_F.QuickRepJSGov.
void PrintSettlementSheetGov(const PrintCall& call);

// Adds the four under their dispatch names.
void RegisterSettlePrints();

namespace settleprints {

// A date column as a header prints it: a date with no time of day as the
// date alone, any other text as it came.
QString DateAsRead(const QString& text);
// The day ("yyyy-MM-dd") and the time of day ("HH:mm") of a date column's
// text; empty when the text is no date.
QString DayOf(const QString& text);
QString TimeOfDay(const QString& text);

} // namespace settleprints

} // namespace printing
