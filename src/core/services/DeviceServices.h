#pragma once

#include <QString>
#include <QStringList>

// The point-of-sale devices as the parameter form and the cashier desk use
// them. The sales part binds them (bindings()); until then a user's request
// is answered with one information box and a neutral result.
namespace TZwVar {

// Writes every receipt style into PosStylePreviewPath(), with the arguments
// in this order: no sale number, no client name, tail lines 4, 3, 2 and 1,
// title lines 2 and 1, print payment modes, no cashier, print client phone,
// no member points (switches as "Y"/"N"). The file is complete on return.
void WritePosStylePreview(const QStringList& arguments);
// "posstyleview.txt" in the workstation folder.
QString PosStylePreviewPath();

// Opens the cash drawer with the settings held in the parameter record.
void OpenCashBox();

// Shows the amount on the customer display; 1 when done or not needed, 0 on
// failure.
int ShowOnClientScreen(const QString& command, const QString& amount);

} // namespace TZwVar
