/*
 * Seeds one transaction of repair data beside the print bills in unit "01": two client types,
 * contact details on the unit, three repair orders, one vehicle pre-order, and the goods and
 * repair items of the orders. Every statement is first built as SQL text, and the item rows come
 * from the `items` table combined with `carFees`. The statements then run in list order on the
 * given connection, and the first failure rolls all of them back. Because the item rows name
 * orders by Fix_ID, the order rows come before them in the list.
 */
#include "printing/support/RepairSeed.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace repairseed {

namespace {

// One repair item's texts: the goods id that also becomes an aMaterial row, the goods name, the
// work content, the workman and the remark. The item's index picks its fee from `carFees` and
// whether it is given out to another workshop.
struct Item {
    const char* goods;
    const char* name;
    const char* work;
    const char* man;
    const char* remark;
};

// Six items, so the car order gets six rows. Only the first three also go on the truck order.
const Item items[] = {
    {"FW200001", "发动机大修（含缸盖研磨与气门座圈更换）", "拆检发动机，研磨缸盖，更换气门油封", "钱师傅",
     "保修三个月"},
    {"FW200002", "四轮定位", "检测调整", "孙师傅", "免费"},
    {"FW200003", "钣金喷漆", "左前门整面喷漆", "外协厂", ""},
    {"FW200004", "自动变速箱维修", "更换阀体总成", "外协厂", "周五交车"},
    {"FW200005", "更换机油机滤", "全合成机油 4L", "钱师傅", ""},
    {"FW200006", "空调系统清洗", "蒸发箱清洗、加注冷媒", "李师傅", ""},
};

// Builds one bCarFix insert for unit '01'. Only the Fix_ID, the order number, the client type and
// FollowSlave differ between orders. Fix_ID goes in unquoted as a number. The doubled single
// quotes keep the quotes in the company name inside the SQL literal. The multi-argument `arg`
// fills placeholders by their number, not their position, so `followSlave` lands in the earlier
// '%4' and `clientType` in the later '%3'.
QString orderRow(const char* fixId, const QString& number, const char* clientType, const char* followSlave) {
    return QStringLiteral(
               "insert into bCarFix(ComUnit_ID,Fix_ID,Fix_No,CarCom_Name,GetCar_Man,SendCar_Man,Send_Man,"
               "Work_Man,Tel,Mobile,Post_Addr,Car_No,Car_Type,Car_Color,Car_KM,Engine_No,VIN_No,Live_Oil,"
               "InnerFace,FollowSlave,Remark,FixYear_No,ClientType_ID,UpCar_Date,Input_Date,GoCar_Date,"
               "Return_Date,GetCar_Date,Recept_Man,Check_Man) "
               "values('01',%1,'%2','王记''老字号''茶庄运输车队',"
               "'王平','李送','张派','赵工','0571-88886666','13900001111','杭州市西湖区文一西路二百号',"
               "'浙A·D12345','东风天龙重型载货车','银灰',123456,'E2024050100','LGAX2A1234B567890','三分之一',"
               "'左前门划痕，后保险杠轻微变形','%4','客户要求当天取车，先做保养再做检测','2024-0018','%3',"
               "'2024-05-01','2024-05-01 09:30:00','2024-05-01','2024-05-08','2024-05-03','周接待','吴检验')")
        .arg(QLatin1String(fixId), number, QLatin1String(clientType), QLatin1String(followSlave));
}

} // namespace

// The statements run in list order. The client types and orders are inserted before the items that
// name them.
QString seedRepairOrders(const QSqlDatabase& connection) {
    // The pre-order statement joins the number into the literal with `+`. Its buyer name doubles
    // its quotes, as the orders' company name does.
    QStringList rows = {
        "insert into cClientType(ClientType_ID,ClientType_Name) values('DC','大车客户')",
        "insert into cClientType(ClientType_ID,ClientType_Name) values('XC','轿车客户')",
        "update cComUnit set Mobile='13800138000',Fax='0571-87654322',Web_Addr='www.dongfang.example',"
        "E_Mail='service@dongfang.example' where ComUnit_ID='01'",
        orderRow("51", carOrder, "XC", "1010000000000000000000000000000001"),
        orderRow("52", truckOrder, "DC", ""),
        orderRow("53", emptyOrder, "XC", ""),
        "insert into bCarPre(ComUnit_ID,CarPre_No,CarPre_Date,Buy_Name,PrePay_Amt,Pre_Num,UnitPrice,Car_Type,"
        "Car_Status,Plate_Name,Plate_Fee,All_Amt,Tel,IDNo,Pick_Date,Addr,Content,Statement,BuySign_Name,"
        "BuySign_Date,ComSign_Date) values('01','" +
            carPreOrder +
            "','2024-05-01','王记''老字号''茶庄',20000,1,185800,'别克GL8商务车','珍珠白','浙A',1200,"
            "187000,'13900001111','330106198001011234','2024-06-01','杭州市西湖区文一西路二百号',"
            "'赠送脚垫与贴膜','订金一经交付，非本公司原因不予退还；提车时结清余款。','王记','2024-05-01',"
            "'2024-05-01')",
    };
    // For k from 0 to 5 this adds the goods row and then the item row on order 51. For k from 0 to
    // 2 it also adds an item row on order 52. Order 53 gets no items, so it stays the empty order.
    for (int k = 0; k < 6; ++k) {
        const Item& item = items[k];
        rows << QStringLiteral(
                    "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
                    "values('%1','%2','-','2024-05-01','Y')")
                    .arg(QLatin1String(item.goods), QString::fromUtf8(item.name));
        // The chained `arg` calls each fill the lowest remaining placeholder. Fix_ID fills %1, the
        // row number fills %2, the five texts fill %3 to %7, and the fee fills %8. For example, k
        // = 1 gives row 2, goods FW200002, IsConSign 'N' and a fee of 0.
        const auto itemRow = [&](const char* fixId, int row) {
            return QStringLiteral(
                       "insert into bCarSubFix(ComUnit_ID,Fix_ID,RowNo,Material_ID,Work_Item,Fix_Man,"
                       "Remark,IsConSign,Work_Fee) values('01',%1,%2,'%3','%4','%5','%6','%7',%8)")
                .arg(QLatin1String(fixId))
                .arg(row)
                .arg(QLatin1String(item.goods), QString::fromUtf8(item.work), QString::fromUtf8(item.man),
                     QString::fromUtf8(item.remark), k == 2 || k == 3 ? "Y" : "N")
                .arg(carFees[k]);
        };
        // Row numbers run from 1 to 6 on the car order. The truck order's rows 1 to 3 reuse the
        // same items and the same `carFees` values.
        rows << itemRow("51", k + 1);
        if (k < 3)
            rows << itemRow("52", k + 1);
    }
    // The connection is const, so this copy is used to open and close the transaction. A
    // QSqlDatabase copy refers to the same connection, so the queries below run inside it.
    QSqlDatabase db = connection;
    db.transaction();
    QSqlQuery query(connection);
    for (const QString& row : rows)
        if (!query.exec(row)) {
            const QString error = row + ": " + query.lastError().text();
            db.rollback();
            return error;
        }
    // An empty string tells the caller that every statement succeeded.
    db.commit();
    return {};
}

} // namespace repairseed
