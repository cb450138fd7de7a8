// Times the stock-in query windows and the spreadsheet import on an embedded
// database of 1,000,000 stock lots: 100,000 bills of 10 lines, alternately of
// units "01" and "02", each unit's bills spread over 2024 (about 4,100 bills
// and 41,000 lines a month), 10,000 goods with an own number each. Each
// figure against the bare statements in the same run, the two taking turns
// (best of three each):
//  - the bill query (TQryBillIn_F, ordinary stock-in bills), one month of
//    unit "01", until both grids have painted: the list and the lines of the
//    bill it stands on, fetched bare;
//  - its lines after a key press in the bill list: the one-bill select;
//  - the line query (TQryAuditor_F), one month: its statement fetched bare;
//  - the stock-in form's import of a workbook of 3,000 own numbers: the same
//    3,000 own-number look-ups sent bare;
// then the data repair the bill query runs at every creation, over the
// 1,000,000 lots, and the plans of all these statements. The windows are
// made by class name, as the openers make them.

#include "ViewBench.h"
#include "WindowSearch.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/XlsxWriter.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/InMemo/InMemo.h"
#include "purchasing/InMemo/InMemoImport.h"
#include "purchasing/QryBillIn/QryBillIn.h"
#include "purchasing/QryBillIn/QryBillInSql.h"
#include "purchasing/Register.h"
#include "shell/Menu/MainMenu.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

constexpr int bills = 100000;
constexpr int linesPerBill = 10;
constexpr int goods = 10000;
constexpr int importRows = inmemo::ImportRowLimit;
const QString unit = QStringLiteral("01");
const QDate monthBegin(2024, 3, 1);
const QDate monthEnd(2024, 3, 31);

// Bill b is of unit 0(1 + b mod 2), dated (b / 2) mod 365 days after
// 2024-01-01, from supplier S(b mod 50) into store 1 + b mod 5; every 25th
// bill is a purchase return. Ten bills of unit "02" carry the date the
// creation's repair looks for (1900-01-01). Goods M<k> has own number Z<k>.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update aMaterial set SelfDef_No = 'Z' || substring(Material_ID from 2)") &&
           viewbench::run(
               connection,
               "execute block as declare u integer = 1; declare s integer; begin "
               "while (u <= 2) do begin s = 0; while (s < 50) do begin "
               "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) "
               "values('0' || :u, 'S' || :s, '供应商' || :s); s = s + 1; end u = u + 1; end end") &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; declare b integer; declare r integer; "
                       "declare d timestamp; declare q integer; begin "
                       "while (i < %1) do begin b = :i / %2; r = mod(:i, %2); "
                       "d = dateadd(mod(:b / 2, 365) day to timestamp '2024-01-01'); "
                       "q = iif(mod(:b, 25) = 24, -1, 2); "
                       "insert into aAuditor(ComUnit_ID,List_No,InWare_No,aOrder_ID,In_Date,Material_ID,"
                       "Invoice_No,Unit_Price,In_Num,Out_Num,Back_Num,Tax_Rate,UnitPrice_Tax,Supplier_Com,"
                       "In_Name,StorePos_ID,Should_Amt,Real_Amt,Batch_No,Valid_Date,Input_Man,Input_Date,"
                       "Input_Time,AmtMode_ID,iBillType_ID,Audit_State,Face_Quali,Chk_Conclu) values("
                       "'0' || (1 + mod(:b, 2)), :i, 'RK' || (1000000 + :b), :r + 1, "
                       "iif(mod(:b, 10000) = 9999, timestamp '1900-01-01', :d), 'M' || mod(:i * 7, %3), "
                       "'FP' || :b, 7, :q, iif(mod(:r, 3) = 0, 1, 0), 0, 0, 7, 'S' || mod(:b, 50), '张三', "
                       "1 + mod(:b, 5), 7 * :q * %2, 0, 'B' || mod(:b, 100), '20261231', 'op', :d, 10, 1, "
                       "iif(:q < 0, 2, 1), 'V', '合格', '合格'); "
                       "i = i + 1; end end")
                   .arg(bills * linesPerBill)
                   .arg(linesPerBill)
                   .arg(goods));
}

// The own numbers of the import: every third goods item from the start.
QString ownNumber(int row) {
    return "Z" + QString::number(row * 3 % goods);
}

// A workbook as the template export lays it out: titles, then own number,
// quantity and price per row.
QString writeWorkbook(const QString& folder) {
    const QString path = folder + "/import.xlsx";
    office::XlsxWriter writer(path);
    writer.writeText(1, 1, "商品自设编号");
    writer.writeText(1, 2, "入库数量");
    writer.writeText(1, 3, "入库单价");
    for (int row = 0; row < importRows; ++row) {
        writer.writeText(row + 2, 1, ownNumber(row));
        writer.write(row + 2, 2, QString::number(1 + row % 9));
        writer.write(row + 2, 3, "8.5");
    }
    return writer.save() ? path : QString();
}

// The first row of each look-up read, as the import reads it.
void bareLookUps(QSqlDatabase& connection) {
    for (int row = 0; row < importRows; ++row) {
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        query.exec(inmemo::BuildOwnNumberGoodsSql(ownNumber(row)));
        if (query.next()) {
            for (int column = 0; column < query.record().count(); ++column)
                query.value(column);
        }
    }
}

// Chooses the workbook and answers Yes; any other box is printed: none is
// expected.
class Ports final : public ui::MessagePort, public ui::FileDialogPort {
  public:
    QString workbook;
    int messageBox(ui::BoxKind kind, const QString&, const QString& text) override {
        if (kind != ui::BoxKind::YesNo)
            std::fprintf(stderr, "box: %s\n", qPrintable(text));
        return ui::AnswerYes;
    }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
    QString saveFileName(const ui::SaveFileRequest&) override { return {}; }
    QString openFileName(const ui::OpenFileRequest&) override { return workbook; }
    QString existingFolder(const QString&) override { return {}; }
};

QString oneBillSql(const TQryBillIn_F& form) {
    return purchasing::BuildBillInLinesSql(form.LineBaseSql, form.billText("InWare_No"), unit);
}

// The statements timed, for their plans.
QStringList statements;

bool billQuery() {
    std::unique_ptr<TQryBillIn_F> window = viewbench::madeWindow<TQryBillIn_F>("TQryBillIn_F");
    if (!window)
        return false;
    TQryBillIn_F& form = *window;
    int rows = 0;
    int bareRows = 0;
    const auto [shown, bare] = viewbench::bestOfThreeInTurns(
        [&] {
            viewbench::searchDates(form, monthBegin, monthEnd);
            rows = form.dxDBGrid1->rowCount() + form.dxDBGrid2->rowCount();
        },
        [&] { bareRows = viewbench::readAll(form.QSearch.sql()) + viewbench::readAll(oneBillSql(form)); });
    viewbench::printAgainstBare("bill query, one month", shown, rows, bare, bareRows, 1.5);
    statements << form.QSearch.sql() << form.QV_aAuditorMemo.sql();
    // Up through the list, one bill a press; the bare side reads the lines of
    // the bill the press went to.
    const auto [keyed, bareKeyed] = viewbench::bestOfThreeInTurns(
        [&] {
            QTest::keyClick(form.dxDBGrid1, Qt::Key_Up);
            form.dxDBGrid2->repaint();
            rows = form.dxDBGrid2->rowCount();
        },
        [&] { bareRows = viewbench::readAll(oneBillSql(form)); });
    viewbench::printAgainstBare("its lines after a key press", keyed, rows, bareKeyed, bareRows, 2);
    return true;
}

bool lineQuery() {
    std::unique_ptr<QueryWindow> window = viewbench::madeWindow<QueryWindow>("TQryAuditor_F");
    if (!window)
        return false;
    QueryWindow& form = *window;
    int rows = 0;
    int bareRows = 0;
    const auto [shown, bare] = viewbench::bestOfThreeInTurns(
        [&] {
            viewbench::searchDates(form, monthBegin, monthEnd);
            rows = form.dxDBGrid1->rowCount();
        },
        [&] { bareRows = viewbench::readAll(form.QSearch.sql()); });
    viewbench::printAgainstBare("line query, one month", shown, rows, bare, bareRows, 1.5);
    statements << form.QSearch.sql();
    return true;
}

bool import(QSqlDatabase& connection, Ports& ports, const QString& folder) {
    ports.workbook = writeWorkbook(folder);
    if (ports.workbook.isEmpty()) {
        std::fprintf(stderr, "the workbook was not written\n");
        return false;
    }
    std::unique_ptr<TInMemo_F> form = viewbench::madeWindow<TInMemo_F>("InMemoNew_F");
    if (!form)
        return false;
    form->btnAdd->click();
    int rows = 0;
    const auto [imported, bare] = viewbench::bestOfThreeInTurns(
        [&] {
            form->NExcelInClick();
            rows = form->StringGrid1->rowCount() - 1;
        },
        [&] { bareLookUps(connection); });
    viewbench::printAgainstBare("import of 3,000 rows", imported, rows, bare, importRows, 1.5);
    statements << inmemo::BuildOwnNumberGoodsSql(ownNumber(1));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 stock lots (%2 bills of %3 lines, two units), %4 goods")
                               .arg(bills * linesPerBill)
                               .arg(bills)
                               .arg(linesPerBill)
                               .arg(goods),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    registerPurchasing();
    Ports ports;
    ui::setMessages(&ports);
    ui::setFileDialogs(&ports);
    TsOperator.Operator_Name = "ADMIN";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = true;
    TDBVar::openKinds().InKind = QLatin1Char('N');

    // Before any window: the bill query's creation runs the repair too.
    const QString repairSql = purchasing::BillInDateRepairSql();
    const viewbench::Reads before = viewbench::reads(connection);
    const double repair = viewbench::timedMs([&] { TMVars::ExecSQL(repairSql); });
    const viewbench::Reads after = viewbench::reads(connection);
    const double repairAgain = viewbench::timedMs([&] { TMVars::ExecSQL(repairSql); });
    std::printf("the creation's data repair over %d lots: %.2f ms mending 100 rows (%lld indexed, %lld "
                "sequential reads), %.2f ms with none left\n",
                bills * linesPerBill, repair, after.indexed - before.indexed,
                after.sequential - before.sequential, repairAgain);
    statements << repairSql;

    QTemporaryDir folder;
    const bool ok = billQuery() && lineQuery() && import(connection, ports, folder.path());
    std::printf("plans:%s\n", viewbench::plans(connection, statements).constData());
    ui::setFileDialogs(nullptr);
    TMVars::resetState();
    return ok ? 0 : 1;
}
