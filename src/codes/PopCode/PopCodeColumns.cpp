/*
 * Decides how the lookup popup shows a column. Its width comes from walking an ordered rule table
 * against the caption, the field and the field count. Its visibility and background colour come
 * from the first visibility row that names the field. A per-cell text colour comes from dates and
 * stock. PopupColumnLookOf joins the two tables, and PopupFormWidth turns the summed visible
 * widths into the form's width. Every rule reads global state (TSysPara, the system parameters,
 * the operator's price rights, the current function caption), so a result follows whatever those
 * hold at call time.
 */
#include "codes/PopCode/PopCodeColumns.h"

#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/text/Gbk.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

// ---- widths ----------------------------------------------------------------

// A width of len × perByte + add bytes of caption, or a fixed one (perByte
// 0); a rule that does not apply to a popup passes to the next rule.
struct PopupWidthValue {
    int perByte = 0;
    int add = 0;
    // applies false makes PopupColumnLookOf skip the row for that popup so a later row decides; a
    // row's list and code values are chosen independently, so one row can fix the code popup's
    // width while passing the list popup on.
    bool applies = true;
    bool centred = false;
};

// In aggregate order perByte, add, applies: a value that never applies, so the row matches nothing
// for that popup.
const PopupWidthValue popupNextRule{0, 0, false};

// With perByte 0 the caption's length drops out, leaving exactly width.
PopupWidthValue popupFixedWidth(int width, bool centred = false) {
    return {0, width, true, centred};
}

// A row matches when any of its tests holds.
struct PopupWidthRow {
    bool goodsWordCaption = false;
    QStringList captionIs = {};
    QStringList captionContains = {};
    QString field = {};
    // With maxFields left at 0 the field-count test never matches; the table uses INT_MIN and
    // INT_MAX for the open ends.
    int minFields = 0; // a field-count rule when maxFields > 0
    int maxFields = 0;
    PopupWidthValue list = {};
    PopupWidthValue code = {};
};

// The first matching row gives the width.
const QList<PopupWidthRow>& popupWidthRows() {
    // Order matters: the caption and field rows come before the field-count rows, so a caption
    // matched by the second row gets 12 per byte + 40 even in a 30-field popup. The field-count
    // rows cover every count (up to 6, 7–8, 9–19, 20–22, 23, 24 up), so the loop always ends with
    // a width. Trace: a 4-byte caption in a 7-field list popup that no earlier row matches gets 4
    // × 11 + 8 = 52.
    static const QList<PopupWidthRow> rows = {
        {.goodsWordCaption = true, .list = {12, 100}, .code = {12, 65}},
        {.captionContains = {QStringLiteral("名称")}, .list = {12, 40}, .code = {12, 40}},
        {.captionIs = {QStringLiteral("有效期至"), QStringLiteral("小包装数"), QStringLiteral("商品简码"),
                       QStringLiteral("中包装数")},
         .list = popupNextRule,
         .code = popupFixedWidth(50)},
        {.captionIs = {QStringLiteral("自设编号"), QStringLiteral("规格型号")},
         .captionContains = {QStringLiteral("日期")},
         .list = popupNextRule,
         .code = popupFixedWidth(65)},
        {.field = QStringLiteral("MaterialUnit_Name"),
         .list = popupFixedWidth(30, true),
         .code = popupFixedWidth(30, true)},
        {.minFields = 24, .maxFields = INT_MAX, .list = {9, 0}, .code = {7, 0}},
        {.minFields = 23, .maxFields = 23, .list = {9, 0}, .code = {8, 0}},
        {.minFields = 20, .maxFields = 22, .list = {10, 0}, .code = {9, 0}},
        {.minFields = 9, .maxFields = 19, .list = {10, 0}, .code = {10, 0}},
        {.minFields = 7, .maxFields = 8, .list = {11, 8}, .code = {11, 8}},
        {.minFields = INT_MIN, .maxFields = 6, .list = {11, 40}, .code = {11, 40}},
    };
    return rows;
}

// Field names are compared without regard to case everywhere in this file.
bool popupSameField(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The tests are OR-ed, so any one is enough; an empty captionIs or captionContains never matches,
// and an empty field is skipped.
bool popupWidthRowMatches(const PopupWidthRow& row, const QString& field, const QString& caption,
                          int fieldCount) {
    if (row.goodsWordCaption && caption == TSysPara.GoodsWord)
        return true;
    if (row.captionIs.contains(caption))
        return true;
    for (const QString& word : row.captionContains)
        if (caption.contains(word))
            return true;
    if (!row.field.isEmpty() && popupSameField(field, row.field))
        return true;
    return row.maxFields > 0 && fieldCount >= row.minFields && fieldCount <= row.maxFields;
}

// ---- visibility and colours ------------------------------------------------

// One test a column must pass to be shown.
enum class PopupShow {
    On,           // the parameter `key` is "Y"
    Off,          // the parameter `key` is not "Y"
    NotBothOn,    // not both `key` and `key2` are "Y"
    NotInSales,   // not `key` "Y" while the current function's caption holds "销售"
    Right,        // the operator holds the price right `key` (P1..P4)
    AtMostFields, // the popup has at most `count` fields
    MedicalKind,  // the product kind is '1', '3' or '5'
    Mode,         // the popup's mode is `key`
    Never,
};

struct PopupShowTest {
    PopupShow test;
    const char* key = "";
    const char* key2 = "";
    int count = 0;
};

// A column is shown when all tests of its popup's list hold (an empty list:
// always shown).
struct PopupVisibilityRow {
    QStringList fields;
    QList<PopupShowTest> list;
    QList<PopupShowTest> code;
    QColor colour;
};

// Windows colour values ($BBGGRR) as colours.
QColor popupWindowsColour(unsigned value) {
    // Unpacks 0xBBGGRR: the low byte is red, the next green, the third blue.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

const QList<PopupVisibilityRow>& popupVisibilityRows() {
    // Builds a QStringList from Latin-1 names for the table below.
    const auto f = [](std::initializer_list<const char*> names) {
        QStringList list;
        for (const char* name : names)
            list << QLatin1String(name);
        return list;
    };
    // Only the first row whose fields include the column counts; a field named by no row stays
    // visible with no colour. Tests in one list are AND-ed, so Bar_No in a code popup needs
    // ScanBar on and at most 26 fields.
    static const QList<PopupVisibilityRow> rows = {
        {f({"Color_Name"}), {{PopupShow::Off, "PF7"}}, {{PopupShow::Off, "PF7"}}, {}},
        {f({"Bar_No"}),
         {{PopupShow::On, "ScanBar"}},
         {{PopupShow::On, "ScanBar"}, {PopupShow::AtMostFields, "", "", 26}},
         {}},
        {f({"Cost_Price"}),
         {{PopupShow::Right, "P1"}, {PopupShow::NotInSales, "OutHideInPrice"}},
         {{PopupShow::Right, "P1"}, {PopupShow::NotInSales, "OutHideInPrice"}},
         {}},
        {f({"Retail_Price"}),
         {{PopupShow::Right, "P2"}},
         {{PopupShow::Right, "P2"}, {PopupShow::NotBothOn, "JobHideRetail", "JobPriceSale"}},
         {}},
        {f({"Job_Price"}), {{PopupShow::Right, "P3"}}, {{PopupShow::Right, "P3"}}, {}},
        {f({"Lowest_Amt"}), {}, {{PopupShow::Right, "P4"}, {PopupShow::On, "ViewLowestPrice"}}, {}},
        {f({"OStorePos_ID", "StorePos_ID"}), {}, {{PopupShow::Never}}, {}},
        {f({"SelfDef_No"}), {}, {{PopupShow::On, "SelfDef"}, {PopupShow::AtMostFields, "", "", 26}}, {}},
        {f({"M_Abbr"}), {}, {{PopupShow::AtMostFields, "", "", 26}}, {}},
        {f({"mFix_Per"}), {}, {{PopupShow::Off, "HideSellorRate"}}, {}},
        {f({"Factory_Code"}), {}, {{PopupShow::On, "ViewFactory_Code"}}, {}},
        {f({"Gen_Name"}), {}, {{PopupShow::MedicalKind}}, {}},
        {f({"Gen_Abbr"}), {}, {{PopupShow::MedicalKind}, {PopupShow::AtMostFields, "", "", 20}}, {}},
        {f({"Valid_Date"}), {{PopupShow::On, "ViewValid_Date"}}, {{PopupShow::On, "ViewValid_Date"}}, {}},
        {f({"Create_Date"}), {}, {{PopupShow::On, "ViewCreate_Date"}}, {}},
        {f({"Tax_Rate"}), {{PopupShow::Off, "HideInTax"}}, {{PopupShow::Off, "HideInTax"}}, {}},
        {f({"Pack_Num"}), {}, {{PopupShow::On, "BreakToTiny"}}, {}},
        {f({"MidPack_Num"}), {}, {{PopupShow::On, "ViewPack"}}, {}},
        {f({"Leaguer_Card"}), {{PopupShow::Off, "PF6"}}, {{PopupShow::Off, "PF6"}}, {}},
        {f({"C_Seller"}), {}, {{PopupShow::Off, "SellerFromStuff"}}, {}},
        {f({"Audit_Man"}), {{PopupShow::On, "Need_InAudit"}}, {}, {}},
        {f({"Chk_Man"}), {{PopupShow::On, "ViewChkMan"}}, {}, {}},
        {f({"Keep_Man"}), {{PopupShow::On, "ViewKeepMan"}}, {}, {}},
        {f({"Acc_Man"}), {{PopupShow::On, "ViewAccMan"}}, {}, {}},
        {f({"mRemain_Num"}), {}, {{PopupShow::Never}}, {}},
        {f({"ClientType_ID"}), {}, {{PopupShow::Mode, "cClientType"}}, {}},
        {f({"Supplier_Level"}), {}, {{PopupShow::Never}}, {}},
        {f({"Batch_No"}),
         {{PopupShow::On, "ViewBatch_No"}},
         {{PopupShow::On, "ViewBatch_No"}},
         popupWindowsColour(0xFFE7B5)},
        {f({"Remain_Num"}), {}, {}, popupWindowsColour(0xE8E8FF)},
        {f({"In_Num", "PerOut_Num"}), {}, {}, popupWindowsColour(0xD7D7FF)},
    };
    return rows;
}

bool popupParaOn(const char* key) {
    // A parameter SysParaField does not find counts as off: On fails and Off passes.
    const QString* value = SysParaField(QLatin1String(key));
    return value && *value == QLatin1String("Y");
}

bool popupPriceRight(const char* key) {
    const QString name = QLatin1String(key);
    if (name == QLatin1String("P1"))
        return TsOperator.P1;
    if (name == QLatin1String("P2"))
        return TsOperator.P2;
    if (name == QLatin1String("P3"))
        return TsOperator.P3;
    // A key other than P1..P4 yields false, which hides the column.
    return name == QLatin1String("P4") && TsOperator.P4;
}

bool popupPasses(const PopupShowTest& t, int fieldCount, const QString& crTable) {
    switch (t.test) {
    case PopupShow::On:
        return popupParaOn(t.key);
    case PopupShow::Off:
        return !popupParaOn(t.key);
    case PopupShow::NotBothOn:
        return !(popupParaOn(t.key) && popupParaOn(t.key2));
    case PopupShow::NotInSales:
        return !(popupParaOn(t.key) &&
                 TMVars::state().CurrentFunctionCaption.contains(QStringLiteral("销售")));
    case PopupShow::Right:
        return popupPriceRight(t.key);
    case PopupShow::AtMostFields:
        return fieldCount <= t.count;
    case PopupShow::MedicalKind:
        return TSysPara.ProductKind == '1' || TSysPara.ProductKind == '3' || TSysPara.ProductKind == '5';
    case PopupShow::Mode:
        return crTable == QLatin1String(t.key);
    case PopupShow::Never:
        return false;
    }
    // Reached only for a value outside the enumerators handled above.
    return true;
}

// "YYYY-MM-DD", perhaps with a time, as "YYYYMMDD".
QString popupDayDigits(const QString& text) {
    QString digits = text.trimmed();
    digits.remove('-');
    digits.remove(':');
    // The separators go first, so the cut at eight drops a time part that follows the date
    // together with the space before it.
    return digits.left(8);
}

} // namespace

// Example: a 6-byte caption in a 24-field code popup that no caption or field rule matches gets 6
// × 7 = 42 wide.
PopupColumnLook PopupColumnLookOf(bool codePopup, const QString& field, const QString& caption,
                                  int fieldCount, const QString& crTable) {
    PopupColumnLook look;
    // Width scales with the caption length as text::gbkLength measures it.
    const int length = text::gbkLength(caption);
    for (const PopupWidthRow& row : popupWidthRows()) {
        const PopupWidthValue& value = codePopup ? row.code : row.list;
        if (!value.applies || !popupWidthRowMatches(row, field, caption, fieldCount))
            continue;
        look.width = length * value.perByte + value.add;
        look.centred = value.centred;
        break;
    }
    // Overrides whatever the table gave, even a fixed width.
    if (codePopup && popupSameField(field, QStringLiteral("Gen_Abbr")))
        look.width = 65;

    for (const PopupVisibilityRow& row : popupVisibilityRows()) {
        if (!std::any_of(row.fields.begin(), row.fields.end(),
                         [&](const QString& name) { return popupSameField(field, name); }))
            continue;
        // visible starts true and is AND-ed with each test, so an empty list keeps the column
        // shown; every test is still evaluated after one fails.
        for (const PopupShowTest& t : codePopup ? row.code : row.list)
            look.visible = look.visible && popupPasses(t, fieldCount, crTable);
        // A hidden column gets no colour; a shown one takes the row's colour, which stays invalid
        // for rows that give none.
        look.colour = look.visible ? row.colour : QColor();
        break;
    }
    return look;
}

// The code popup adds 70 to the columns' width and caps it at the screen; the list popup adds 50
// and, on a narrower screen, takes the screen less 10. Example list popup: columns 900, screen 800
// gives 790; columns 300, minimum 400 gives 403, since only the list popup adds 3 to its minimum.
int PopupFormWidth(bool codePopup, int visibleColumnsWidth, int screenWidth, int minimumWidth) {
    if (codePopup) {
        const int wanted = visibleColumnsWidth + 70;
        return qMax(screenWidth < wanted ? screenWidth : wanted, minimumWidth);
    }
    const int wanted = visibleColumnsWidth + 50;
    const int width = screenWidth < wanted ? screenWidth - 10 : wanted;
    return width < minimumWidth ? minimumWidth + 3 : width;
}

QColor PopupCellColour(const QString& field, const QString& text, const QDate& workDate, int inWarnMonth) {
    const auto dayText = [](const QDate& date) { return date.toString(QStringLiteral("yyyyMMdd")); };
    if (popupSameField(field, QStringLiteral("Valid_Date"))) {
        const QString day = popupDayDigits(text);
        return !day.isEmpty() && day <= dayText(workDate.addMonths(inWarnMonth)) ? QColor(Qt::red) : QColor();
    }
    if (popupSameField(field, QStringLiteral("In_Date"))) {
        const QString day = popupDayDigits(text);
        if (day.isEmpty())
            return {};
        if (day <= dayText(workDate.addMonths(-12)))
            return Qt::blue;
        if (day <= dayText(workDate.addMonths(-6)))
            return Qt::darkGreen;
        return {};
    }
    if (popupSameField(field, QStringLiteral("Remain_Num")))
        return text.trimmed().toDouble() <= 0.0001 ? QColor(Qt::red) : QColor();
    return {};
}
