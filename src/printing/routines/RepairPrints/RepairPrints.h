#pragma once

#include "printing/engine/Routines.h"

#include <QString>

namespace db {
class Dataset;
}
namespace rpt {
class Report;
struct Label;
} // namespace rpt

// The prints of a repair order of the car-repair workshop, chosen by the
// position of the style in the print dialog: the repair order itself, the
// repair commission the customer signs, the vehicle repair commission (the
// truck commission for a truck client) and the outside work order. Each takes
// the repair form's base selection and the order number and needs the right
// to print repair orders.
namespace printing {

// TQRCarFix_F.QuickRepFix: the order with its reported items in one box.
void PrintRepairOrder(const PrintCall& call);
// TQRCarFix_F.QuickRepWTS: the items with their work fees.
void PrintRepairCommission(const PrintCall& call);
// TQRCarFix1_F.QuickRepWTS_D for a client whose type names a truck ("大车"),
// else TQRCarFix1_F.QuickRepWTS_X with the car's identity and accessory checks.
void PrintVehicleRepairCommission(const PrintCall& call);
// TQRCarFix1_F.QuickRepSGD: the items given out to another workshop.
void PrintOutsideWorkOrder(const PrintCall& call);

// Adds the four under their dispatch names.
void RegisterRepairPrints();

namespace repairprints {

// The accessory check cells lCheckBox1 to lCheckBox34 of the layout, each by
// MarkAttachmentCheck.
void MarkAttachmentChecks(rpt::Report& report, const QString& followSlave);
// "O" when the k-th character of the order's accessory text is '1', k being
// the number at the end of the cell's name ("lCheckBox7" is 7); "X" for any
// other character and for an accessory past the end of a short text.
void MarkAttachmentCheck(rpt::Label& label, const QString& followSlave);

// The arrival time: the arrival date and the entry's hour and minute,
// "2024-05-01 09:30".
QString ArrivalTime(const db::Dataset& order);

} // namespace repairprints

} // namespace printing
