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
    QVector<bool> shown(Count, true);
    for (int column : {Id, SupplyTypeId, ProvinceId, SelfId})
        shown[column] = false;
    shown[SupplyType] = shown[Province] = TSysPara.UseSupplyType == QLatin1String("Y");
    const QChar kind = TSysPara.ProductKind;
    shown[GspNo] = shown[GspEnd] =
        kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5');
    return shown;
}

const QVector<int>& SupplierBatDateColumns() {
    using namespace SupplierCol;
    static const QVector<int> columns = {StartCo, GspEnd, PermitEnd, LicenseEnd, ImPowerDate};
    return columns;
}

const QVector<CodePair>& SupplierBatCodePairs() {
    using namespace SupplierCol;
    static const QVector<CodePair> pairs = {
        {SupplyType, SupplyTypeId, "cSupplyType", "SupplyType", CodePair::Width2},
        {Province, ProvinceId, "cProvince", "Province", CodePair::Province},
    };
    return pairs;
}

std::optional<BatchStop> CheckSupplierBatRows(BatchCells& cells) {
    using namespace SupplierCol;
    if (cells.rowCount() < 2 || !cells.named(1))
        return WarnAt(1, Name, QStringLiteral("第一行必须输入！"));
    const QVector<LengthRule> lengths = {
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
    for (int row = 1; row < cells.rowCount(); ++row) {
        if (!cells.named(row))
            continue;
        if (NumberRefused(cells.text(row, RegAmt)))
            return WarnAt(row, RegAmt, QStringLiteral("注册资金录入错误！"));
        for (int column : {PayEndDays, RegAmt})
            cells.set(row, column, TMVars::NormalizeNumberText(cells.text(row, column)));
        for (int column : SupplierBatDateColumns()) {
            const QString date = cells.text(row, column);
            if (date.isEmpty() || date == QLatin1String("0"))
                cells.set(row, column, TSQLLang.EmptyDate);
        }
        if (auto stop = CompleteDateCells(cells, row, SupplierBatDateColumns()))
            return stop;
        if (cells.isShown(SupplyType) && text::trim(cells.text(row, SupplyType)).isEmpty())
            return WarnAt(row, SupplyType, QStringLiteral("供应商类别不能为空！"));
        if (cells.isShown(Province) && text::trim(cells.text(row, Province)).isEmpty())
            return WarnAt(row, Province, QStringLiteral("省份不能为空！"));
        if (auto stop = CheckLengths(cells, row, lengths))
            return stop;
    }
    return std::nullopt;
}

QString BuildSupplierBatInsertSql(const QStringList& row, const SupplierBatContext& context) {
    using namespace SupplierCol;
    const auto cell = [&row](int column) { return db::quote(row.value(column)); };
    const QString name = text::trim(row.value(Name));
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
    return "select count(*) from cSupplierCom where ComUnit_ID=" + db::quote(unitId) +
           " and SupplierCom_ID=" + db::quote(supplierId);
}

BatchSaveResult SaveSupplierBatRows(BatchCells& cells, const SupplierBatContext& context,
                                    const BatchProgress& progress) {
    using namespace SupplierCol;
    BatchSaveResult result;
    RunningNumber ids([] { return TDBVar::NextSupplierIdSql(true); }, 5);
    // Own numbers run on per supply type and province.
    QHash<QString, RunningNumber> selfNumbers;
    const auto selfNumber = [&](int row) -> RunningNumber& {
        const QString type = cells.text(row, SupplyTypeId);
        const QString province = cells.text(row, ProvinceId);
        const QString key = type + QChar(0x1f) + province;
        auto found = selfNumbers.find(key);
        if (found == selfNumbers.end())
            found = selfNumbers.insert(
                key,
                RunningNumber(
                    [type, province] { return TDBVar::NextSupplierSelfNoSql(type, province, true); }, 3));
        return *found;
    };
    for (int row = 1; row < cells.rowCount(); ++row) {
        if (!cells.named(row))
            continue;
        std::optional<QString> id = ids.next();
        std::optional<QString> self = id ? selfNumber(row).next() : std::nullopt;
        InsertOutcome outcome = InsertOutcome::Failed;
        for (int attempt = 0; id && self && attempt < 2; ++attempt) {
            cells.set(row, Id, *id);
            cells.set(row, SelfId, *self);
            const QString sql = BuildSupplierBatInsertSql(cells.rows[row], context);
            outcome = attempt == 0 ? InsertRow(sql, BuildSupplierKeyCountSql(context.unitId, *id))
                                   : (TMVars::ExecSQL(sql) ? InsertOutcome::Saved : InsertOutcome::Failed);
            if (outcome != InsertOutcome::KeyTaken)
                break;
            id = ids.renumber();
            self = id ? selfNumber(row).renumber() : std::nullopt;
        }
        if (outcome != InsertOutcome::Saved) {
            result.stop = BatchStop{row, Name};
            return result;
        }
        result.savedRows << row;
        if (progress)
            progress(row, cells.rowCount());
    }
    return result;
}

} // namespace partners
