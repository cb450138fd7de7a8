// How the lookup popup shows its columns: widths, visibility by parameters
// and rights, colours, and the popup's width.

#include "codes/PopCode/PopCodeColumns.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "support/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A pharmacy's goods word; parameters, rights and the function caption are
// set per case and put back afterwards.
class PopCodeColumns : public testing::Test {
  protected:
    // The pharmacy's goods word is set for cases that do not call setUp. The destructor restores
    // all three globals that setUp changes.
    PopCodeColumns() { TSysPara.GoodsWord = "药品"; }
    ~PopCodeColumns() override {
        TSysPara = TSysParaRecord{};
        TsOperator = TsOperatorRecord{};
        TMVars::resetState();
    }

    // Resets the parameter record so switches from the previous case cannot carry over, then sets
    // the goods word again because the reset clears it. Each named switch is written through the
    // field pointer for its key. Each digit in the rights string grants the matching right, so
    // "234" grants P2, P3 and P4 but not P1.
    static void setUp(const QStringList& switchesOn, const QString& rights, QChar productKind,
                      const QString& function) {
        TSysPara = TSysParaRecord{};
        TSysPara.GoodsWord = "药品";
        for (const QString& key : switchesOn)
            *SysParaField(key) = "Y";
        TsOperator = TsOperatorRecord{};
        TsOperator.P1 = rights.contains("1");
        TsOperator.P2 = rights.contains("2");
        TsOperator.P3 = rights.contains("3");
        TsOperator.P4 = rights.contains("4");
        TSysPara.ProductKind = productKind;
        TMVars::state().CurrentFunctionCaption = function;
    }
};

// These name the popup kind argument: false is a list popup and true is a code popup.
const bool ListPopup = false;
const bool CodePopup = true;

} // namespace

TEST_F(PopCodeColumns, WidthsByCaptionAndFieldCount) {
    struct Case {
        const char* name;
        bool code;
        QString field;
        QString caption;
        int fieldCount;
        int width;
        bool centred = false;
    };
    // Caption lengths count two per Chinese character and one per ASCII character, so "电话" is 4
    // and "Tel电话" is 7. That length is multiplied by a factor that depends on field count and
    // popup kind, plus a margin. For example, 24 fields give 9 in a list but 7 in a code popup.
    // Named fields such as Valid_Date or the unit take fixed widths instead.
    const Case cases[] = {
        {"goods word, list", ListPopup, "Material_ID", "药品", 5, 4 * 12 + 100},
        {"goods word, code", CodePopup, "Material_ID", "药品", 5, 4 * 12 + 65},
        {"a name", CodePopup, "Material_Name", "药品名称", 30, 8 * 12 + 40},
        {"fixed caption, code", CodePopup, "Valid_Date", "有效期至", 30, 50},
        {"fixed caption, list: by field count", ListPopup, "Valid_Date", "有效期至", 9, 8 * 10},
        {"own number, code", CodePopup, "SelfDef_No", "自设编号", 9, 65},
        {"a date, code", CodePopup, "In_Date", "入库日期", 9, 65},
        {"a date, list: by field count", ListPopup, "In_Date", "入库日期", 7, 8 * 11 + 8},
        {"the unit", ListPopup, "MaterialUnit_Name", "单位", 9, 30, true},
        {"the unit, field name in other case", CodePopup, "materialunit_name", "单位", 9, 30, true},
        {"24 fields, list", ListPopup, "Tel", "电话", 24, 4 * 9},
        {"24 fields, code", CodePopup, "Tel", "电话", 24, 4 * 7},
        {"23 fields, code", CodePopup, "Tel", "电话", 23, 4 * 8},
        {"22 fields, list", ListPopup, "Tel", "电话", 22, 4 * 10},
        {"20 fields, code", CodePopup, "Tel", "电话", 20, 4 * 9},
        {"19 fields, code", CodePopup, "Tel", "电话", 19, 4 * 10},
        {"9 fields", ListPopup, "Tel", "电话", 9, 4 * 10},
        {"8 fields", CodePopup, "Tel", "电话", 8, 4 * 11 + 8},
        {"7 fields, ASCII counts one byte", ListPopup, "Tel", "Tel电话", 7, 7 * 11 + 8},
        {"6 fields", CodePopup, "Tel", "电话", 6, 4 * 11 + 40},
        {"generic-name abbreviation, code", CodePopup, "Gen_Abbr", "通用名简码", 9, 65},
        {"generic-name abbreviation, list", ListPopup, "Gen_Abbr", "通用名简码", 9, 10 * 10},
    };
    for (const Case& c : cases) {
        // No crTable is passed, so widths here depend only on kind, field, caption and field
        // count.
        const PopupColumnLook look = PopupColumnLookOf(c.code, c.field, c.caption, c.fieldCount, "");
        EXPECT_EQ(look.width, c.width) << c.name;
        EXPECT_EQ(look.centred, c.centred) << c.name;
    }
}

TEST_F(PopCodeColumns, VisibilityByParametersRightsAndKind) {
    struct Case {
        const char* name;
        bool code;
        QString field;
        int fieldCount;
        QStringList switchesOn;
        QString rights; // price rights held: "1234"
        QChar kind;
        QString function;
        QString crTable;
        bool visible;
    };
    // Only the listed switches are on, because setUp clears the record first. Several fields
    // depend on kind and field count as well as rights. For example, Bar_No with ScanBar shows in
    // a code popup at 26 fields but not at 27, and Cost_Price with P1 and OutHideInPrice hides
    // only when the function caption is "销售出库".
    const Case cases[] = {
        {"colour shown", ListPopup, "Color_Name", 9, {}, "", '0', "", "", true},
        {"colour hidden", CodePopup, "Color_Name", 9, {"PF7"}, "", '0', "", "", false},
        {"bar code off", ListPopup, "Bar_No", 9, {}, "", '0', "", "", false},
        {"bar code on", ListPopup, "Bar_No", 30, {"ScanBar"}, "", '0', "", "", true},
        {"bar code on, 26 fields", CodePopup, "Bar_No", 26, {"ScanBar"}, "", '0', "", "", true},
        {"bar code on, 27 fields", CodePopup, "Bar_No", 27, {"ScanBar"}, "", '0', "", "", false},
        {"cost with P1", ListPopup, "Cost_Price", 9, {}, "1", '0', "销售出库", "", true},
        {"cost without P1", CodePopup, "Cost_Price", 9, {}, "234", '0', "", "", false},
        {"cost hidden in sales",
         CodePopup,
         "Cost_Price",
         9,
         {"OutHideInPrice"},
         "1",
         '0',
         "销售出库",
         "",
         false},
        {"cost outside sales",
         ListPopup,
         "Cost_Price",
         9,
         {"OutHideInPrice"},
         "1",
         '0',
         "采购入库",
         "",
         true},
        {"retail without P2", ListPopup, "Retail_Price", 9, {}, "1", '0', "", "", false},
        {"retail, job sale",
         CodePopup,
         "Retail_Price",
         9,
         {"JobHideRetail", "JobPriceSale"},
         "2",
         '0',
         "",
         "",
         false},
        {"retail, job sale, list",
         ListPopup,
         "Retail_Price",
         9,
         {"JobHideRetail", "JobPriceSale"},
         "2",
         '0',
         "",
         "",
         true},
        {"retail, one switch only", CodePopup, "Retail_Price", 9, {"JobHideRetail"}, "2", '0', "", "", true},
        {"job price without P3", ListPopup, "Job_Price", 9, {}, "124", '0', "", "", false},
        {"lowest, list", ListPopup, "Lowest_Amt", 9, {}, "", '0', "", "", true},
        {"lowest with P4 and switch",
         CodePopup,
         "Lowest_Amt",
         9,
         {"ViewLowestPrice"},
         "4",
         '0',
         "",
         "",
         true},
        {"lowest with P4 only", CodePopup, "Lowest_Amt", 9, {}, "4", '0', "", "", false},
        {"lowest with switch only", CodePopup, "Lowest_Amt", 9, {"ViewLowestPrice"}, "", '0', "", "", false},
        {"store id, code", CodePopup, "OStorePos_ID", 9, {}, "", '0', "", "", false},
        {"store id, list", ListPopup, "StorePos_ID", 9, {}, "", '0', "", "", true},
        {"own number", CodePopup, "SelfDef_No", 26, {"SelfDef"}, "", '0', "", "", true},
        {"own number, 27 fields", CodePopup, "SelfDef_No", 27, {"SelfDef"}, "", '0', "", "", false},
        {"abbreviation, 27 fields", CodePopup, "M_Abbr", 27, {}, "", '0', "", "", false},
        {"abbreviation, 27 fields, list", ListPopup, "M_Abbr", 27, {}, "", '0', "", "", true},
        {"salesman rate", CodePopup, "mFix_Per", 9, {"HideSellorRate"}, "", '0', "", "", false},
        {"maker code", CodePopup, "Factory_Code", 9, {"ViewFactory_Code"}, "", '0', "", "", true},
        {"generic name, kind 3", CodePopup, "Gen_Name", 9, {}, "", '3', "", "", true},
        {"generic name, kind 2", CodePopup, "Gen_Name", 9, {}, "", '2', "", "", false},
        {"generic abbreviation, 20 fields", CodePopup, "Gen_Abbr", 20, {}, "", '5', "", "", true},
        {"generic abbreviation, 21 fields", CodePopup, "Gen_Abbr", 21, {}, "", '1', "", "", false},
        {"validity off", ListPopup, "Valid_Date", 9, {}, "", '0', "", "", false},
        {"validity on", CodePopup, "Valid_Date", 9, {"ViewValid_Date"}, "", '0', "", "", true},
        {"production date, code", CodePopup, "Create_Date", 9, {}, "", '0', "", "", false},
        {"production date, list", ListPopup, "Create_Date", 9, {}, "", '0', "", "", true},
        {"tax rate", ListPopup, "Tax_Rate", 9, {"HideInTax"}, "", '0', "", "", false},
        {"small packs", CodePopup, "Pack_Num", 9, {"BreakToTiny"}, "", '0', "", "", true},
        {"middle packs", CodePopup, "MidPack_Num", 9, {}, "", '0', "", "", false},
        {"member card", ListPopup, "Leaguer_Card", 9, {"PF6"}, "", '0', "", "", false},
        {"salesman from staff", CodePopup, "C_Seller", 9, {"SellerFromStuff"}, "", '0', "", "", false},
        {"auditor, list", ListPopup, "Audit_Man", 9, {}, "", '0', "", "", false},
        {"auditor, code", CodePopup, "Audit_Man", 9, {}, "", '0', "", "", true},
        {"checker", ListPopup, "Chk_Man", 9, {"ViewChkMan"}, "", '0', "", "", true},
        {"keeper", ListPopup, "Keep_Man", 9, {"ViewChkMan"}, "", '0', "", "", false},
        {"accountant", ListPopup, "Acc_Man", 9, {"ViewAccMan"}, "", '0', "", "", true},
        {"stock cache", CodePopup, "mRemain_Num", 9, {}, "1234", '0', "", "", false},
        {"client type, its own table", CodePopup, "ClientType_ID", 9, {}, "", '0', "", "cClientType", true},
        {"client type, clients", CodePopup, "ClientType_ID", 9, {}, "", '0', "", "aClient", false},
        {"supplier level", CodePopup, "Supplier_Level", 9, {}, "", '0', "", "", false},
        {"batch", ListPopup, "Batch_No", 9, {"ViewBatch_No"}, "", '0', "", "", true},
        {"field name in other case", CodePopup, "cost_price", 9, {}, "", '0', "", "", false},
        {"any other field", CodePopup, "Client_Name", 30, {}, "", '0', "", "", true},
    };
    // Every case starts from setUp, and all share the same caption, so only the case's own inputs
    // can change visibility.
    for (const Case& c : cases) {
        setUp(c.switchesOn, c.rights, c.kind, c.function);
        EXPECT_EQ(PopupColumnLookOf(c.code, c.field, "标题", c.fieldCount, c.crTable).visible, c.visible)
            << c.name;
    }
}

TEST_F(PopCodeColumns, BackgroundColours) {
    struct Case {
        QString field;
        bool batchShown;
        QColor colour;
    };
    // Batch_No is coloured only when ViewBatch_No is on. The stock columns have their colours
    // whatever that switch is, and other fields get no colour.
    const Case cases[] = {
        {"Batch_No", true, QColor(0xB5, 0xE7, 0xFF)},    {"Batch_No", false, QColor()},
        {"Remain_Num", false, QColor(0xFF, 0xE8, 0xE8)}, {"In_Num", false, QColor(0xFF, 0xD7, 0xD7)},
        {"PerOut_Num", false, QColor(0xFF, 0xD7, 0xD7)}, {"Material_Name", true, QColor()},
    };
    // The same expected colours are checked for both popup kinds, so colour must not depend on the
    // kind.
    for (bool code : {ListPopup, CodePopup})
        for (const Case& c : cases) {
            setUp(c.batchShown ? QStringList{"ViewBatch_No"} : QStringList{}, "", '0', "");
            EXPECT_EQ(PopupColumnLookOf(code, c.field, "数量", 9, "").colour, c.colour)
                << c.field.toStdString();
        }
}

TEST(PopCodeColumnsWidth, FormWidthAt800And1366Pixels) {
    struct Case {
        const char* name;
        bool code;
        int columns;
        int screen;
        int width;
    };
    // A list adds 50 to the columns' width and, when that passes the screen, takes the screen less
    // 10: 751 on 800 gives 790. A code popup adds 70 and is capped at the screen. Below the
    // minimum of 442 passed last, a code popup gets 442 and a list 445.
    const Case cases[] = {
        {"list fits", ListPopup, 600, 800, 650},
        {"list just fits", ListPopup, 750, 800, 800},
        {"list too wide", ListPopup, 751, 800, 790},
        {"list too wide for a wide screen", ListPopup, 1400, 1366, 1356},
        {"list fits a wide screen", ListPopup, 1000, 1366, 1050},
        {"list below the minimum", ListPopup, 300, 800, 445},
        {"code fits", CodePopup, 600, 800, 670},
        {"code just fits", CodePopup, 730, 800, 800},
        {"code too wide", CodePopup, 731, 800, 800},
        {"code too wide for a wide screen", CodePopup, 1300, 1366, 1366},
        {"code below the minimum", CodePopup, 300, 1366, 442},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupFormWidth(c.code, c.columns, c.screen, 442), c.width) << c.name;
}

TEST(PopCodeColumnsCells, ColoursAgainstTheWorkDate) {
    const QDate work(2006, 1, 20);
    struct Case {
        const char* name;
        QString field;
        QString text;
        QColor colour;
    };
    // The 3 passed last is the number of warning months. 2006-04-20 is exactly three months after
    // the work date 2006-01-20 and is red, while a day later is not. Entry dates a year back are
    // blue and exactly half a year back dark green. Stock of 0.0001 counts as none, while 0.0002
    // does not. Field names match whatever their case.
    const Case cases[] = {
        {"valid within the warning months", "Valid_Date", "2006-04-20", Qt::red},
        {"valid beyond them", "Valid_Date", "2006-04-21", QColor()},
        {"valid as digits, expired", "VALID_DATE", "20051231", Qt::red},
        {"no validity", "Valid_Date", "", QColor()},
        {"entered a year ago", "In_Date", "2005-01-20", Qt::blue},
        {"entered half a year ago", "In_Date", "2005-07-20 10:00:00", Qt::darkGreen},
        {"entered lately", "In_Date", "2005-07-21", QColor()},
        {"no entry date", "In_Date", "", QColor()},
        {"no stock", "Remain_Num", "0.0001", Qt::red},
        {"negative stock", "remain_num", "-2", Qt::red},
        {"stock", "Remain_Num", "0.0002", QColor()},
        {"another field", "Material_Name", "2000-01-01", QColor()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopupCellColour(c.field, c.text, work, 3), c.colour) << c.name;
}
