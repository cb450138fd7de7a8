#include "PrintBills.h"

#include "ViewBench.h"
#include "core/records/TrSetup.h"

#include <QFile>

namespace printbench {

bool fillOutboundBills(QSqlDatabase& connection, int bills) {
    return viewbench::fillUnitsStoresAndGoods(connection, 10) &&
           viewbench::run(connection,
                          "update cComUnit set Report_Head='本店', Tel='0571-1', Title_Out='本店出库单', "
                          "RowCount_Out=14, Other_AccNo='开户行' where ComUnit_ID='01'") &&
           viewbench::run(connection,
                          QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                  "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                  "oBillType_ID) values('01', :i + 1, 'XS' || lpad(:i, 9, '0'), 1, "
                                  "'M' || mod(:i, 10), 1); i = i + 1; end end")
                              .arg(bills));
}

bool writeWorkstationFile(const QString& name, const QString& text) {
    QFile file(TrSetup.ProgramFolder + name);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace printbench
