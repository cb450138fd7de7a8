#pragma once

#include "partners/BatchPartners/BatchPartnersSql.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The engine of the batch entry of suppliers.
namespace partners {

namespace SupplierCol {
enum : int {
    Id = 1,
    Name = 2,
    SupplyTypeId = 3,
    SupplyType = 4,
    ProvinceId = 5,
    Province = 6,
    SelfId = 7,
    PayEndDays = 8,
    LinkMan = 9,
    Tel = 10,
    Mobile = 11,
    Addr = 12,
    PostNo = 13,
    EMail = 14,
    Fax = 15,
    ChairMan = 16,
    Bank = 17,
    BankAccNo = 18,
    FaxNo = 19,
    WebAddr = 20,
    RegAmt = 21,
    LicenseNo = 22,
    DealItem = 23,
    StartCo = 24,
    Seller = 25,
    PermitNo = 26,
    GspNo = 27,
    GspEnd = 28,
    PermitEnd = 29,
    LicenseEnd = 30,
    ImPowerMan = 31,
    ImPowerDate = 32,
    Remark = 33,
    Count = 34
};
}

// The titles of columns 1..33 as shown.
QStringList SupplierBatTitles();
// Hidden code columns, the supply type and province unless UseSupplyType,
// the GSP/GMP columns unless a drug kind; from TSysPara.
QVector<bool> SupplierBatShownColumns();
// The date columns in the order the save checks them.
const QVector<int>& SupplierBatDateColumns();
const QVector<CodePair>& SupplierBatCodePairs();

// The checks of one named row in their order: the capital, the numbers
// normalised and the dates ("0" the empty date) completed in the row, the
// supply type and province while shown, the lengths.
std::optional<CellRefusal> CheckSupplierBatRow(QStringList& row, const QVector<bool>& shown);
// The checks before saving, each stop told with its box: row 1, then every
// named row.
std::optional<BatchStop> CheckSupplierBatRows(BatchCells& cells);

struct SupplierBatContext {
    QString unitId;
    QString inputDate; // the login date text
    QString inputMan;  // the operator's name
};

QString BuildSupplierBatInsertSql(const QStringList& row, const SupplierBatContext& context);
QString BuildSupplierKeyCountSql(const QString& unitId, const QString& supplierId);

// The numbers of one save: supplier ids, and own numbers per supply type and
// province, each counted on.
class SupplierNumbers {
  public:
    SupplierNumbers();
    RunningNumber& ids() { return ids_; }
    RunningNumber& selfNumbers(const QString& supplyTypeId, const QString& provinceId);

  private:
    RunningNumber ids_;
    QHash<QString, RunningNumber> selfNumbers_;
};

// Saves one named row as a new supplier in its own transaction with the next
// id and own number, which go into the row; an id another workstation took
// meanwhile is replaced by fresh numbers and the row tried once more. False
// when it failed (told with the database's message).
bool SaveSupplierBatRow(QStringList& row, const SupplierBatContext& context, SupplierNumbers& numbers);

// Saves every named row as a new supplier, each in its own transaction: the
// ids counted on from the numbering statement, the own numbers per supply
// type and province likewise; a row whose id another workstation took
// meanwhile is renumbered and tried once more. Stops at the first row that
// fails.
BatchSaveResult SaveSupplierBatRows(BatchCells& cells, const SupplierBatContext& context,
                                    const BatchProgress& progress = {});

} // namespace partners
