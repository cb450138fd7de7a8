#pragma once

#include "partners/BatchPartners/BatchPartnersSql.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The engine of the batch entry of clients.
namespace partners {

namespace ClientCol {
enum : int {
    Id = 1,
    Name = 2,
    Property = 3,
    Card = 4,
    Addr = 5,
    PostNo = 6,
    Tel = 7,
    Mobile = 8,
    Fax = 9,
    EMail = 10,
    IdCard = 11,
    Sex = 12,
    BirthDay = 13,
    EnrollBeg = 14,
    EnrollEnd = 15,
    StartCo = 16,
    ProvinceId = 17,
    Province = 18,
    CityId = 19,
    City = 20,
    EnrollmentId = 21,
    Enrollment = 22,
    EduDegreeId = 23,
    EduDegree = 24,
    MetierId = 25,
    Metier = 26,
    FamilyStructId = 27,
    FamilyStruct = 28,
    FamilyIncomeId = 29,
    FamilyIncome = 30,
    CardTypeId = 31,
    CardType = 32,
    BalanceModeId = 33,
    BalanceMode = 34,
    Seller = 35,
    Bank = 36,
    BankAccNo = 37,
    TickLevel = 38,
    LicenseNo = 39,
    Agio = 40,
    LinkMan = 41,
    WebAddr = 42,
    AimAddr = 43,
    ReceiveMan = 44,
    PactPrefix = 45,
    Remark = 46,
    CarType = 47,
    CarNo = 48,
    CertifiTypeId = 49,
    CertifiType = 50,
    GspEnd = 51,
    PermitNo = 52,
    PermitEnd = 53,
    LicenseEnd = 54,
    GspNo = 55,
    BirthCal = 56,
    CnBirth = 57,
    ClientCom = 58,
    ClientDuty = 59,
    IllHis = 60,
    LawMan = 61,
    BizRange = 62,
    Count = 63
};
}

// The titles of columns 1..62 as shown (column 35 takes the salesman word).
QStringList ClientBatTitles(const QString& sellerTitle);
// Hidden code columns and the columns the switches and the product kind
// turn off, from TSysPara.
QVector<bool> ClientBatShownColumns();
// The date columns in the order the save checks them.
const QVector<int>& ClientBatDateColumns();
const QVector<CodePair>& ClientBatCodePairs();

// The checks of one named row in their order: the discount, the numbers
// normalised and the dates completed in the row, the ID card, the lengths.
std::optional<CellRefusal> CheckClientBatRow(QStringList& row, const QVector<bool>& shown,
                                             const QString& sellerTitle);
inline const QString CardTakenText = QStringLiteral("此会员卡号已存在，请输入其它卡号！");
// The first named row whose shown member card an earlier row carries or a
// client of the unit holds: two members would share one card.
std::optional<int> FindSharedCardRow(const BatchCells& cells, const QString& unitId);
// The checks before saving, each stop told with its box and nothing written:
// row 1, every named row, then the member cards.
std::optional<BatchStop> CheckClientBatRows(BatchCells& cells, const QString& sellerTitle,
                                            const QString& unitId);

struct ClientBatContext {
    QString unitId;
    QString clientTypeId;
    QString inputDate; // the login date text
    QString inputMan;  // the operator's name
};

QString BuildClientBatInsertSql(const QStringList& row, const ClientBatContext& context);
QString BuildClientKeyCountSql(const QString& unitId, const QString& clientId);

RunningNumber ClientIdNumbers(const QString& clientTypeId);
// Saves one named row as a new client in its own transaction with the next
// id, which goes into the row; an id another workstation took meanwhile is
// replaced by a fresh one and the row tried once more. False when it failed
// (told with the database's message).
bool SaveClientBatRow(QStringList& row, const ClientBatContext& context, RunningNumber& ids);
// Saves every named row as a new client, each in its own transaction, the ids
// counted on from the numbering statement; a row whose id another
// workstation took meanwhile is renumbered and tried once more. Stops at the
// first row that fails.
BatchSaveResult SaveClientBatRows(BatchCells& cells, const ClientBatContext& context,
                                  const BatchProgress& progress = {});

} // namespace partners
