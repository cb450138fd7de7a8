#pragma once

#include <QString>

// The quick-adds' statements. Id and card expressions are pasted as given:
// a variable of the SQL Server batch, or a value already quoted.
namespace codes {

// What a repair order adds to a new client.
struct RepairClientDetails {
    QString telephone;
    QString carType;
    QString carNumber;
    QString postalAddress;
    QString salesman; // C_Seller, the order's receptionist
};

// The row written for a new client; repair is null for an ordinary client.
struct NewClientRow {
    QString unitId;
    QString idExpression;
    QString clientType;
    QString name;
    QString abbreviation;
    QString inputDate;
    QString operatorName;
    QString cardExpression;
    const RepairClientDetails* repair = nullptr;
};

QString BuildClientLookupSql(const QString& clientType, const QString& name, const QString& unitId);
// Id and car number of the name's clients, the one with this car first,
// then one without a car.
QString BuildRepairClientLookupSql(const QString& clientType, const QString& name, const QString& unitId,
                                   const QString& carNumber);
QString BuildClientInsertSql(const NewClientRow& row);
QString BuildClientCarUpdateSql(const QString& carNumber, const QString& clientType, const QString& clientId,
                                const QString& unitId);

QString BuildSupplierLookupSql(const QString& name, const QString& unitId);
QString BuildSupplierInsertSql(const QString& unitId, const QString& idExpression, const QString& name,
                               const QString& abbreviation, const QString& operatorName,
                               const QString& inputDate);

QString BuildServiceItemLookupSql(const QString& name);
// SQL Server: the goods numbering, the insert and the closing select.
QString BuildServiceItemBatchSql(const QString& name, const QString& abbreviation);
// Firebird: the procedure makes the row and returns its id.
QString BuildServiceItemProcedureSql(const QString& name, const QString& abbreviation);

// A goods typed by name on a bill, as its statements take it: the unit and
// colour already made sure of, the price as typed.
struct TypedGoods {
    QString name;
    QString pattern; // the model
    QString maker;   // maker or origin
    QString unitId;
    QString colorId;
    QString price;
    QString abbreviation;
};
// The catalogue price the price typed on a line stands for: a stock-in's is
// the cost, a sale's the retail price.
enum class TypedGoodsPrice { Cost, Retail };

QString BuildGoodsNameSql(const QString& goodsId);
// The goods of that name, model and maker; one typed without a
// model matches an empty, "0" or null one.
QString BuildTypedGoodsLookupSql(const TypedGoods& goods);
// The found goods taking the line's unit, model, maker, colour and
// price.
QString BuildTypedGoodsUpdateSql(const TypedGoods& goods, const QString& goodsId, TypedGoodsPrice price);
// A new goods in the quick class "50" / "01". SQL Server: the goods
// numbering, the insert and the closing select; Firebird: the procedure,
// which makes the id and stores no price.
QString BuildTypedGoodsInsertSql(const TypedGoods& goods, TypedGoodsPrice price);

QString BuildColorLookupSql(const QString& name);
QString BuildColorBatchSql(const QString& name);
QString BuildColorProcedureSql(const QString& name);
QString BuildGoodsUnitLookupSql(const QString& name);
QString BuildGoodsUnitBatchSql(const QString& name);
QString BuildGoodsUnitProcedureSql(const QString& name);

// The top class and its small class "01", each a count and an insert.
struct GoodsClassRows {
    QString bigCountSql;
    QString bigInsertSql;
    QString tinyCountSql;
    QString tinyInsertSql;
};
GoodsClassRows ServiceGoodsClassRows();
GoodsClassRows QuickGoodsClassRows();

} // namespace codes
