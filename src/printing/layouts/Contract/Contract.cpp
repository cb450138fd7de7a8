/*
 * Prints the sales contract on TQRPact_F once the operator has the right "VH". A guard sets the
 * no-price flag from the operator's price right for the length of the call. The lines query fills
 * the header from its first row and gives the client's id. A totals query, then a seller query and
 * a buyer query, each fill their own labels. Only when both party queries open are the lines
 * paged, BuildPactLine run and the report previewed. The guard is a local, so whichever return
 * ends the call puts the flag back.
 */
#include "printing/layouts/Contract/Contract.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/sql/SqlExec.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/layouts/Contract/ContractSql.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"

#include <memory>

namespace printing {

namespace contract {

namespace steps = FillerSteps;

const QString pactReport = QStringLiteral("QuickRepaPact");
// Lines per page, handed to PageByRows with the count of the contract's lines.
constexpr int rowsPerPage = 12;

// A label and the text printed before the column's value.
struct HeadLine {
    const char* label;
    const char* head;
    const char* column;
};

// The no-price flag as the operator's price right sets it for this print
// only, so that the print after the contract (a direct print that does not
// set the flag itself) does not inherit it.
class NoPriceForThisPrint {
  public:
    // An operator without right P2 gets NoPrice true; the value seen before is kept so the
    // destructor can restore it.
    NoPriceForThisPrint() : before_(TPrnInfor.NoPrice) { TPrnInfor.NoPrice = !TsOperator.P2; }
    ~NoPriceForThisPrint() { TPrnInfor.NoPrice = before_; }
    NoPriceForThisPrint(const NoPriceForThisPrint&) = delete;
    NoPriceForThisPrint& operator=(const NoPriceForThisPrint&) = delete;

  private:
    bool before_;
};

// head + the first row's column, for each line of the table.
template <std::size_t N>
void setLines(rpt::Report& report, const db::Dataset& rows, const HeadLine (&lines)[N]) {
    // Each label gets its head followed by the column's value from `rows`; an empty head, as for
    // lPact_Name, prints the value alone.
    for (const HeadLine& line : lines)
        layouts::setItemText(report, QLatin1String(line.label),
                             QString::fromUtf8(line.head) +
                                 steps::HeaderText(rows, QLatin1String(line.column)));
}

void setHeader(rpt::Report& report, const db::Dataset& lines) {
    static const HeadLine heads[] = {
        {"lClientName", "需方：", "Client_Name"},
        {"lPact_Date", "签订日期：", "Pact_Date"},
        {"lPact_No", "合同编号：", "Pact_No"},
        {"lPact_Addr", "签订地点：", "Pact_Addr"},
        {"lPact_Name", "", "Pact_Name"},
        {"lQuali_Term", "二、质量要求、技术标准、供方对质量负责的条件和期限：", "Quali_Term"},
        {"lDeliver_Addr", "三、交（提）货地点：", "Deliver_Addr"},
        {"lTrafficMode_ID", "运输方式：", "TrafficMode_Name"},
        {"lTraffic_Fee", "运费：", "Traffic_Fee"},
        {"lTraffic_Desc", "四、运输方式及到达站港和费用负担：", "Traffic_Desc"},
        {"lBad_Cacu", "五、合理损耗及计算方法：", "Bad_Cacu"},
        {"lPack_Recy", "六、包装标准、包装物的供应与回收：", "Pack_Recy"},
        {"lCheck_Doubt", "七、验收标准、方法及提出疑议期限：", "Check_Doubt"},
        {"lBak_Serve", "八、随机备品、备件工具数量及供应方法：", "Bak_Serve"},
        {"lSettle_Term", "九、结算方式及期限：", "Settle_Term"},
        {"lPact_Affix", "十、如需提供担保，另立合同担保书，作为合同附件：", "Pact_Affix"},
        {"lFell_Duty", "十一、违约责任：", "Fell_Duty"},
        {"lBother_Solve", "十二、解决合同纠纷方式：", "Bother_Solve"},
        {"lOther_Matter", "十三、其他约定事项：", "Other_Matter"},
    };
    setLines(report, lines, heads);
}

// The value at `index` of a row read by QueryRowToList; empty past its end
// (no row).
QString at(const QStringList& row, int index) {
    // A short or empty row gives empty text, e.g. RowValues with no entries gives "" for both the
    // quantity and the amount.
    return index < row.size() ? row.at(index) : QString();
}

void setTotals(rpt::Report& report, const QString& pactNo, const QString& unitId) {
    // QueryRowToList leaves its result in the shared RowValues, so the sums are copied right after
    // the call, before anything else can run a query.
    TMVars::QueryRowToList(PactTotalsSql(pactNo, unitId));
    const QStringList sums = TMVars::state().RowValues;
    const QString capitalsHead = QStringLiteral("合计人民币金额（大写）：");
    layouts::setItemText(report, QStringLiteral("lTotalSumNumPact"), TMVars::FormatQuantity(at(sums, 0)));
    // With the flag set, the amount cell stays empty and the capitals line keeps only its head,
    // while the quantity total still prints.
    const bool noPrice = TPrnInfor.NoPrice;
    layouts::setItemText(report, QStringLiteral("lTotalSumAmtPact"),
                         noPrice ? QString() : TMVars::FormatAmountGrouped(at(sums, 1)));
    layouts::setItemText(report, QStringLiteral("lPactBigAmt"),
                         noPrice ? capitalsHead
                                 : capitalsHead + TMVars::AmountInChineseCapitals(at(sums, 1)));
}

// The company unit's block; false after the query's message.
bool setSeller(rpt::Report& report, const QString& unitId) {
    // A dataset of its own on the shared connection, separate from the form's QaPact, so the
    // contract's lines keep their cursor.
    db::Dataset seller(TMVars::state().Connection);
    if (!steps::OpenQuery(seller, PactSellerSql(unitId)))
        return false;
    static const HeadLine lines[] = {
        {"lComUnit_Name1", "", "ComUnit_Name"},
        {"lComUnit_Name2", "供方：", "ComUnit_Name"},
        {"lPost_Addr1", "", "Post_Addr"},
        {"llinkMan_Name", "法定代表人：", "linkMan_Name"},
        {"lTel1", "电话：", "Tel"},
        {"lFax11", "传真：", "Fax"},
        {"lPostNo1", "邮编： ", "PostNo"},
        {"lClient_Bank1", "", "Client_Bank"},
        {"lBank_AccNo1", "银行帐号： ", "Bank_AccNo"},
    };
    setLines(report, seller, lines);
    return true;
}

// The client's block; false after the query's message.
bool setBuyer(rpt::Report& report, const QString& unitId, const QString& clientId) {
    db::Dataset buyer(TMVars::state().Connection);
    if (!steps::OpenQuery(buyer, PactBuyerSql(unitId, clientId)))
        return false;
    static const HeadLine lines[] = {
        {"lClient_Name2", "", "Client_Name"},
        {"lPost_Addr2", "", "Post_Addr"},
        {"llinkMan_Name2", "法定代表人：", "linkMan_Name"},
        {"lTel2", "电话：", "Tel"},
        {"lClientFax2", "传真：", "Fax"},
        {"lPostNo2", "邮编： ", "PostNo"},
        {"lClient_Bank2", "", "Client_Bank"},
        {"lBank_AccNo2", "银行帐号： ", "Bank_AccNo"},
    };
    setLines(report, buyer, lines);
    return true;
}

} // namespace contract

void PrintSalesContract(const QString& baseSql, const QString& pactNo) {
    namespace steps = FillerSteps;
    // The right is checked before the guard exists, so a refused print never touches NoPrice.
    if (!steps::CheckRight(QStringLiteral("VH")))
        return;
    // Declared before the first early return, so every later exit restores the flag.
    const contract::NoPriceForThisPrint noPrice;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TQRPact_F"));
    if (!form)
        return;
    const QString unitId = TDBVar::state().CurComUnit_ID;
    db::Dataset& lines = form->query(QStringLiteral("QaPact"));
    if (!steps::OpenQuery(lines, PactLinesSql(baseSql, pactNo, unitId)))
        return;
    rpt::Report& report = form->report(contract::pactReport);
    contract::setHeader(report, lines);
    // The client's id comes from the first line and must be read before the buyer's block is
    // queried.
    const QString clientId = steps::HeaderText(lines, QStringLiteral("Client_ID2"));
    contract::setTotals(report, pactNo, unitId);
    // If the seller query fails, the buyer query is not run; either failure leaves the form
    // unpaged and unshown.
    if (!contract::setSeller(report, unitId) || !contract::setBuyer(report, unitId, clientId))
        return;
    // Paging comes after all the labels are set, then the line totals, then the preview of the
    // same report.
    steps::PageByRows(*form, lines.recordCount(), contract::rowsPerPage);
    form->runTotals(QStringLiteral("BuildPactLine"));
    form->preview(contract::pactReport);
}

} // namespace printing
