/*
 * Fills the till benchmark's database and builds the input for saving one sale. fill chains its
 * steps with &&, so the first failing step stops the rest: goods and stock, the unit's bill-number
 * format, a retail client type, the card client K1 holding cardHeld, the lots, then the earlier
 * bills. saleInput fills the bill, its header and its stock keys from the same lines, so the
 * totals in the header agree with the lines.
 */
#include "TillFill.h"

#include "ViewBench.h"

namespace tillbench {

namespace {

// Bill b is numbered in the unit's format "XS;YYMM00001", 5,000 a month
// from January 2023, so a sale's month already holds 5,000 numbers.
QString billsSql() {
    // Row i belongs to bill b = i / rowsPerBill, dated b / 5000 months after January 2023. For
    // example, i = 10001 gives b = 5000, the date 2023-02-01, the number XS230200001, RowNo 2,
    // goods M1 and client C0.
    return QString("execute block as declare i integer = 0; declare b integer; declare d date; begin "
                   "while (i < %1) do begin b = i / %2; d = dateadd(b / 5000 month to date '2023-01-01'); "
                   "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                   "PerOut_Date,Out_UnitPrice,Retail_Price,Unit_Price,OStorePos_ID,Client_ID2,oBillType_ID,"
                   "CurState,Audit_State) values('01', :i, 'XS' || lpad(mod(extract(year from :d), 100), 2, "
                   "'0') || lpad(extract(month from :d), 2, '0') || lpad(mod(:b, 5000) + 1, 5, '0'), "
                   "1 + mod(:i, %2), 'M' || mod(:i, %3), 1, :d, 11, 12.5, 7, 1, 'C' || mod(:b, 5000), 1, "
                   "'L', 'D'); i = i + 1; end end")
        .arg(bills * rowsPerBill)
        .arg(rowsPerBill)
        .arg(goods);
}

// A line as the checks leave it on the form's grid.
outmemo::CheckLine lineOf(const QString& item, double quantity) {
    // One price text serves as the reference, retail and unit price, and the amount is price times
    // quantity; a quantity of 3 gives "37.5".
    const QString shownPrice = QString::number(price);
    outmemo::CheckLine line;
    line.iID = item;
    // The name is the item code without its first letter, so "M12" gives "商品12".
    line.iName = "商品" + item.mid(1);
    line.iUnit = QStringLiteral("盒");
    line.iSaveNum = QString::number(quantity);
    line.iNum = line.iSaveNum;
    line.iRefPrice = shownPrice;
    line.iRetail_Price = shownPrice;
    line.iOut_Agio = QStringLiteral("1");
    line.iOut_UnitPrice = shownPrice;
    line.iAmt = QString::number(price * quantity);
    line.iStorePos_ID = QStringLiteral("1");
    line.iStorePos_Name = QStringLiteral("库1");
    return line;
}

} // namespace

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update cComUnit set OutBase_Fmt = 'XS;YYMM00001' where ComUnit_ID = '01'") &&
           viewbench::run(connection, "update or insert into cClientType(ClientType_ID,ClientType_Name) "
                                      "values('01','零售') matching(ClientType_ID)") &&
           viewbench::run(connection,
                          "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,"
                          "Card_Status,CardRemain_Amt) values('01','K1','张三','01','K1','Y'," +
                              QString::number(cardHeld, 'f', 0) + ")") &&
           viewbench::fillStockEntries(connection, goods * lotsPerGoods, goods, 0) &&
           viewbench::run(connection, billsSql());
}

QString filledText() {
    return QString("%1 lots of %2 goods, %3 bills").arg(goods * lotsPerGoods).arg(goods).arg(bills);
}

outmemo::OutMemoSaveInput saleInput(const QStringList& items, double quantity, const QString& clientId,
                                    const QString& clientName, const QString& amtModeId) {
    using namespace outmemo;
    // The amount covers every line: 10 items of 3 at 12.5 make 375. It is used for both the amount
    // due and the amount paid, so the sale is paid in full.
    const QString amount = QString::number(price * quantity * double(items.size()));
    OutMemoSaveInput input;
    SaveLinesBill& bill = input.bill;
    bill.unitId = unit;
    bill.auditLetter = 'D';
    bill.outDate = saleDate;
    bill.clientTypeId = QStringLiteral("01");
    bill.clientId = clientId;
    bill.outName = clientName;
    bill.operatorName = QStringLiteral("店长");
    bill.serverDate = saleDate;
    bill.hour = QStringLiteral("10");
    for (const QString& item : items)
        bill.lines << lineOf(item, quantity);
    bill.amtModeId = amtModeId;
    bill.realAmt = amount;

    // The header copies the bill's client, mode, handler and operator, so both describe the same
    // sale.
    OutHeadValues& head = input.head;
    head.unit = unit;
    head.clientId = bill.clientId;
    head.billDate = saleDate;
    head.amtModeId = bill.amtModeId;
    head.billTypeId = QStringLiteral("1");
    head.auditLetter = 'D';
    head.shouldAmt = amount;
    head.realAmt = amount;
    head.handler = bill.outName;
    head.operatorName = bill.operatorName;
    head.serverDate = saleDate;
    // The save time agrees with the bill's hour "10".
    head.saveTime = saleDate + " 10:00:00";

    // The stock keys are taken from the finished lines, so they must be built after every line has
    // been added.
    StockLookups lookups;
    input.check.stock = SaveStockKeys(bill.lines, 'A', lookups);
    return input;
}

} // namespace tillbench
