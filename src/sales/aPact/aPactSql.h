#pragma once

#include "core/text/Money.h"
#include "documents/BillSave.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The statements of a sales contract's save (aPact, one row per line, the
// header and the twelve clauses repeated on every row, the total on the
// first), in the dialect of the current database kind, and the one
// all-or-nothing save request they make. Every value is quoted.
namespace apact {

// A line that counts (goods id and name set), its number cells normalised by
// the checks.
struct ContractLine {
    QString goodsId;
    QString quantity;
    QString retailPrice; // the reference price
    QString agio;
    QString unitPrice;
    // "YYYY-MM-DD", or empty when no delivery date was given.
    QString deliverDate;
    QString rowRemark;
    // The stored row's serial; empty for a line added since the contract was
    // opened, or of a new contract.
    QString listNo;

    bool stored() const { return !listNo.trimmed().isEmpty(); }
};

// The twelve clause texts, in the order the rows store them.
struct ContractClauses {
    QString qualiTerm;   // Quali_Term
    QString deliverAddr; // Deliver_Addr
    QString trafficDesc; // Traffic_Desc
    QString badCacu;     // Bad_Cacu
    QString packRecy;    // Pack_Recy
    QString checkDoubt;  // Check_Doubt
    QString bakServe;    // Bak_Serve
    QString settleTerm;  // Settle_Term
    QString pactAffix;   // Pact_Affix
    QString fellDuty;    // Fell_Duty
    QString botherSolve; // Bother_Solve
    QString otherMatter; // Other_Matter
};

// A checked contract as the form holds it.
struct Contract {
    QString unitId;
    bool isNew = true;
    // The stored contract's number (a modify); a new one draws its own.
    QString number;
    QDate date; // the signing date
    QString pactName;
    QString pactAddr;      // the signing place
    QString supplierComId; // the seller
    QString clientTypeId;
    QString clientId; // the buyer
    QString bizTypeId;
    QString dutyName;      // the person in charge
    QString trafficModeId; // empty is stored as 0
    TMVars::Money trafficFee;
    ContractClauses clauses;
    QString remark;
    TMVars::Money total;
    QString operatorName;
    QString inputDate; // the entry date fixed at login, "YYYY-MM-DD"
    // SQL Server, new contract: the numbering fragment the batch starts
    // with (the unit's or the buyer's scheme, as the form decides).
    QString numberingSql;
    QList<ContractLine> lines;
};

// Firebird: one row through P_aPact, "select … into RltNo"; an empty number
// lets the procedure draw it. totalSql is the Sum_Amt argument as SQL: the
// quoted total on a new contract's first line, '0' on its others, 0 for a
// line added by a modify.
QString BuildPactProcedureSql(const Contract& contract, const ContractLine& line, const QString& number,
                              const QString& totalSql);
// SQL Server: @RowNo after the contract's highest and @List_No after the
// unit's highest, then the row under @NewNo with Deliver_Num 0.
QString BuildRowInsertSql(const Contract& contract, const ContractLine& line, const QString& total);
// A stored row rewritten from the header, the clauses and its line; the
// delivered quantity, total, number, line number and entry stamp stay.
QString BuildPactUpdateSql(const Contract& contract, const ContractLine& line);
// SQL Server: the delivery state of the contract's rows from their stored
// quantities and the outbound rows naming it.
QString BuildPactStateSql(const Contract& contract);
// The total on the row with RowNo 1; on Firebird together with the state.
QString BuildPactTotalSql(const Contract& contract);

// The whole contract as one save: stored whole or not at all, under one
// number no other workstation gets.
TDBVar::BillSaveRequest BuildPactSaveRequest(const Contract& contract);

// The current unit as its own supplier (the default seller), inserted only
// when missing, in one statement so that two workstations opening the form
// at once do not collide.
struct OwnUnitSupplier {
    QString unitId;
    QString unitName;
    QString abbreviation; // of the unit's name
    QString operatorName;
    QString inputDate; // "YYYY-MM-DD"
};
QString BuildEnsureOwnUnitSupplierSql(const OwnUnitSupplier& supplier);

} // namespace apact
