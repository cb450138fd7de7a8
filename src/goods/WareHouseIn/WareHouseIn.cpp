/*
 * Shows one goods record, or a service item, for adding or editing, and saves it. build lays the
 * fields out from the two Spot tables and registers each line edit in edits_, each lookup button
 * in lookups_, each grey name panel in names_ and each caption in labels_, keyed by column name or
 * by the widget that hides with the field. When the user types, edited_ is marked for that column;
 * fieldLeft recomputes derived prices when a field is left, and showName fills the name panels
 * from the code tables. LoadMaterialForEdit or ApplyGoodsFormRequest fills the fields and stored_
 * through ShowMaterialRow. BeginNewRecord starts an empty row instead. btnOKClick collects
 * enteredValues and runs CheckMaterialInput step by step, then inserts or updates the row. After
 * an insert the form stays open for the next record; after an update it closes.
 */
#include "goods/WareHouseIn/WareHouseIn.h"
#include "goods/Switches.h"

#include "codes/CodeIn/CodeInOpeners.h"
#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Pickers/Pickers.h"
#include "codes/QuickAdds/QuickAdds.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "core/text/TextHelpers.h"
#include "core/workstation/Settings.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Where a field sits: the head of the form (code, name, classes, commission
// and points) or the goods-only panel; a row of three cells of 262 pixels,
// a caption of 96 and the control beside it.
constexpr int cellWidth = 262;
// Vertical pitch of a grid row: a field in grid cell n sits at top + (n / 3) * 27.
constexpr int rowHeight = 27;
// The head grid starts below the button bar (y 6, height 27) and the hint line (y 38, height 20).
constexpr int headTop = 64;

// One entry of a layout table; span is how many of a row's three cells the field takes.
struct Spot {
    const char* column; // null: an empty cell
    int span = 1;
};

// With nothing hidden these 13 entries fill 14 cells: Material_Name takes two, and the null entry
// leaves the last cell of the second row empty, so the three classes start the third row. (14 + 2)
// / 3 gives the five rows that build assumes for the head.
const QList<Spot>& headSpots() {
    static const QList<Spot> spots = {
        {"Material_ID"},  {"Material_Name", 2}, {"M_Abbr"},          {"SelfDef_No"},
        {nullptr},        {"Material_BigType"}, {"MidType_ID"},      {"Material_TinyType"},
        {"mFix_Per"},     {"Mate_PrizeFix"},    {"SellerLow_Price"}, {"Mate_ScoreRate"},
        {"Mate_ScoreFix"}};
    return spots;
}

// Laid out in this order after the head. With nothing hidden, each null entry takes the first cell
// of a row, so each two-cell field after it (Authorize_No, Pattern_Same, mRemark) fills the other
// two cells.
const QList<Spot>& goodsSpots() {
    static const QList<Spot> spots = {{"Material_Unit"},
                                      {"Material_Pattern", 2},
                                      {"Create_Addr"},
                                      {"Cost_Price"},
                                      {"Retail_Price"},
                                      {"Job_Price"},
                                      {"Lowest_Amt"},
                                      {"First_Price"},
                                      {"RetailPrice_Per"},
                                      {"In_Agio"},
                                      {"Work_Price"},
                                      {"Lowest_Num"},
                                      {"Top_Num"},
                                      {"Def_Num"},
                                      {"Color_ID"},
                                      {"Bar_No"},
                                      {"Ware_No"},
                                      {"M_Weight"},
                                      {"IsAgentSale"},
                                      {"Valid_Year"},
                                      {"Reg_Mark"},
                                      {"MidPack_Num"},
                                      {"Pack_Num"},
                                      {"Mid_Unit"},
                                      {"Tiny_Unit"},
                                      {"Mid_RetailPrice"},
                                      {"Tiny_RetailPrice"},
                                      {"Factory_Code"},
                                      {"ReagentType_ID"},
                                      {"Gen_Name"},
                                      {"Gen_Abbr"},
                                      {"MateKind_Name"},
                                      {"SelfDefKind_Name"},
                                      {"MediKind_Name"},
                                      {"MediInsure_No"},
                                      {"SelfPay_Type"},
                                      {"SelfPay_Rate"},
                                      {"IsODC"},
                                      {nullptr},
                                      {"Authorize_No", 2},
                                      {nullptr},
                                      {"Pattern_Same", 2},
                                      {nullptr},
                                      {"mRemark", 2}};
    return spots;
}

// The fields the service face shows below the name: they stay on the form
// when the goods-only panel is hidden.
const QSet<QString>& serviceFaceFields() {
    // build parents these fields to the dialog rather than to pNot_FW, at the same screen spot
    // they would have in the panel. Hiding the panel therefore leaves them, and SetServiceFace
    // then moves them.
    static const QSet<QString> fields{"Retail_Price", "mRemark", "MediInsure_No", "SelfPay_Rate",
                                      "SelfPay_Type"};
    return fields;
}

// Code fields with a grey name panel, and the category fields whose code box
// stands before the stored name.
const QSet<QString>& namedCodes() {
    // Each of these becomes a 46-pixel code edit, a "..." lookup button and a grey name panel.
    // showName refills the panel on every text change.
    static const QSet<QString> codes{"Material_BigType", "MidType_ID", "Material_TinyType",
                                     "Material_Unit",    "Color_ID",   "ReagentType_ID"};
    return codes;
}

// Object names of the grey name panels, by column.
const QHash<QString, QString>& namePanelNames() {
    static const QHash<QString, QString> names{{"Material_BigType", "eMaterialBigType_Name"},
                                               {"MidType_ID", "eMidType_Name"},
                                               {"Material_TinyType", "eMaterialTinyType_Name"},
                                               {"Material_Unit", "eMaterialUnit_Name"},
                                               {"Color_ID", "eColor_Name"},
                                               {"ReagentType_ID", "eReagentType_Name"}};
    return names;
}

// The category columns (stored by name) and their code tables.
struct Category {
    const char* column;
    const char* code;
    const char* table;
};
// Each category gets an extra three-character code edit, registered in edits_ under its code
// column (such as MateKind_ID). Its stored-name edit is registered under the name column.
const Category categories[] = {{"MateKind_Name", "MateKind_ID", "cMateKind"},
                               {"SelfDefKind_Name", "SelfDefKind_ID", "cSelfDefKind"},
                               {"MediKind_Name", "MediKind_ID", "cMediKind"}};

// Matches either the stored-name column or the code column, so showName and Lookup can take either
// one. Returns null for any other column.
const Category* categoryOf(const QString& column) {
    for (const Category& c : categories)
        if (column == c.column || column == c.code)
            return &c;
    return nullptr;
}

// The button is a child of parent, placed at place in parent coordinates.
QPushButton* smallButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    // Lookup buttons take no focus: Enter goes from field to field.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Gathers every SysParaKey's value through its member pointer, plus the product kind, the PF7
// colour switch and the operator rights P1 to P4. build and ApplyFieldVisibility both pass this to
// HiddenMaterialControls, so the layout and the visibility use the same hidden set.
MaterialVisibilityInput visibilityInput() {
    MaterialVisibilityInput input;
    for (const SysParaKey& key : SysParaKeys())
        input.para.insert(key.name, TSysPara.*key.field);
    input.productKind = TSysPara.ProductKind;
    // PF7 counts as on only when its trimmed text is exactly "Y".
    input.hideColour = TSysPara.PF7.trimmed() == "Y";
    input.p1 = TsOperator.P1;
    input.p2 = TsOperator.P2;
    input.p3 = TsOperator.P3;
    input.p4 = TsOperator.P4;
    return input;
}

} // namespace

// GoodsWord and OriginWord must be set before build, because the captions are made from them. The
// connections below need the widgets build creates. Fields stay disabled until BeginNewRecord or
// LoadMaterialForEdit enables them.
TWareHouseIn_F::TWareHouseIn_F(QWidget* parent) : QDialog(parent) {
    if (!TSysPara.GoodsWord.isEmpty())
        GoodsWord = TSysPara.GoodsWord;
    if (!TSysPara.OriginWord.isEmpty())
        OriginWord = TSysPara.OriginWord;
    build();
    // setText also emits textChanged, so a loaded or restored name refreshes the abbreviation too,
    // cut to 30 characters. In add mode any name change enables saving.
    connect(field("Material_Name"), &QLineEdit::textChanged, this, [this](const QString& name) {
        field("M_Abbr")->setText(TMVars::MakeAbbreviationOfLength(name, 30));
        if (EditMode == 'A')
            btnOK->setEnabled(true);
    });
    connect(field("Gen_Name"), &QLineEdit::textChanged, this,
            [this](const QString& name) { field("Gen_Abbr")->setText(TMVars::MakeAbbreviation(name)); });
    // Enter belongs to the fields: no button takes it as its default, so Enter
    // never saves by itself.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &TWareHouseIn_F::btnOKClick);
    connect(btnExit, &QPushButton::clicked, this, &TWareHouseIn_F::btnExitClick);
    connect(btnAddBig, &QPushButton::clicked, this, &TWareHouseIn_F::btnAddBigClick);
    connect(btnMidType, &QPushButton::clicked, this, &TWareHouseIn_F::btnMidTypeClick);
    connect(btnAddSmall, &QPushButton::clicked, this, &TWareHouseIn_F::btnAddSmallClick);
    connect(btnHelp, &QPushButton::clicked, this, &TWareHouseIn_F::btnHelpClick);
    connect(btnPatternStock, &QPushButton::clicked, this, &TWareHouseIn_F::btnPatternStockClick);
    connect(btnSameModel, &QPushButton::clicked, this, &TWareHouseIn_F::btnSameModelClick);
    ApplyFieldVisibility();
    setFieldsEnabled(false);
}

// Creates every control with a fixed geometry. The cells are advanced from the hidden set, so the
// fields that show close up without gaps.
void TWareHouseIn_F::build() {
    const auto topButton = [this](QPushButton*& made, const char* name, const char* caption, int x,
                                  int width) {
        made = new QPushButton(QString::fromUtf8(caption), this);
        made->setObjectName(name);
        made->setGeometry(x, 6, width, 27);
    };
    // Save starts disabled. Typing a name, pressing Enter on the code fields in add mode, or
    // loading for editing turns it on.
    topButton(btnOK, "btnOK", "保存&S", 8, 80);
    btnOK->setEnabled(false);
    topButton(btnExit, "btnExit", "返回&X", 92, 80);
    topButton(btnAddBig, "btnAddBig", "新建大类&B", 182, 96);
    topButton(btnMidType, "btnMidType", "新建中类&M", 282, 96);
    topButton(btnAddSmall, "btnAddSmall", "新建小类&L", 382, 96);
    topButton(btnHelp, "btnHelp", "帮助&H", 482, 70);
    // Kept hidden, but its checked state is still read by PrepareNextRecord and written to
    // LocalPara by done.
    cbPriorNameOnNew = new QCheckBox("自动回带上条记录的名称", this);
    cbPriorNameOnNew->setObjectName("cbPriorNameOnNew");
    cbPriorNameOnNew->setGeometry(562, 9, 200, 22);
    cbPriorNameOnNew->hide();
    // Shows the price-rule hint from ApplyFieldVisibility, and a continue-adding note after a save
    // in add mode.
    lHint = new QLabel(this);
    lHint->setObjectName("lHint");
    lHint->setStyleSheet("color: red");
    lHint->setGeometry(8, 38, 780, 20);

    // The goods-only panel. SetServiceFace hides it as a whole.
    pNot_FW = new QWidget(this);
    pNot_FW->setObjectName("pNot_FW");
    const QSet<QString> hidden = HiddenMaterialControls(visibilityInput());
    // panelTop = 64 + 5 * 27 + 4 = 203. The panel itself sits at 199 and its first row at 4 inside
    // it, so that row lands at 203.
    const int headRows = 5;
    const int panelTop = headTop + headRows * rowHeight + 4;
    // Linear search of MaterialColumns by column name. put uses the result's control and limit, so
    // every non-null spot column has to be found here.
    const auto columnOf = [](const QString& name) -> const MaterialColumn* {
        for (const MaterialColumn& column : MaterialColumns())
            if (column.column == name)
                return &column;
        return nullptr;
    };
    // Registers the edit in edits_ under its column, not its object name. textEdited fires only
    // for user typing, so edited_ marks only real edits; leaving the field runs fieldLeft and
    // Enter runs enterPressed.
    const auto lineEdit = [this](QWidget* parent, const QString& name, const QString& column, int limit) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(name);
        if (limit > 0)
            edit->setMaxLength(limit);
        edits_.insert(column, edit);
        connect(edit, &QLineEdit::textEdited, this, [this, column] { edited_[column] = true; });
        connect(edit, &QLineEdit::editingFinished, this, [this, column] { fieldLeft(column); });
        connect(edit, &QLineEdit::returnPressed, this, [this, column] { enterPressed(column); });
        return edit;
    };
    // The button opens Lookup for its column and is reachable through lookups_ by that column.
    const auto lookupButton = [this](QWidget* parent, const QString& column, const QString& name,
                                     const QString& caption, const QRect& place) {
        QPushButton* lookup = smallButton(parent, name, caption, place);
        connect(lookup, &QPushButton::clicked, this, [this, column] { Lookup(column); });
        lookups_.insert(column, lookup);
        return lookup;
    };
    // A sunken grey label, reachable through names_ by column, that shows the name of the code
    // beside it.
    const auto namePanel = [this](QWidget* parent, const QString& column, const QString& name,
                                  const QRect& place) {
        auto* panel = new QLabel(parent);
        panel->setObjectName(name);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setStyleSheet("background: #e0e0e0");
        panel->setGeometry(place);
        names_.insert(column, panel);
        return panel;
    };
    // One field at (x, y) of its parent: caption, control and what comes with it.
    const auto put = [&](const Spot& spot, QWidget* parent, int x, int y) {
        const QString name = QString::fromLatin1(spot.column);
        const MaterialColumn* column = columnOf(name);
        // The control starts past the 96-pixel caption plus 2 pixels. Its width is span * 262 -
        // 104: 158 for one cell, 420 for two.
        const int controlLeft = x + 98;
        const int controlWidth = spot.span * cellWidth - 104;
        auto* label = new QLabel(MaterialCaption(name, GoodsWord, OriginWord, TSysPara.ProductKind), parent);
        label->setObjectName("l" + name);
        label->setGeometry(x, y + 3, 96, 18);
        // The widget that is hidden together with the caption; it becomes the key in labels_.
        QWidget* shown = nullptr; // what hides with the field
        // The OTC flag is a checkbox with its own text, so its caption is cleared. The event
        // filter turns Enter on it into a move to the save button.
        if (name == "IsODC") {
            cbIsODC = new QCheckBox("是OTC", parent);
            cbIsODC->setObjectName(column->control);
            cbIsODC->setGeometry(controlLeft, y, controlWidth, 23);
            cbIsODC->installEventFilter(this);
            label->clear();
            labels_.insert(cbIsODC, label);
            return;
        }
        // The code edit takes 0 to 46, the button 47 to 69 and the panel the rest. For a one-cell
        // field the panel is 158 - 70 = 88 pixels wide.
        if (namedCodes().contains(name)) {
            auto* box = new QWidget(parent);
            box->setObjectName(column->control + "Box");
            box->setGeometry(controlLeft, y, controlWidth, 23);
            lineEdit(box, column->control, name, column->limit)->setGeometry(0, 0, 46, 23);
            lookupButton(box, name, "btn" + name, "...", QRect(47, 0, 22, 23));
            namePanel(box, name, namePanelNames().value(name), QRect(70, 0, controlWidth - 70, 23));
            connect(field(name), &QLineEdit::textChanged, this, [this, name] { showName(name); });
            // The whole box hides with the field. ApplyFieldVisibility strips the "Box" suffix
            // from its name to match it to the hidden control.
            shown = box;
        } else if (const Category* category = categoryOf(name)) {
            // The code box before the name, which is what the row stores.
            auto* box = new QWidget(parent);
            // The box is named after the code column, such as eMateKind_IDBox, unlike the other
            // boxes, which take the stored column's control name.
            box->setObjectName(QStringLiteral("e") + category->code + "Box");
            box->setGeometry(controlLeft, y, controlWidth, 23);
            QLineEdit* code = lineEdit(box, QStringLiteral("e") + category->code, category->code, 3);
            code->setGeometry(0, 0, 46, 23);
            lookupButton(box, name, "btn" + name, "...", QRect(47, 0, 22, 23));
            // The stored name is filled only from the code, through showName or Lookup, so it
            // takes neither typing nor focus.
            QLineEdit* stored = lineEdit(box, column->control, name, column->limit);
            stored->setReadOnly(true);
            stored->setFocusPolicy(Qt::NoFocus);
            stored->setGeometry(70, 0, controlWidth - 70, 23);
            connect(code, &QLineEdit::textChanged, this, [this, name] { showName(name); });
            shown = box;
        } else if (name == "Material_Pattern" || name == "Mid_Unit" || name == "Tiny_Unit" ||
                   name == "Create_Addr") {
            auto* box = new QWidget(parent);
            box->setObjectName(column->control + "Box");
            box->setGeometry(controlLeft, y, controlWidth, 23);
            // The pattern edit leaves 140 pixels for the "..." button and the 114-pixel stock
            // button. Across two cells that gives an edit 280 wide, "..." at 281 and the stock
            // button at 305. The other boxes leave 24 pixels for "..." only.
            const int editWidth = name == "Material_Pattern" ? controlWidth - 140 : controlWidth - 24;
            lineEdit(box, column->control, name, column->limit)->setGeometry(0, 0, editWidth, 23);
            QPushButton* lookup =
                lookupButton(box, name, "btn" + name, "...", QRect(editWidth + 1, 0, 22, 23));
            if (name == "Material_Pattern") {
                lookup->setToolTip("选择已有型号");
                btnPatternStock =
                    smallButton(box, "btnPatternStock", "同型号有库存的", QRect(editWidth + 25, 0, 114, 23));
            }
            shown = box;
        } else if (name == "Pattern_Same") {
            // Fixed at 200 pixels, so the check button and the separator hint fit on the same row.
            lineEdit(parent, column->control, name, column->limit)->setGeometry(controlLeft, y, 200, 23);
            field(name)->setToolTip("如果有多个可替代型号，请用英文的逗号分隔");
            btnSameModel = smallButton(parent, "btnSameModel", "√", QRect(controlLeft + 201, y, 22, 23));
            btnSameModel->setToolTip("可替代型号中有库存的");
            auto* hint = new QLabel("用英文逗号分隔", parent);
            hint->setObjectName("lPatternSame");
            hint->setGeometry(controlLeft + 228, y + 3, 150, 18);
            shown = field(name);
        } else {
            lineEdit(parent, column->control, name, column->limit)
                ->setGeometry(controlLeft, y, controlWidth, 23);
            shown = field(name);
        }
        // lBar_NoOff sits where the barcode edit does. ApplyFieldVisibility shows it only while
        // the edit is hidden.
        if (name == "Bar_No") {
            // Shops look for the barcode here: while the switch is off its
            // place says where to turn it on.
            lBar_NoOff = new QLabel("需勾选“使用条码扫描枪”", parent);
            lBar_NoOff->setObjectName("lBar_NoOff");
            lBar_NoOff->setToolTip("参数设置 → 设备 → 勾选“使用条码扫描枪”后录入条码号");
            lBar_NoOff->setGeometry(controlLeft, y + 3, controlWidth, 18);
        }
        labels_.insert(shown, label);
    };
    // Walks a spot table over a three-column grid. cell counts the cells taken so far; the
    // function returns the number of rows used.
    const auto flow = [&](const QList<Spot>& spots, int top,
                          const std::function<QWidget*(const Spot&)>& parentOf,
                          const std::function<int(const Spot&)>& offsetOf) {
        int cell = 0;
        for (const Spot& spot : spots) {
            // A field that would cross the row end starts the next row. For example, at cell 5 a
            // two-cell field gives 5 % 3 + 2 = 4 > 3, so cell becomes 6.
            if (cell % 3 + spot.span > 3)
                cell += 3 - cell % 3;
            if (spot.column)
                put(spot, parentOf(spot), 6 + (cell % 3) * cellWidth,
                    top + offsetOf(spot) + (cell / 3) * rowHeight);
            // A field the parameters hide gives its cell to the next one.
            if (!spot.column || qstrcmp(spot.column, "Bar_No") == 0 ||
                !hidden.contains(columnOf(QString::fromLatin1(spot.column))->control))
                cell += spot.span;
        }
        // Rounds up to whole rows: 14 cells give 5 rows, 16 cells give 6.
        return (cell + 2) / 3;
    };
    flow(
        headSpots(), headTop, [this](const Spot&) -> QWidget* { return this; },
        [](const Spot&) { return 0; });
    const auto onForm = [](const Spot& spot) {
        return spot.column && serviceFaceFields().contains(spot.column);
    };
    // Goods fields start 4 pixels inside the panel. The service-face fields are parented to the
    // dialog and shifted by the panel's top, panelTop - 4, so they land at the same screen
    // position either way.
    const int goodsRows = flow(
        goodsSpots(), 4, [&](const Spot& spot) -> QWidget* { return onForm(spot) ? this : pNot_FW; },
        [&](const Spot& spot) { return onForm(spot) ? panelTop - 4 : 0; });
    pNot_FW->setGeometry(0, panelTop - 4, 800, goodsRows * rowHeight + 8);
    // The panel goes below its sibling widgets, so the dialog-parented service-face fields that
    // overlap it stay on top.
    pNot_FW->lower();
    resize(800, panelTop + goodsRows * rowHeight + 12);
}

void TWareHouseIn_F::showName(const QString& column) {
    // The name column is the code column with "_ID" replaced by "_Name", for example MateKind_ID
    // to MateKind_Name in cMateKind. While a row is loading, the name it stores is kept.
    if (const Category* category = categoryOf(column)) {
        // A row being shown keeps the name it stores, even one its code table
        // no longer holds.
        if (!loading_)
            field(category->column)
                ->setText(TMVars::LookupFieldByKey(category->code,
                                                   QString(category->code).replace("_ID", "_Name"),
                                                   category->table, field(category->code)->text().trimmed()));
        return;
    }
    const QString code = field(column)->text().trimmed();
    const QString top = field("Material_BigType")->text().trimmed();
    QString name;
    // An empty code leaves name empty, which clears the panel.
    if (code.isEmpty()) {
    } else if (column == "Material_BigType") {
        name = TMVars::QueryScalarText(
            "select MaterialBigType_Name from cMaterialBigType where MaterialBigType_ID=" + db::quote(code));
    } else if (column == "MidType_ID") {
        // The middle and small classes are looked up within the current big class. In the
        // four-level catalogue the small class is also looked up within the middle class.
        name = TMVars::QueryScalarText("select MidType_Name from cMidType where MaterialBigType_ID=" +
                                       db::quote(top) + " and MidType_ID=" + db::quote(code));
    } else if (column == "Material_TinyType") {
        QString sql =
            "select MaterialTinyType_Name from cMaterialTinyType where MaterialBigType_ID=" + db::quote(top) +
            " and MaterialTinyType_ID=" + db::quote(code);
        if (goods::SwitchOn(TSysPara.FourDir))
            sql += " and MidType_ID=" + db::quote(field("MidType_ID")->text().trimmed());
        name = TMVars::QueryScalarText(sql);
    } else if (column == "Material_Unit") {
        name = TMVars::LookupFieldByKey("MaterialUnit_ID", "MaterialUnit_Name", "cMaterialUnit", code);
    } else if (column == "Color_ID") {
        name = TMVars::LookupFieldByKey("Color_ID", "Color_Name", "cColor", code);
    } else if (column == "ReagentType_ID") {
        name = TMVars::LookupFieldByKey("ReagentType_ID", "ReagentType_Name", "cReagentType", code);
    }
    if (QLabel* panel = namePanel(column))
        panel->setText(name.trimmed());
    // The classes below follow the one above them.
    if (column == "Material_BigType") {
        showName("MidType_ID");
        showName("Material_TinyType");
    }
}

// Each labels_ key is the widget that hides with its field; a trailing "Box" is stripped to get
// the control name compared with the hidden set. The second loop hides the remaining hidden
// controls that are not fields, such as buttons and hints; that loop only hides.
void TWareHouseIn_F::ApplyFieldVisibility() {
    const QSet<QString> hidden = HiddenMaterialControls(visibilityInput());
    for (auto it = labels_.begin(); it != labels_.end(); ++it) {
        const bool hide = hidden.contains(it.key()->objectName().remove(QRegularExpression("Box$")));
        it.key()->setVisible(!hide);
        it.value()->setVisible(!hide);
    }
    // Buttons and hints that go with a field.
    for (const QString& name : hidden)
        if (QWidget* control = findChild<QWidget*>(name); control && !labels_.contains(control))
            control->hide();
    // The barcode caption is always shown, even when the first loop hid it, so the note in the
    // barcode's place keeps its caption.
    lBar_NoOff->setVisible(field("Bar_No")->isHidden());
    findChild<QLabel*>("lBar_No")->show();
    const bool perRetail = goods::SwitchOn(TSysPara.PerRetailPrice),
               agio = goods::SwitchOn(TSysPara.ViewInAgio), jobAgio = goods::SwitchOn(TSysPara.InIsJobAgio);
    lHint->setText(PriceRuleHint(perRetail, agio, jobAgio));
}

// Runs when a field is left and keeps the derived prices in step. In add mode, an empty purchase
// price takes the first price, and an empty lowest amount takes the purchase price. The retail
// price follows the purchase price and the percentage. The after-discount price follows the retail
// or wholesale price and the discount.
void TWareHouseIn_F::fieldLeft(const QString& column) {
    QLineEdit* purchase = field("Cost_Price");
    // Recomputes retail only while the percentage field is shown.
    const auto retailRecompute = [&] {
        if (!field("RetailPrice_Per")->isHidden())
            setComputed("Retail_Price",
                        RetailFromPercentage(purchase->text(), field("RetailPrice_Per")->text()));
    };
    // ViewInAgio is passed to DiscountedPurchasePrice together with both the retail and the
    // wholesale price. Nothing is recomputed while the discount field is hidden.
    const auto discountedRecompute = [&] {
        if (!field("In_Agio")->isHidden())
            setComputed("Work_Price", DiscountedPurchasePrice(
                                          goods::SwitchOn(TSysPara.ViewInAgio), field("Retail_Price")->text(),
                                          field("Job_Price")->text(), field("In_Agio")->text()));
    };
    if (column == "First_Price") {
        if (EditMode == 'A' && purchase->text().isEmpty())
            setComputed("Cost_Price", field("First_Price")->text());
    } else if (column == "Cost_Price") {
        if (EditMode == 'A' && field("Lowest_Amt")->text().isEmpty())
            setComputed("Lowest_Amt", purchase->text());
        retailRecompute();
    } else if (column == "RetailPrice_Per") {
        retailRecompute();
    } else if (column == "Retail_Price") {
        if (goods::SwitchOn(TSysPara.ViewInAgio))
            discountedRecompute();
    } else if (column == "Job_Price") {
        if (goods::SwitchOn(TSysPara.InIsJobAgio))
            discountedRecompute();
    } else if (column == "In_Agio") {
        // A zero purchase price takes the after-discount price as it stood before this field was
        // left. Only then is the after-discount price recomputed.
        if (TMVars::TextToFloat(purchase->text()) == 0)
            setComputed("Cost_Price", field("Work_Price")->text());
        discountedRecompute();
    } else if (column == "SelfPay_Type") {
        const QString type = field("SelfPay_Type")->text().trimmed();
        // "全自付" sets the rate to 100 and "无自付" sets it to 0. The rate can be typed only when the
        // type is "有自付"; any other text leaves the rate as it is but read-only.
        if (type == "全自付" || type == "无自付")
            setComputed("SelfPay_Rate", type == "全自付" ? "100" : "0");
        field("SelfPay_Rate")->setReadOnly(type != "有自付");
    }
}

// setText does not emit textEdited, so the column is marked here. Otherwise enteredValues would
// keep the loaded stored_ value instead of the computed text.
void TWareHouseIn_F::setComputed(const QString& column, const QString& text) {
    field(column)->setText(text);
    edited_[column] = true;
}

// Applies only when the big class, trimmed and upper-cased, is FW. Otherwise the form is left as
// laid out.
void TWareHouseIn_F::SetServiceFace() {
    if (field("Material_BigType")->text().trimmed().toUpper() != "FW")
        return;
    btnHelp->hide();
    pNot_FW->hide();
    labels_.value(field("Material_ID"))->setProperty("text", QStringLiteral("服务编号"));
    labels_.value(field("Material_Name"))->setProperty("text", QStringLiteral("服务名称"));
    labels_.value(field("Retail_Price"))->setProperty("text", QStringLiteral("服务费"));
    // The fee under the name with the remark beside it, the insurance number
    // under the fee with the self-pay percentage beside it, the self-pay class
    // under the insurance number.
    const int top = pNot_FW->y() + 4;
    const int left = field("Material_Name")->x() - 98;
    const struct {
        const char* column;
        int x, y;
    } moves[] = {{"Retail_Price", left, top},
                 {"mRemark", left + cellWidth, top},
                 {"MediInsure_No", left, top + rowHeight},
                 {"SelfPay_Rate", left + cellWidth, top + rowHeight},
                 {"SelfPay_Type", left, top + 2 * rowHeight}};
    for (const auto& move : moves) {
        QLineEdit* edit = field(move.column);
        // Each moved field gets the one-cell control width, 158 pixels, and its caption moves with
        // it.
        edit->setGeometry(move.x + 98, move.y, cellWidth - 104, 23);
        labels_.value(edit)->move(move.x, move.y + 3);
    }
    // Tab goes from the self-defined number straight to the fee, skipping the hidden panel.
    QWidget::setTabOrder(field("SelfDef_No"), field("Retail_Price"));
    for (const char* classColumn : {"Material_BigType", "MidType_ID", "Material_TinyType"})
        lookups_.value(classColumn)->hide();
    for (QPushButton* b : {btnAddBig, btnMidType, btnAddSmall})
        b->hide();
    // The goods-only panel is gone: the form is 200 pixels less high.
    resize(width(), height() - 200);
}

// Clears every field, then brings back the classes, unit, stock limits, pattern and origin from
// the saved row. BeginNewRecord needs those classes already in place to make the next code.
// Restoring the name enables save through its textChanged handler, so save is disabled again last.
void TWareHouseIn_F::PrepareNextRecord(const MaterialValues& saved) {
    static const char* const kept[] = {"Material_BigType", "MidType_ID", "Material_TinyType", "Material_Unit",
                                       "Lowest_Num",       "Top_Num",    "Material_Pattern",  "Create_Addr"};
    for (QLineEdit* edit : std::as_const(edits_))
        edit->clear();
    cbIsODC->setChecked(false);
    for (const char* column : kept)
        field(column)->setText(saved.value(column));
    PriorName = saved.value("Material_Name");
    PriorAbbr = saved.value("M_Abbr");
    if (cbPriorNameOnNew->isChecked()) {
        field("Material_Name")->setText(PriorName);
        field("M_Abbr")->setText(PriorAbbr);
    }
    // For drug products the approval number starts from a fixed prefix.
    if (IsDrugProduct(TSysPara.ProductKind))
        field("Authorize_No")->setText("国药准字");
    BeginNewRecord();
    btnOK->setEnabled(false);
    field("Material_Name")->setFocus();
}

// Every way of closing goes through here, so the checkbox state is stored for both save and
// cancel.
void TWareHouseIn_F::done(int result) {
    TDBVar::WriteAParaValue("LocalPara", "PriorNameOnNew", cbPriorNameOnNew->isChecked() ? "Y" : "N");
    QDialog::done(result);
}

// TCodeResult is reset before each picker, so a cancelled pick leaves crFields[0] empty and
// nothing changes. A picked code goes into the field and marks it edited. A change of big class
// clears the small class and sets the middle class to empty in the four-level catalogue, or to "-"
// otherwise.
void TWareHouseIn_F::Lookup(const QString& column) {
    QLineEdit* edit = field(column);
    const QString top = field("Material_BigType")->text().trimmed();
    const QString middle = field("MidType_ID")->text().trimmed();
    const bool four = goods::SwitchOn(TSysPara.FourDir);
    const auto needTop = [&] {
        if (!top.isEmpty())
            return true;
        TMVars::ShowWarning("请先选择大类");
        field("Material_BigType")->setFocus();
        return false;
    };
    TCodeResult = {};
    if (column == "Material_BigType") {
        // Service items (FW) cannot be picked as a big class here.
        TDBVar::PickGoodsBigType(edit->text(), " and MaterialBigType_ID<>'FW' ");
    } else if (column == "MidType_ID") {
        if (!needTop())
            return;
        TDBVar::PickGoodsMidType(edit->text(), " and MaterialBigType_ID=" + db::quote(top) + " ");
    } else if (column == "Material_TinyType") {
        if (!needTop())
            return;
        if (four && middle.isEmpty()) {
            TMVars::ShowWarning("请先选择中类");
            field("MidType_ID")->setFocus();
            return;
        }
        // In the four-level catalogue the small classes are limited to the big class and to middle
        // codes matching like %middle%. Otherwise only the big class limits them.
        TDBVar::PickGoodsTinyType(edit->text(), four ? " and MaterialBigType_ID = " + db::quote(top) +
                                                           " and MidType_ID like " +
                                                           db::quote("%" + middle + "%") + " "
                                                     : " and MaterialBigType_ID = " + db::quote(top) + "  ");
    } else if (column == "Material_Unit" || column == "Mid_Unit" || column == "Tiny_Unit") {
        TDBVar::PickGoodsUnit(edit->text(), "");
    } else if (column == "Color_ID") {
        TDBVar::PickGoodsColor(edit->text());
    } else if (column == "ReagentType_ID") {
        TDBVar::PickReagentType(edit->text(), "");
    } else if (column == "Material_Pattern") {
        TDBVar::PickGoodsModel(edit->text(), "");
    } else if (column == "Create_Addr") {
        // The origin has no code table: the current text goes into the edit history first, and
        // then the history is offered as the list to pick from.
        TDBVar::SaveEditHistory(edit);
        TDBVar::PickEditHistory(edit);
        return;
    } else if (const Category* category = categoryOf(column)) {
        const QString code = field(category->code)->text();
        if (QLatin1String(category->code) == QLatin1String("MateKind_ID"))
            TDBVar::PickMateKind(code, "");
        else if (QLatin1String(category->code) == QLatin1String("SelfDefKind_ID"))
            TDBVar::PickSelfDefKind(code, "");
        else
            TDBVar::PickMediKind(code, "");
        // Categories take the code into the code edit and the name into the stored column. Only
        // the name column is marked edited.
        if (TCodeResult.crFields[0].isEmpty())
            return;
        field(category->code)->setText(TCodeResult.crFields[0]);
        field(category->column)->setText(TCodeResult.crFields[1]);
        edited_[category->column] = true;
        return;
    }
    if (TCodeResult.crFields[0].isEmpty())
        return;
    // Units of the packs and the categories are stored by name.
    const bool byName = column == "Mid_Unit" || column == "Tiny_Unit";
    edit->setText(byName ? TCodeResult.crFields[1] : TCodeResult.crFields[0]);
    edited_[column] = true;
    if (column == "Material_BigType") {
        field("Material_TinyType")->clear();
        field("MidType_ID")->setText(four ? QString() : QString("-"));
    }
}

// The middle and small class editors need at least one big class to exist and one to be entered.
// Otherwise a message is shown and, in the second case, focus goes to the big class.
bool TWareHouseIn_F::classEditorAllowed() {
    if (TMVars::QueryScalarText("select count(*) from cMaterialBigType").trimmed() == "0") {
        TMVars::ShowInfo("请先新建大类！");
        return false;
    }
    if (field("Material_BigType")->text().trimmed().isEmpty()) {
        TMVars::ShowInfo("请先选择一个大类！");
        field("Material_BigType")->setFocus();
        return false;
    }
    return true;
}

// 'B' opens the big-class editor and 'M' the middle-class editor. Any other level opens the
// small-class editor.
void OpenGoodsClassEditor(QChar level, const QString& top, const QString& middle) {
    if (level == 'B')
        TDBVar::OpenGoodsBigTypeEditor();
    else if (level == 'M')
        TDBVar::OpenGoodsMidTypeEditor(top);
    else
        TDBVar::OpenGoodsTinyTypeEditor(top, middle);
}

// A replaceable hook. The three class buttons call through it rather than calling the editors
// directly.
std::function<void(QChar level, const QString& top, const QString& middle)> TWareHouseIn_F::openClassEditor =
    OpenGoodsClassEditor;

void TWareHouseIn_F::btnAddBigClick() {
    // The big-class editor needs no chosen class, so no check runs. The name refresh afterwards
    // cascades to the lower classes.
    openClassEditor('B', {}, {});
    showName("Material_BigType");
}

void TWareHouseIn_F::btnMidTypeClick() {
    if (!classEditorAllowed())
        return;
    openClassEditor('M', field("Material_BigType")->text().trimmed(), {});
    showName("Material_BigType");
}

void TWareHouseIn_F::btnAddSmallClick() {
    if (!classEditorAllowed())
        return;
    openClassEditor('S', field("Material_BigType")->text().trimmed(), field("MidType_ID")->text().trimmed());
    showName("Material_BigType");
}

// Lists other goods with exactly this pattern, leaving out the current code, in picker mode 'K'.
void TWareHouseIn_F::btnPatternStockClick() {
    TDBVar::PickGoods({},
                      " and Material_Pattern = " + db::quote(field("Material_Pattern")->text()) +
                          " and Material_ID<>" + db::quote(field("Material_ID")->text().trimmed()) + " ",
                      'K');
}

void TWareHouseIn_F::btnSameModelClick() {
    TDBVar::PickSameModelGoods(field("Material_ID")->text().trimmed(), field("Pattern_Same")->text());
}

void TWareHouseIn_F::btnHelpClick() {
    TMVars::ShowHelpText("拆零管理：\n入库拆零：计量单位必须等于小单位，即以小单位来核算。\n"
                         "出库拆零：计量单位必须等于中单位，即以中单位来核算。\n同一" +
                         GoodsWord +
                         "只能用一种方式核算，要么小单位，要么中单位。\n系统默认是小单位核算，即入库拆零。\n"
                         "中包装数量：指大单位包含多少个中单位，如：1箱包含多少盒\n"
                         "小包装数量：指中单位包含多少个小单位，如：1盒包含多少支\n");
}

namespace TDBVar {

// models is a comma-separated list that QuoteCommaList turns into an SQL in-list. When the result
// is empty, the user is told and no picker opens.
void PickSameModelGoods(const QString& materialId, const QString& models) {
    const QString list = TMVars::QuoteCommaList(models.trimmed());
    if (list.isEmpty()) {
        TMVars::ShowInfo("当前记录的可替代型号不能为空");
        return;
    }
    PickGoods({}, " and Material_Pattern in (" + list + ") and Material_ID<>" + db::quote(materialId) + " ",
              'K');
}

} // namespace TDBVar

// There is something unsaved when save is both enabled and visible. Only an answer of 6 saves, and
// saving does not reject, so in add mode the form stays open. Any other answer closes without
// saving.
void TWareHouseIn_F::btnExitClick() {
    if (btnOK->isEnabled() && btnOK->isVisible() && TMVars::AskYesNo("数据尚未保存，要保存吗？") == 6) {
        btnOKClick();
        return;
    }
    reject();
}

// Covers every registered edit and the OTC checkbox. The lookup and class buttons are not
// affected.
void TWareHouseIn_F::setFieldsEnabled(bool enabled) {
    for (QLineEdit* edit : std::as_const(edits_))
        edit->setEnabled(enabled);
    cbIsODC->setEnabled(enabled);
}

// Switches to add mode. Clearing stored_ and edited_ makes enteredValues take every field's text
// as typed. The new code is made from the class fields as they stand, so the classes have to be
// set first.
void TWareHouseIn_F::BeginNewRecord() {
    EditMode = 'A';
    setFieldsEnabled(true);
    // A new row keeps the classes its opener gave it.
    for (const char* classColumn : {"Material_BigType", "MidType_ID", "Material_TinyType"})
        lookups_.value(classColumn)->hide();
    btnAddSmall->hide();
    btnAddBig->hide();
    stored_.clear();
    edited_.clear();
    field("Material_ID")
        ->setText(MakeNewMaterialId({field("Material_BigType")->text(), field("MidType_ID")->text(),
                                     field("Material_TinyType")->text(), TSysPara.FourDir.trimmed() == "Y"}));
}

// EditMode must be 'E' before ShowMaterialRow, which fills nothing in add mode. Any mode other
// than 'E' shows the row read-only. Returns false when no row was found, because stored_ is then
// empty.
bool TWareHouseIn_F::LoadMaterialForEdit(QChar mode, const QString& materialId) {
    EditMode = 'E';
    ShowMaterialRow(BuildMaterialRecordSql(materialId));
    setFieldsEnabled(mode == 'E');
    btnOK->setEnabled(mode == 'E');
    field("Material_ID")->setEnabled(false);
    const bool four = goods::SwitchOn(TSysPara.FourDir);
    for (const char* classColumn : {"Material_BigType", "Material_TinyType"})
        lookups_.value(classColumn)->show();
    lookups_.value("MidType_ID")->setVisible(four);
    btnAddBig->show();
    btnAddSmall->show();
    btnMidType->setVisible(four);
    // The built-in service items of the drugstore keep their names.
    if (TSysPara.ProductKind == '1' && materialId.trimmed().startsWith("FW00")) {
        field("Material_Name")->setEnabled(false);
        field("M_Abbr")->setEnabled(false);
    }
    return !stored_.isEmpty();
}

// Fills the fields from the first row of the query. stored_ is cleared first, so it stays empty
// when in add mode, when the query fails or when there is no row. While loading_ is set, showName
// keeps the category names the row stores.
void TWareHouseIn_F::ShowMaterialRow(const QString& sql) {
    db::Dataset query(TMVars::state().Connection);
    query.setSql(sql);
    stored_.clear();
    if (EditMode == 'A' || !query.open() || query.eof())
        return;
    loading_ = true;
    for (const MaterialColumn& column : MaterialColumns()) {
        const QVariant value = query.value(column.column);
        QString text = value.isNull() ? QString() : value.toString();
        if (column.kind == MaterialFieldKind::Text || column.column == "Material_Name")
            text = text.trimmed();
        // Number columns keep their raw number text in stored_, so an unedited field saves the
        // value as stored rather than as displayed.
        stored_[column.column] = column.number ? TMVars::VariantToNumberText(value) : text;
        if (column.column == "IsODC") {
            cbIsODC->setChecked(text.trimmed() == "Y");
            continue;
        }
        QLineEdit* edit = field(column.column);
        if (!edit)
            continue;
        // A 0 colour or dosage form shows as empty. The agent-sale flag shows as 是 only for 是 and
        // as 否 for anything else. Money uses the amount format, and other non-digit numbers use
        // the quantity format.
        if (column.column == "Color_ID" || column.column == "ReagentType_ID")
            text = text == "0" ? QString() : text;
        else if (column.column == "IsAgentSale")
            text = text.trimmed() == "是" ? "是" : "否";
        else if (column.column == "SelfPay_Type")
            text = text.trimmed();
        else if (column.kind == MaterialFieldKind::Money)
            text = TMVars::FormatAmount(value);
        else if (column.number && column.kind != MaterialFieldKind::Digits)
            text = TMVars::FormatQuantity(value);
        edit->setText(text);
    }
    // The categories are stored by name: their codes are found from it, and
    // a renamed category leaves the code empty while the name stays.
    for (const Category& category : categories) {
        const QString name = field(category.column)->text();
        const bool drugOnly = QLatin1String(category.column) == QLatin1String("MediKind_Name");
        field(category.code)
            ->setText(name.isEmpty() || (drugOnly && !IsDrugProduct(TSysPara.ProductKind))
                          ? QString()
                          : TMVars::QueryScalarText(
                                QString("select ") + category.code + " from " + category.table + " where " +
                                QString(category.code).replace("_ID", "_Name") + "=" + db::quote(name))
                                .trimmed());
    }
    loading_ = false;
    // No loaded field starts as edited, so enteredValues returns the stored_ value for each
    // formatted field that is not touched.
    edited_.clear();
}

// For money, quantity and count fields that were loaded and not edited, the raw stored_ value is
// used. If the stored text has more digits than the display format shows, the full stored text is
// still saved. Name and abbreviation are trimmed, the OTC flag is "Y" or empty, Use_Flag is always
// "Y" and the input date is the server's.
MaterialValues TWareHouseIn_F::enteredValues() const {
    MaterialValues values;
    for (auto it = edits_.begin(); it != edits_.end(); ++it) {
        const MaterialColumn* column = MaterialColumnOfControl(it.value()->objectName());
        const bool formatted = column && (column->kind == MaterialFieldKind::Money ||
                                          column->kind == MaterialFieldKind::Quantity ||
                                          column->kind == MaterialFieldKind::Count);
        const bool keepStored = formatted && stored_.contains(it.key()) && !edited_.value(it.key());
        values[it.key()] = keepStored ? stored_.value(it.key()) : it.value()->text();
    }
    values["Material_Name"] = values["Material_Name"].trimmed();
    values["M_Abbr"] = values["M_Abbr"].trimmed();
    values["IsODC"] = cbIsODC->isChecked() ? "Y" : "";
    values["Use_Flag"] = "Y";
    values["mtInput_Date"] = TMVars::state().ServerDateText;
    return values;
}

// Enter on the OTC checkbox is consumed and moves focus to save, since the checkbox has no
// returnPressed to reach enterPressed.
bool TWareHouseIn_F::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbIsODC && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOK->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// In add mode, Enter on the code or the self-defined number enables save. From the name,
// abbreviation or prize field, Enter goes to the first shown of origin, unit and remark. When the
// chosen target is hidden or disabled, or there is none, focus moves to the next control.
void TWareHouseIn_F::enterPressed(const QString& column) {
    if (EditMode == 'A' && (column == "Material_ID" || column == "SelfDef_No"))
        btnOK->setEnabled(true);
    const auto shown = [this](const char* name) { return field(name) && field(name)->isVisibleTo(this); };
    QWidget* next = nullptr;
    if (column == "Material_Name" || column == "M_Abbr" || column == "Mate_PrizeFix")
        next = shown("Create_Addr")     ? field("Create_Addr")
               : shown("Material_Unit") ? field("Material_Unit")
                                        : field("mRemark");
    else if (column == "mFix_Per")
        next = field("Mate_PrizeFix");
    else if (column == "mRemark")
        next = btnOK;
    if (next && next->isVisibleTo(this) && next->isEnabled())
        next->setFocus(Qt::TabFocusReason);
    else
        TMVars::FocusNextControl(field(column));
}

void TWareHouseIn_F::btnOKClick() {
    MaterialValues values = enteredValues();
    MaterialCheckContext context;
    context.mode = EditMode;
    context.fourLevel = TSysPara.FourDir.trimmed() == "Y";
    context.goodsWord = GoodsWord;
    context.originWord = OriginWord;
    context.bigTypeName = TMVars::QueryScalarText(
        "select MaterialBigType_Name from cMaterialBigType where MaterialBigType_ID=" +
        db::quote(values["Material_BigType"].trimmed()));
    context.tinyTypeName = TMVars::QueryScalarText(
        "select MaterialTinyType_Name from cMaterialTinyType where MaterialBigType_ID=" +
        db::quote(values["Material_BigType"].trimmed()) +
        " and MaterialTinyType_ID=" + db::quote(values["Material_TinyType"].trimmed()));
    context.unitName =
        TMVars::QueryScalarText("select MaterialUnit_Name from cMaterialUnit where MaterialUnit_ID=" +
                                db::quote(values["Material_Unit"].trimmed()));
    // Only the columns whose edits are visible go into context.shown.
    for (auto it = edits_.begin(); it != edits_.end(); ++it)
        if (it.value()->isVisibleTo(this))
            context.shown.insert(it.key());
    context.scalar = [](const QString& sql) { return TMVars::QueryScalarText(sql); };
    // Runs the checks from step from on. Info, Error and Warning boxes stop the save and focus the
    // named widget. A Question answered 6 resumes at the step after the one that asked; any other
    // answer stops like the others.
    for (int from = 1;;) {
        const auto found = CheckMaterialInput(values, context, from);
        if (!found)
            break;
        bool goOn = false;
        switch (found->box) {
        case CheckBox::Info:
            TMVars::ShowInfo(found->message);
            break;
        case CheckBox::Error:
            TMVars::ShowError(found->message);
            break;
        case CheckBox::Warning:
            TMVars::ShowWarning(found->message);
            break;
        case CheckBox::Question:
            goOn = TMVars::AskYesNo(found->message) == 6;
            break;
        }
        if (!goOn) {
            if (QWidget* focus = findChild<QWidget*>(found->focus))
                focus->setFocus();
            return;
        }
        from = found->number + 1;
    }
    const QString code = values["Material_ID"].trimmed();
    if (EditMode == 'A') {
        // In add mode a code count other than "0" blocks the insert. A failed insert returns with
        // the form unchanged.
        if (TMVars::QueryScalarText(BuildMaterialExistsSql(code)) != "0") {
            TMVars::ShowError("此" + GoodsWord + "编号已存在！");
            field("Material_ID")->setFocus();
            return;
        }
        if (!TMVars::ExecSQL(BuildMaterialInsertSql(values)))
            return;
        TDBVar::state().SavedFlag = true;
        lHint->setText("连续新建");
        // Saving a service item (big class FW) also runs EnsureServiceGoodsClass.
        if (values["Material_BigType"].trimmed().toUpper() == "FW")
            TDBVar::EnsureServiceGoodsClass();
        PrepareNextRecord(values);
        TDBVar::SaveEditHistory(field("Create_Addr"));
    } else if (EditMode == 'E') {
        if (!TMVars::ExecSQL(BuildMaterialUpdateSql(values, code)))
            return;
        if (values["Material_BigType"].trimmed().toUpper() == "FW")
            TDBVar::EnsureServiceGoodsClass();
        TDBVar::state().SavedFlag = true;
        TDBVar::SaveEditHistory(field("Create_Addr"));
        accept();
    }
}

// EditMode is set to 'E' before ShowMaterialRow so the row is filled, and the service face applies
// only to FW rows. A read-only request disables every line edit on the form and hides save, which
// also keeps btnExitClick from offering to save. Mode 'J' tabs from exit straight to the fee.
void ApplyGoodsFormRequest(TWareHouseIn_F& form, const TDBVar::GoodsFormRequest& request) {
    form.setWindowTitle(request.caption);
    form.EditMode = 'E';
    form.ShowMaterialRow(request.recordSql);
    form.SetServiceFace();
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        edit->setEnabled(!request.readOnly);
    form.cbIsODC->setEnabled(!request.readOnly);
    form.field("Material_ID")->setEnabled(false);
    form.btnOK->setEnabled(!request.readOnly);
    form.btnOK->setVisible(!request.readOnly);
    if (request.mode == 'J')
        QWidget::setTabOrder(form.btnExit, form.field("Retail_Price"));
}

// Runs the form modally on the stack, so it is destroyed, and done has stored the checkbox state,
// when this returns.
void RunGoodsFormRequest(const TDBVar::GoodsFormRequest& request) {
    TWareHouseIn_F form;
    ApplyGoodsFormRequest(form, request);
    form.exec();
}
