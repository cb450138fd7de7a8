#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The next number of every bill kind and generated code, as SQL text for the
// current database kind. On Firebird a select from the kind's number
// procedure; on SQL Server a fragment that computes the number into its
// variable when the save batch runs, so the number is made inside the save's
// transaction (it goes first in the batch). The texts read the formats
// TCompanyInfor holds and the current unit.
namespace TDBVar {

// The message of a counter that has run past its width.
inline const QString NumbersUsedUpText = QStringLiteral("本期单号已用完！");

// Fills TCompanyInfor, the unit's name and its member-card prefix from the
// current unit's row of cComUnit; a missing row gives every kind its default.
void ReadCompanyNumberFormats();

QString NextOutBaseNoSql(const QDate& billDate);
// Which part of a stock-in number a save batch sends: the whole fragment, or
// for a later bill of a save that writes several, the counter alone (no
// declaration, no closing select), so that @NewNo counts on over the bills
// the batch has already written. Firebird's text is the same for both.
enum class NumberFragment { Whole, Continued };

// SQL Server numbers the given unit's bill; Firebird asks for the current
// unit's. The closing select only when closingSelect is set (never for a
// Continued fragment).
QString NextInWareNoSql(const QString& unitId, bool closingSelect, const QDate& billDate,
                        NumberFragment fragment = NumberFragment::Whole);
// The stock-in bill an outbound save writes, in @NewNoI so that one batch can
// number both bills.
QString NextLinkedInWareNoSql(const QString& unitId, const QDate& billDate);
// SQL Server: a stock-in number counted into a variable the batch has
// declared already (no declaration, no closing select), for a bill the batch
// writes on the side: an outbound line's zero lot.
QString NextInWareNoIntoSql(const QString& unitId, const QDate& billDate, const QString& variable);
QString NextPactNoSql(const QDate& billDate);
// Nothing unless PactFmtClient is "Y" and a client is given; nothing either,
// after an information box, when the client has no contract prefix.
std::optional<QString> NextClientPactNoSql(const QString& clientId, const QDate& billDate);
QString NextHoldNoSql(const QDate& billDate);
QString NextPriceNoSql(const QDate& billDate);
QString NextChkNoSql(const QDate& billDate);
// Receipts take the purchase-order prefix (copied into ReceiptPre) and always
// the month form.
QString NextReceiptNoSql(const QDate& billDate);
QString NextInDentNoSql(const QDate& billDate);
QString NextFixNoSql(const QString& clientTypeName, const QDate& billDate);
QString NextFixYearNoSql(const QDate& billDate);
QString NextCareNoSql(const QDate& billDate);
QString NextClientIdSql(const QString& clientTypeId, bool closingSelect);
QString NextMemberCardNoSql(const QString& cardTypeId, const QString& clientTypeId);
QString NextSupplierIdSql(bool closingSelect);
QString NextSupplierSelfNoSql(const QString& supplyTypeId, const QString& provinceId, bool closingSelect);
// T-SQL on either kind: these ids are made by the SQL Server texts only.
QString NextMaterialIdSql(const QString& prefix);
QString NextColorIdSql();
QString NextMaterialUnitIdSql();

} // namespace TDBVar
