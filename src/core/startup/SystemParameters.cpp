/*
 * Fills the shared TSysPara record from database rows, the workstation's APara.ini sections and
 * its one-value ".emd" files, then derives defaults and display formats from them.
 * LoadSystemParameters reads sPaEx and sPara and hands the rows to ApplySystemParameters, whose
 * steps run in a fixed order. The product kind comes first because later steps test it. The sPaEx
 * values are read before the rules that default them. Device values are read last, so they
 * overwrite what came before.
 */
#include "core/startup/SystemParameters.h"

#include "core/records/DBVarState.h"
#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

namespace TDBVar {

namespace {

void applyProductKind() {
    TSysPara.ProductKind = Products::Kind(TrSetup.ProductCode);
    if (TSysPara.ProductKind != '0')
        TSysPara.GoodsWord = Products::GoodsWord(TrSetup.ProductCode);
}

void loadExtParams(const ParaValues& rows) {
    for (const SysParaKey& key : SysParaKeys()) {
        // A key is taken from sPaEx when its source is SPaEx, or when it is SPaExKind4 and the
        // product kind is a repair kind. Other keys, and keys with no row, keep their value.
        const bool loaded = key.source == ParaSource::SPaEx || (key.source == ParaSource::SPaExKind4 &&
                                                                Products::IsRepairKind(TSysPara.ProductKind));
        const auto row = rows.constFind(QString::fromLatin1(key.name));
        if (loaded && row != rows.constEnd())
            TSysPara.*key.field = *row;
    }
    // Trimmed before applyExtParamRules tests it for empty, so a value of only spaces falls back
    // to "M".
    TSysPara.ComDivMode = TSysPara.ComDivMode.trimmed();
    // SysModel is numeric and read outside the key table; text that is no number gives 0 through
    // toInt.
    const auto sysModel = rows.constFind("SysModel");
    if (sysModel != rows.constEnd())
        TSysPara.SysModel = quint8(sysModel->trimmed().toInt());
}

void defaultIfEmpty(QString& value, const char* fallback) {
    if (value.isEmpty())
        value = QString::fromUtf8(fallback);
}

void applyExtParamRules() {
    TSysParaRecord& p = TSysPara;
    defaultIfEmpty(p.CarNoPre, "京");
    defaultIfEmpty(p.SettleAgio, "0.85");
    defaultIfEmpty(p.SettleWorkPrice, "7.00");
    if (p.SelfNoOnScan == "Y")
        p.ScanBar = "Y";
    if (p.SelfDef != "Y")
        p.PrnSelfDefNo = "N";
    if (Products::IsDrugKind(TSysPara.ProductKind))
        p.ViewAuthorNo = "Y";
    defaultIfEmpty(p.SellerTitle, "业务员");
    defaultIfEmpty(p.PopFwPre, "..");
    defaultIfEmpty(p.ScoreRate, "1");
    defaultIfEmpty(p.AmtDigitNum, "2");
    defaultIfEmpty(p.DigitNumOfNum, "3");
    // Must follow the two digit-count defaults above, because ApplyNumberFormats builds the amount
    // and quantity patterns from AmtDigitNum and DigitNumOfNum.
    ApplyNumberFormats();
    // Card and invoice rates are set to "0" when their profit switch is not "Y", so the default
    // after each one only fills an empty value while the switch is on.
    if (p.ProfitRidCard != "Y")
        p.CardAgio = "0";
    defaultIfEmpty(p.CardAgio, "1");
    if (p.ProfitRidInvoice != "Y")
        p.InvoiceRate = "0";
    defaultIfEmpty(p.InvoiceRate, "5.5");
    defaultIfEmpty(p.PosSelStyle, "1");
    defaultIfEmpty(p.PosPageWidth, "55mm");
    defaultIfEmpty(p.PosCopys, "1");
    defaultIfEmpty(p.PosNullNums, "1");
    defaultIfEmpty(p.ComDivMode, "M");
    if (Products::IsRepairKind(p.ProductKind))
        p.Store_Fix = "Y";
    defaultIfEmpty(p.PercentTax, "5");
    defaultIfEmpty(p.PercentPrize, "70");
    defaultIfEmpty(p.PercentAward, "2");
    defaultIfEmpty(p.PercentForfeit, "2");
    defaultIfEmpty(p.InWarnMonth, "3");
    defaultIfEmpty(p.MaxHold_Days, "5");
    defaultIfEmpty(p.DefHold_Days, "3");
    if (p.SysModel == 1)
        p.PactFmtClient = "N";
}

void loadWorkstationValues() {
    for (const SysParaKey& key : SysParaKeys()) {
        if (key.source == ParaSource::LocalDays)
            ReadAParaValue("LocalPara", key.name, "15", TSysPara.*key.field);
        else if (key.source == ParaSource::LocalFlag)
            ReadAParaValue("LocalPara", key.name, "N", TSysPara.*key.field);
    }
}

void loadParaRow(const ParaValues* row) {
    // Column names as the catalogue gives them: upper case on Firebird.
    const auto column = [row](const char* name) {
        // Names are upper-cased to match the keys LoadSystemParameters stores. With no sPara row
        // every column reads as empty, so GoodsWord and the PF fields are cleared.
        return row ? row->value(QString::fromLatin1(name).toUpper()).trimmed() : QString();
    };
    TSysPara.GoodsWord = column("PF1");
    TSysPara.PF4 = column("PF4");
    TSysPara.PF6 = column("PF6");
    TSysPara.PF7 = column("PF7");
    TSysPara.PF8 = column("PF8");
    TSysPara.PF9 = column("PF9");
    TSysPara.PF10 = column("PF10");
    state().BadGoodsNoText = TSysPara.GoodsWord + "号输入错误或为禁用状态。";
}

void applyFixedValues() {
    TSysPara.OriginWord = "产 地";
    TSysPara.DiscountWord = "折扣";
    TSysPara.ParaVersion = "1.0";
    TSysPara.ShowInInvoiceNo = 'Y';
    TSysPara.ShowPayDays = 'Y';
}

// Switches a workstation may set for itself in a one-value file while the
// database leaves them empty.
void loadEmdOverrides() {
    for (const char* name :
         {"OutRemainNum", "ViewClientOwe", "PriorSalePrice", "LowestBuyPrice", "OutRealAmtNULL",
          "InRealAmtNULL", "OutHisBuyAmt", "OutHideInPrice", "PrintPOSAfterSave"}) {
        QString* field = SysParaField(name);
        // Only an empty field is filled, so a value from the database wins over the file.
        if (field->isEmpty())
            *field = TMVars::ReadFirstLine(TMVars::EmdPath(name));
    }
}

void loadDeviceValues() {
    for (const SysParaKey& key : SysParaKeys()) {
        // Keys whose source is Emd are overwritten with whatever first line the file gives,
        // whatever they held before.
        if (key.source == ParaSource::Emd)
            TSysPara.*key.field = TMVars::ReadFirstLine(TMVars::EmdPath(key.name));
    }
    ReadAParaValue("Prn", "OpenCashOnCS", "N", TSysPara.OpenCashOnCS);
    defaultIfEmpty(TSysPara.LPTPort, "LPT1");
    defaultIfEmpty(TSysPara.CashBoxPort, "LPT1");
    defaultIfEmpty(TSysPara.ClientScreenPort, "COM1");
}

} // namespace

void ApplySystemParameters(const ParaValues& sPaExRows, const ParaValues* sParaRow) {
    applyProductKind();
    loadExtParams(sPaExRows);
    applyExtParamRules();
    loadWorkstationValues();
    loadParaRow(sParaRow);
    applyFixedValues();
    loadEmdOverrides();
    loadDeviceValues();
    // Runs after every source has been read, so arithmetic B forces PermitOut and HideOutStockWarn
    // to N whatever was stored.
    if (TSysPara.OutArith == "B") {
        TSysPara.PermitOut = "N";
        TSysPara.HideOutStockWarn = "N";
    }
    ApplyReportMakerLabel();
}

void ApplyReportMakerLabel() {
    state().ReportMakerLabel = TSysPara.HideZuqSoft == "Y" ? QString() : QStringLiteral("【卓软软件】");
}

void LoadSystemParameters() {
    db::Dataset query;
    // When sPaEx cannot be opened nothing is applied, and TSysPara keeps its earlier values.
    if (!TMVars::OpenQuery(query, "select Para_ID,Para_Name from sPaEx"))
        return;
    ParaValues sPaExRows;
    for (query.first(); !query.eof(); query.next())
        sPaExRows.insert(query.text("Para_ID"), query.text("Para_Name"));

    ParaValues sParaRow;
    // An sPara that fails to open or holds no rows passes nullptr; otherwise only its first row is
    // used.
    const bool hasParaRow = TMVars::OpenQuery(query, " select * from sPara ") && query.recordCount() > 0;
    if (hasParaRow) {
        query.first();
        for (int column = 0; column < query.fieldCount(); ++column)
            sParaRow.insert(query.field(column).name.toUpper(), query.text(column));
    }
    ApplySystemParameters(sPaExRows, hasParaRow ? &sParaRow : nullptr);
}

QString BuildExtParamWriteSql(const QString& key, const QString& value) {
    // Firebird stores the key through the P_SPAEX procedure. Other servers get a batch that checks
    // for the key's row and then inserts or updates it.
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_SPAEX(" + db::quote(key) + ", " + db::quote(value) + "); ";
    return " if (select count(*) from sPaEx where Para_ID = " + db::quote(key) + ") = 0 " +
           " insert into sPaEx(Para_ID,Para_Name) values(" + db::quote(key) + "," + db::quote(value) + ")" +
           " else update sPaEx set Para_Name=" + db::quote(value) + " where Para_ID = " + db::quote(key) +
           " ";
}

void LoadPosSettings() {
    ReadAParaValue("Pos", "PopCashPos", "Y", TSysPara.PopCashPos);
    ReadAParaValue("Pos", "PopAmtPos", "Y", TSysPara.PopAmtPos);
    ReadAParaValue("Pos", "HidePosSeller", "N", TSysPara.HidePosSeller);
    ReadAParaValue("Pos", "HidePosClient", "N", TSysPara.HidePosClient);
    ReadAParaValue("Pos", "HidePosAmtMode", "N", TSysPara.HidePosAmtMode);
    ReadAParaValue("Pos", "HidePosBarNo", "N", TSysPara.HidePosBarNo);
    ReadAParaValue("Pos", "PosCursorIndex", "0", TSysPara.PosCursorIndex);
}

} // namespace TDBVar
