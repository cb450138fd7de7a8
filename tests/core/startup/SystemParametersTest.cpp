/*
 * Checks how TDBVar::ApplySystemParameters turns stored parameter rows, an optional sPara row set
 * and the product code into the global TSysPara record, plus the display formats and workstation
 * files it touches. Each test sets TrSetup.ProductCode before applying, because several rules
 * depend on it, and reads results back through TSysPara, TDBVar::state() or TMVars::state().
 * SysParaKeys and SysParaField map key names to record members, which the table-driven case and
 * the key test both rely on.
 */
#include "core/startup/SystemParameters.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "support/QtPrinters.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

namespace {

class SystemParameters : public testing::Test {
  protected:
    // Starting and ending each test with a default record keeps one test's values out of the next,
    // since a load does not clear fields whose rows are absent.
    SystemParameters() { TSysPara = TSysParaRecord{}; }
    ~SystemParameters() override { TSysPara = TSysParaRecord{}; }

    // The product code is set first because the apply step reads it; pass nullptr for sPara to
    // load with no sPara row.
    void load(const TDBVar::ParaValues& rows, const TDBVar::ParaValues* sPara = &oneRow,
              const QString& product = "sorvane") {
        TrSetup.ProductCode = product;
        TDBVar::ApplySystemParameters(rows, sPara);
    }

    // Padded values check trimming: PF1 becomes the goods word without its spaces, and PF10 loses
    // its trailing space.
    static inline const TDBVar::ParaValues oneRow = {
        {"PF1", " 商品 "}, {"PF4", "Y"}, {"PF6", "N"}, {"PF10", "Y "}};
    TempWorkstation ws;
};

} // namespace

// Each case names a key and its expected value once the given product code's rules have overridden
// or filled in the stored rows; an empty expectation means the key was not loaded at all.
TEST_F(SystemParameters, RulesOverStoredValues) {
    struct Case {
        const char* name;
        TDBVar::ParaValues rows;
        const char* product;
        const char* key;
        const char* expected;
    } cases[] = {
        {"scanning own numbers forces scanning",
         {{"SelfNoOnScan", "Y"}, {"ScanBar", "N"}},
         "sorvane",
         "ScanBar",
         "Y"},
        {"scan bar kept otherwise", {{"ScanBar", "N"}}, "sorvane", "ScanBar", "N"},
        {"card discount off without the switch",
         {{"ProfitRidCard", "N"}, {"CardAgio", "0.9"}},
         "sorvane",
         "CardAgio",
         "0"},
        {"card discount default with the switch", {{"ProfitRidCard", "Y"}}, "sorvane", "CardAgio", "1"},
        {"card discount stored with the switch",
         {{"ProfitRidCard", "Y"}, {"CardAgio", "0.9"}},
         "sorvane",
         "CardAgio",
         "0.9"},
        {"invoice rate default", {{"ProfitRidInvoice", "Y"}}, "sorvane", "InvoiceRate", "5.5"},
        {"invoice rate off", {{"InvoiceRate", "6"}}, "sorvane", "InvoiceRate", "0"},
        {"own numbers need their switch", {{"PrnSelfDefNo", "Y"}}, "sorvane", "PrnSelfDefNo", "N"},
        {"approval numbers for drugs (1)", {{"ViewAuthorNo", "N"}}, "kestrix", "ViewAuthorNo", "Y"},
        {"approval numbers for drugs (3)", {}, "pavlune", "ViewAuthorNo", "Y"},
        {"approval numbers for drugs (5)", {}, "zentavo", "ViewAuthorNo", "Y"},
        {"approval numbers stored otherwise", {{"ViewAuthorNo", "N"}}, "quentor", "ViewAuthorNo", "N"},
        {"repair keeps its store fix", {{"Store_Fix", "N"}}, "quentor", "Store_Fix", "Y"},
        {"repair-only keys load for repair", {{"BigFixNo", "Y"}}, "quentor", "BigFixNo", "Y"},
        {"repair-only keys skipped elsewhere", {{"BigFixNo", "Y"}}, "ombrant", "BigFixNo", ""},
        {"arithmetic B forbids negative stock",
         {{"OutArith", "B"}, {"PermitOut", "Y"}},
         "sorvane",
         "PermitOut",
         "N"},
        {"arithmetic B drops the warning",
         {{"OutArith", "B"}, {"HideOutStockWarn", "Y"}},
         "sorvane",
         "HideOutStockWarn",
         "N"},
        {"concise interface drops client format",
         {{"SysModel", "1"}, {"PactFmtClient", "Y"}},
         "sorvane",
         "PactFmtClient",
         "N"},
        {"division mode trimmed", {{"ComDivMode", " K "}}, "sorvane", "ComDivMode", "K"},
        {"division mode default", {}, "sorvane", "ComDivMode", "M"},
        {"plate prefix default", {}, "sorvane", "CarNoPre", "京"},
        {"digits default", {}, "sorvane", "DigitNumOfNum", "3"},
        {"empty stored value takes the default", {{"ScoreRate", ""}}, "sorvane", "ScoreRate", "1"},
        {"receipt width default", {}, "sorvane", "PosPageWidth", "55mm"},
        {"hold days", {}, "sorvane", "MaxHold_Days", "5"},
        {"plain key, no default", {{"ViewTax", "Y"}}, "sorvane", "ViewTax", "Y"},
    };
    for (const Case& c : cases) {
        // Reset per case, because a load keeps earlier fields whose rows are missing.
        TSysPara = TSysParaRecord{};
        load(c.rows, &oneRow, c.product);
        // SysParaField returns a pointer to the member named by the key, so every case compares
        // through one call.
        EXPECT_EQ(*SysParaField(c.key), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST_F(SystemParameters, ProductKindAndGoodsWord) {
    // Without sPara rows, the goods word and PF4 end up empty rather than keeping the product's
    // words.
    load({}, nullptr, "Quentor");
    EXPECT_EQ(TSysPara.ProductKind, QChar('4'));
    EXPECT_EQ(TSysPara.GoodsWord, "") << "no sPara row empties the goods word";
    EXPECT_EQ(TSysPara.PF4, "");

    load({}, &oneRow, "kestrix");
    EXPECT_EQ(TSysPara.ProductKind, QChar('1'));
    EXPECT_EQ(TSysPara.GoodsWord, QStringLiteral("商品")) << "sPara's word replaces the product's";
    EXPECT_EQ(TSysPara.PF10, "Y");
    // The bad-goods message begins with the same trimmed goods word.
    EXPECT_EQ(TDBVar::state().BadGoodsNoText, QStringLiteral("商品号输入错误或为禁用状态。"));

    // An unrecognised product code gives kind '0' and the default origin and discount words.
    load({}, &oneRow, "other");
    EXPECT_EQ(TSysPara.ProductKind, QChar('0'));
    EXPECT_EQ(TSysPara.OriginWord, QStringLiteral("产 地"));
    EXPECT_EQ(TSysPara.DiscountWord, QStringLiteral("折扣"));
}

// AmtDigitNum 4 gives two fixed and two optional decimals in the grouped amount format;
// DigitNumOfNum's default of 3 gives up to three optional quantity decimals.
TEST_F(SystemParameters, DigitCountsSetTheDisplayFormats) {
    load({{"AmtDigitNum", "4"}});
    EXPECT_EQ(TMVars::state().AmountGroupedFormat, "###,##0.00##");
    EXPECT_EQ(TMVars::state().QuantityFormat, "0.###") << "3 decimals by default";
    load({{"AmtDigitNum", "2"}, {"DigitNumOfNum", "0"}});
    EXPECT_EQ(TMVars::state().AmountFormat, "######0.00");
    EXPECT_EQ(TMVars::state().QuantityFormat, "0");
    // The formats live in TMVars state, which the fixture does not reset.
    TMVars::resetState();
}

// Rows missing from a second load leave earlier values in place, so ViewTax stays Y.
TEST_F(SystemParameters, ASecondLoadKeepsValuesWhoseRowWasDeleted) {
    load({{"ViewTax", "Y"}, {"HideZuqSoft", "Y"}});
    EXPECT_EQ(TDBVar::state().ReportMakerLabel, "");
    load({});
    EXPECT_EQ(TSysPara.ViewTax, "Y");
}

// APara.ini sections and single-value .emd files fill the record; keys found in neither take
// defaults such as ClientEndDays 15 and CashBoxPort LPT1.
TEST_F(SystemParameters, WorkstationFilesFillTheirValues) {
    ws.write("APara.ini", "[LocalPara]\nClientBirthDays=7\nWarnUnSale=Y\n[Prn]\nOpenCashOnCS=Y\n");
    ws.write("OutRemainNum.emd", "Y\n");
    ws.write("ViewClientOwe.emd", "Y\n");
    ws.write("PosTitle1.emd", "欢迎光临\n");
    ws.write("LPTPort.emd", "/dev/usb/lp0\n");
    // ViewClientOwe is stored as N, so its file is ignored; OutRemainNum has no row and so comes
    // from its file.
    load({{"ViewClientOwe", "N"}});

    EXPECT_EQ(TSysPara.ClientBirthDays, "7");
    EXPECT_EQ(TSysPara.ClientEndDays, "15");
    EXPECT_EQ(TSysPara.WarnUnSale, "Y");
    EXPECT_EQ(TSysPara.WarnClientEnd, "N");
    EXPECT_EQ(TSysPara.OpenCashOnCS, "Y");
    EXPECT_EQ(TSysPara.OutRemainNum, "Y") << "an empty switch takes the workstation's file";
    EXPECT_EQ(TSysPara.ViewClientOwe, "N") << "a stored switch wins over the file";
    EXPECT_EQ(TSysPara.PosTitle1, QStringLiteral("欢迎光临"));
    EXPECT_EQ(TSysPara.LPTPort, "/dev/usb/lp0");
    EXPECT_EQ(TSysPara.CashBoxPort, "LPT1");
    EXPECT_EQ(TSysPara.ClientScreenPort, "COM1");
}

// LoadPosSettings reads the [Pos] section of APara.ini; once the file exists, keys it lacks get
// defaults, as PopCashPos Y and PosCursorIndex 0 show.
TEST_F(SystemParameters, PosWindowSwitches) {
    TDBVar::LoadPosSettings();
    EXPECT_EQ(TSysPara.PopCashPos, "") << "nothing is read without APara.ini";
    ws.write("APara.ini", "[Pos]\nHidePosClient=Y\n");
    TDBVar::LoadPosSettings();
    EXPECT_EQ(TSysPara.PopCashPos, "Y");
    EXPECT_EQ(TSysPara.HidePosClient, "Y");
    EXPECT_EQ(TSysPara.HidePosBarNo, "N");
    EXPECT_EQ(TSysPara.PosCursorIndex, "0");
}

// Names must be distinct, each must resolve to the very member its pointer-to-member names, the
// table holds 270 keys, and an unknown name gives nullptr.
TEST(SysParaKeys, EveryKeyIsUniqueAndFound) {
    QSet<QString> seen;
    for (const SysParaKey& key : SysParaKeys()) {
        EXPECT_FALSE(seen.contains(key.name)) << key.name;
        seen.insert(key.name);
        EXPECT_EQ(SysParaField(key.name), &(TSysPara.*key.field));
    }
    EXPECT_EQ(seen.size(), 270);
    EXPECT_EQ(SysParaField("NoSuchKey"), nullptr);
}
