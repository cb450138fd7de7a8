#pragma once

#include "schema/model/Model.h"

#include <QString>
#include <QStringList>

// The views and stored procedures that the last steps of the upgrade chain
// drop and create again. The subsystems that own them register them at
// start-up, in the order they must be created; the steps run whatever is
// registered.
namespace schema {

// Which products get an object: every product, the clinic group (the drug
// products) or the repair group (the repair product).
enum class ProductGroup { All, Clinic, Repair };
bool inGroup(ProductGroup group, const QString& productCode);

enum class ViewStep { FbStock, FbExtra, FbMain, SqlServer };

struct ChainView {
    QString name;
    ViewStep step;
    ProductGroup products = ProductGroup::All;
    QStringList columns; // Firebird names them before the select
    QString select;
};

enum class ProcedureStep { SqlServer, FbProcedures, FbAuditor, FbOutMemoSupport, FbOutMemo };

// A procedure that calls the one being replaced: Firebird refuses to drop a
// procedure while another calls it, so the caller goes first, for the
// products listed (empty: every product).
struct Dependent {
    QString name;
    QStringList productCodes = {};
};

struct ChainProcedure {
    QString name;
    ProcedureStep step;
    ProductGroup products = ProductGroup::All;
    QList<Dependent> dropFirst = {};
    // Firebird: a script with SET TERM; SQL Server: the CREATE PROCEDURE batch
    // (both from the procedure's file, schema/render/ProcedureText.h).
    QString script;
};

// A view or procedure registered again for the same step replaces the
// earlier entry.
void registerView(const ChainView& view);
void registerProcedure(const ChainProcedure& procedure);
// The order in which SQL Server's drop batches name the procedures, which is
// not their creation order; a procedure not listed comes after the listed
// ones of its group, in creation order.
void registerSqlServerDropOrder(const QStringList& names);
const QStringList& sqlServerDropOrder();
const QList<ChainView>& registeredViews();
const QList<ChainProcedure>& registeredProcedures();
// Tests start from an empty registry.
void clearChainRegistry();

} // namespace schema
