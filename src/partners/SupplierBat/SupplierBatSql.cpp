/*
 * Holds the tables and rules of supplier batch entry: titles, shown columns, date and code
 * columns, length limits, the row check, the insert statement and the numbering.
 * CheckSupplierBatRow rewrites a row in place, so a row saved after it carries normalised numbers
 * and the dialect's empty date. SaveSupplierBatRows keeps one SupplierNumbers for the whole run.
 * That object holds one id counter plus one own-number counter per supply type and province pair,
 * each created on first use, and SaveSupplierBatRow draws from both for every row.
 */
#include "partners/SupplierBat/SupplierBatSql.h"

#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"

#include <QHash>

namespace partners {

QStringList SupplierBatTitles() {
    // There is one title per column 1..33, in column order. The grid reads title col-1 for column
    // col, so a new column needs its title at the matching place.
    return {"供应商编号",     "供应商名称",         "供应商类别编号",   "供应商类别",     "省份编号",
            "省份名称",       "供应商编号(按类别)", "付款期限(天)",     "负责人",         "  联系电话  ",
            "  手机号  ",     "    通讯地址    ",   " 邮编 ",           "   电子邮箱   ", "    传真    ",
            "法人代表",       "   开户行   ",       "   银行帐号   ",   "    税号    ",   "    网址    ",
            "注册资金(万)",   "  营业执照号  ",     "    经营品种    ", "开始合作日期",   "采购员",
            "   许可证号   ", "   GSP/GMP证号   ",  "GSP/GMP有效期至",  "许可证有效期至", "营业执照有效期至",
            "授权委托书人",   "授权书有效期至",     "     备注     "};
}

QVector<bool> SupplierBatShownColumns() {
    using namespace SupplierCol;
    // Sized to Count so that index 0 exists and each SupplierCol value indexes the vector
    // directly.
    QVector<bool> shown(Count, true);
    for (int column : {Id, SupplyTypeId, ProvinceId, SelfId})
        shown[column] = false;
    // Only the exact text "Y" shows the type and province names; any other setting hides both.
    shown[SupplyType] = shown[Province] = TSysPara.UseSupplyType == QLatin1String("Y");
    const QChar kind = TSysPara.ProductKind;
    // The GSP/GMP number and its end date show only for product kinds '1', '3' and '5'.
    shown[GspNo] = shown[GspEnd] =
        kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5');
    return shown;
}

const QVector<int>& SupplierBatDateColumns() {
    using namespace SupplierCol;
    // Built once; this order is the order in which the row check normalises and completes the
    // dates.
    static const QVector<int> columns = {StartCo, GspEnd, PermitEnd, LicenseEnd, ImPowerDate};
    return columns;
}

const QVector<CodePair>& SupplierBatCodePairs() {
    using namespace SupplierCol;
    // Each pair ties a name column to its hidden code column, plus the code table and field used
    // to resolve the name.
    static const QVector<CodePair> pairs = {
        {SupplyType, SupplyTypeId, "cSupplyType", "SupplyType", CodePair::Width2},
        {Province, ProvinceId, "cProvince", "Province", CodePair::Province},
    };
    return pairs;
}

namespace {

// Gives each limited column its maximum and the message shown when a cell exceeds it; the row
// check applies these last.
QVector<LengthRule> supplierLengths() {
    using namespace SupplierCol;
    return {
        {Name, 60, "供应商名称超长，最长60位！"},
        {SupplyType, 20, "供应商类别超长，最长20位！"},
        {Province, 40, "省份超长，最长40位！"},
        {LinkMan, 30, "负责人超长，最长30位！"},
        {Tel, 40, "联系电话超长，最长40位！"},
        {Mobile, 40, "手机号超长，最长40位！"},
        {Addr, 100, "通讯地址超长，最长100位！"},
        {PostNo, 6, "邮编超长，最长6位！"},
        {EMail, 60, "电子邮箱超长，最长60位！"},
        {Fax, 20, "传真超长，最长20位！"},
        {ChairMan, 10, "法人代表超长，最长10位！"},
        {Bank, 40, "开户行超长，最长40位！"},
        {BankAccNo, 40, "银行帐号超长，最长40位！"},
        {FaxNo, 30, "税号超长，最长30位！"},
        {WebAddr, 30, "网址超长，最长30位！"},
        {LicenseNo, 30, "营业执照号超长，最长30位！"},
        {DealItem, 200, "经营品种超长，最长200位！"},
        {Seller, 10, "采购员超长，最长10位！"},
        {PermitNo, 30, "许可证号超长，最长30位！"},
        {GspNo, 20, "GSP/GMP证号超长，最长20位！"},
        // The authorised person's column holds 60 bytes.
        {ImPowerMan, 60, "授权委托书人超长，最长60位！"},
        {Remark, 100, "备注超长，最长100位！"},
    };
}

} // namespace

std::optional<CellRefusal> CheckSupplierBatRow(QStringList& row, const QVector<bool>& shown) {
    using namespace SupplierCol;
    // Checked on the raw text, before the normalisation below rewrites the cell.
    if (NumberRefused(row.value(RegAmt)))
        return CellRefusal{RegAmt, QStringLiteral("注册资金录入错误！")};
    // row[] writes need the row to reach every column named here; rowCells asks for Count cells.
    for (int column : {PayEndDays, RegAmt})
        row[column] = TMVars::NormalizeNumberText(row.value(column));
    for (int column : SupplierBatDateColumns()) {
        const QString date = row.value(column);
        // A blank or "0" date becomes TSQLLang.EmptyDate, so the completion below sees the empty
        // date instead of text; for example, an ImPowerDate of "0" is stored as the empty date.
        if (date.isEmpty() || date == QLatin1String("0"))
            row[column] = TSQLLang.EmptyDate;
    }
    if (auto refusal = CompleteDateCells(row, SupplierBatDateColumns()))
        return refusal;
    // A name is required only while its column is shown; with UseSupplyType off, both names may
    // stay blank.
    if (shown.value(SupplyType) && text::trim(row.value(SupplyType)).isEmpty())
        return CellRefusal{SupplyType, QStringLiteral("供应商类别不能为空！")};
    if (shown.value(Province) && text::trim(row.value(Province)).isEmpty())
        return CellRefusal{Province, QStringLiteral("省份不能为空！")};
    return CheckLengths(row, shown, supplierLengths());
}

std::optional<BatchStop> CheckSupplierBatRows(BatchCells& cells) {
    // Uses the same first-row warning as the window's FirstRowWarning.
    return CheckNamedRows(cells, QStringLiteral("第一行必须输入！"), CheckSupplierBatRow);
}

QString BuildSupplierBatInsertSql(const QStringList& row, const SupplierBatContext& context) {
    using namespace SupplierCol;
    const auto cell = [&row](int column) { return db::quote(row.value(column)); };
    // The name is trimmed and the abbreviation is made from the trimmed text, so leading spaces
    // reach neither column.
    const QString name = text::trim(row.value(Name));
    // The 37 values match the column list below one for one, so a column added to either list must
    // go at the same place in the other. Supplier_Level is fixed to "03" and Code_Status to "使用".
    const QStringList values = {
        db::quote(context.unitId),
        cell(Id),
        db::quote(name),
        cell(PayEndDays),
        db::quote(TMVars::MakeAbbreviation(name)),
        cell(LinkMan),
        cell(Tel),
        cell(Mobile),
        cell(Addr),
        cell(PostNo),
        cell(EMail),
        cell(Fax),
        cell(ChairMan),
        cell(Bank),
        cell(BankAccNo),
        cell(FaxNo),
        cell(WebAddr),
        cell(RegAmt),
        cell(LicenseNo),
        cell(DealItem),
        cell(StartCo),
        db::quote(context.inputMan),
        db::quote(context.inputDate),
        cell(Remark),
        cell(Seller),
        db::quote(QStringLiteral("03")),
        cell(PermitNo),
        cell(GspNo),
        cell(SupplyTypeId),
        cell(ProvinceId),
        cell(SelfId),
        cell(GspEnd),
        cell(PermitEnd),
        cell(LicenseEnd),
        db::quote(QStringLiteral("使用")),
        cell(ImPowerMan),
        cell(ImPowerDate),
    };
    return " insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,"
           "linkMan_Name,Tel,Mobile,Post_Addr,PostNo,E_Mail,Fax,Chair_Man,Provider_Bank,Bank_AccNo,Fax_No,"
           "WebAddr,Reg_Amt,License_No,Deal_Item,StartCo_Date,Input_Man,Input_Date,Remark,S_Seller,"
           "Supplier_Level,Permit_No,GSP_No,SupplyType_ID,Province_ID,SupplySelf_ID,GSPEnd_Date,"
           "PermitEnd_Date,LicenseEnd_Date,Code_Status,ImPower_Man,ImPower_Date)  values(" +
           values.join(',') + ")" + TSQLLang.StmtSeparator;
}

QString BuildSupplierKeyCountSql(const QString& unitId, const QString& supplierId) {
    // Counts the rows with this unit and id, which tells whether a drawn id is already taken.
    return "select count(*) from cSupplierCom where ComUnit_ID=" + db::quote(unitId) +
           " and SupplierCom_ID=" + db::quote(supplierId);
}

SupplierNumbers::SupplierNumbers() : ids_([] { return TDBVar::NextSupplierIdSql(true); }, 5) {}

RunningNumber& SupplierNumbers::selfNumbers(const QString& supplyTypeId, const QString& provinceId) {
    // The separator keeps apart pairs whose plain concatenation would match, such as "1"+"23" and
    // "12"+"3".
    const QString key = supplyTypeId + QChar(0x1f) + provinceId;
    auto found = selfNumbers_.find(key);
    if (found == selfNumbers_.end())
        found = selfNumbers_.insert(key, RunningNumber(
                                             [supplyTypeId, provinceId] {
                                                 return TDBVar::NextSupplierSelfNoSql(supplyTypeId,
                                                                                      provinceId, true);
                                             },
                                             3));
    return *found;
}

bool SaveSupplierBatRow(QStringList& row, const SupplierBatContext& context, SupplierNumbers& numbers) {
    using namespace SupplierCol;
    // The row's code columns, filled in by code completion, choose which own-number counter the
    // row draws from.
    RunningNumber& selfNumbers = numbers.selfNumbers(row.value(SupplyTypeId), row.value(ProvinceId));
    return InsertNumberedRow(
        row, {{Id, &numbers.ids()}, {SelfId, &selfNumbers}},
        [&context](const QStringList& numbered) { return BuildSupplierBatInsertSql(numbered, context); },
        [&context](const QStringList& numbered) {
            return BuildSupplierKeyCountSql(context.unitId, numbered.value(Id));
        });
}

BatchSaveResult SaveSupplierBatRows(BatchCells& cells, const SupplierBatContext& context,
                                    const BatchProgress& progress) {
    // One SupplierNumbers serves the whole run, so successive rows of the same supply type and
    // province draw from the same own-number counter.
    SupplierNumbers numbers;
    return SaveNamedRows(
        cells, [&](QStringList& row) { return SaveSupplierBatRow(row, context, numbers); }, progress);
}

} // namespace partners
