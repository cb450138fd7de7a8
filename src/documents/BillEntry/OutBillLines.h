#pragma once

#include <QString>

class OpenerFrame;

// What the bill opener and the outbound form's own loader do alike when a
// saved outbound bill comes back into the form.
namespace TDBVar {

// True when finance has taken money against the bill: its receipts' sum is
// not zero, and the bill may no longer be changed.
bool OutBillSettledByFinance(const QString& number);

// The bill's rows (V_aOutMemo of the current unit, in row order) as the
// grid's lines by the opener's table, on the shared query. False when the
// rows did not open.
bool LoadOutBillLines(OpenerFrame& f, const QString& number);
// Then per loaded line the own code, the stock (of the goods and store under
// first-in-first-out, else of its batch), the held quantity when its column
// is shown, the purchase price when the profit column is shown, and the
// loaded quantity and price that the checks compare with. The stock and held
// look-ups run once per goods, store and batch.
void FillOutBillLineValues(OpenerFrame& f);

} // namespace TDBVar
