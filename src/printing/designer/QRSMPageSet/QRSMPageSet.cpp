/*
 * Builds the 报表设置 dialog from fixed-position group boxes, fields and buttons, then fills the
 * fields from the report through LoadValues. Measure fields are tidied as the user leaves them,
 * and whole-number fields get arrow steppers. Nothing reaches the report until 确定 or 应用 runs
 * ApplyValues. ApplyValues gathers every field into a PageSetEntries and passes it, with the
 * loaded_ snapshot, to ApplyPageSet; on a refusal it focuses the control whose object name the
 * refusal carries. The object names given at placement therefore matter, because they are how a
 * refusal finds its field.
 */
#include "printing/designer/QRSMPageSet/QRSMPageSet.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "platform/rpt/Report.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "printing/designer/QRSMEditor/PropertyPage.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The position of each name is the rpt::Units value it stands for: LoadValues selects by
// int(units), and entries() casts the selected index back. This order has to follow the enum's
// order.
const QStringList pageSetUnitNames = {"MM", "Inches", "Pixes", "Characters", "Native"};

// The label pointer that ui::make fills is dropped, so after this call the label can only be
// identified by its object name.
void placePageSetLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    QLabel* made = nullptr;
    ui::place(parent, {{name, ui::make<QLabel>(made), caption, {left, top}}});
}

} // namespace

// Two arrow buttons stacked with no margin or spacing, so together they fill the widget's height
// beside the field they step.
TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Up is made first and Down second; the address comparison decides each button's arrow.
    for (QToolButton** arrow : {&Up, &Down}) {
        *arrow = new QToolButton(this);
        (*arrow)->setArrowType(arrow == &Up ? Qt::UpArrow : Qt::DownArrow);
        (*arrow)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        (*arrow)->setFocusPolicy(Qt::NoFocus);
        column->addWidget(*arrow);
    }
    Up->setObjectName("Up");
    Down->setObjectName("Down");
    connect(Up, &QToolButton::clicked, this, [this] {
        // OnClick may be left unset, and then a click does nothing; Up passes +1 and Down passes
        // -1.
        if (OnClick)
            ui::guarded([this] { OnClick(1); });
    });
    connect(Down, &QToolButton::clicked, this, [this] {
        if (OnClick)
            ui::guarded([this] { OnClick(-1); });
    });
}

// The form keeps a reference to the report, so the report must outlive the dialog.
TQRSMPageSet_F::TQRSMPageSet_F(rpt::Report& report, QWidget* parent) : ui::Form(parent), report_(report) {
    setObjectName("QRSMPageSet_F");
    setWindowTitle(QStringLiteral("报表设置"));
    setFixedSize(540, 432);

    ui::place(this, {
                        {"GroupBox1", ui::make<QGroupBox>(GroupBox1), {}, {8, 8, 258, 120}},
                        {"GroupBox2", ui::make<QGroupBox>(GroupBox2), {}, {8, 134, 258, 122}},
                        {"GroupBox3", ui::make<QGroupBox>(GroupBox3), {}, {8, 262, 258, 122}},
                        {"GroupBox4", ui::make<QGroupBox>(GroupBox4), {}, {274, 8, 258, 120}},
                        {"GroupBox5", ui::make<QGroupBox>(GroupBox5), {}, {274, 134, 258, 250}},
                        {"Preview", ui::make<QPushButton>(Preview), "预览(&P)", {8, 396, 75, 25}},
                        {"OK1", ui::make<QPushButton>(OK1), "确定&O", {289, 396, 75, 25}},
                        {"Apply1", ui::make<QPushButton>(Apply1), "应用(&A)", {373, 396, 75, 25}},
                        {"Cancel1", ui::make<QPushButton>(Cancel1), "取消&X", {457, 396, 75, 25}},
                    });
    GroupBox1->setTitle(QStringLiteral("纸张"));
    GroupBox2->setTitle(QStringLiteral("页边距"));
    GroupBox3->setTitle(QStringLiteral("其它"));
    GroupBox4->setTitle(QStringLiteral("边框"));
    GroupBox5->setTitle(QStringLiteral("数据分区"));

    ui::place(GroupBox1, {
                             {"PaperSize", ui::make<QComboBox>(PaperSize), {}, {12, 22, 234, 22}},
                             {"PageWidth", ui::make<TSMEdit>(PageWidth), {}, {48, 54, 70, 22}},
                             {"PageLength", ui::make<TSMEdit>(PageLength), {}, {176, 54, 70, 22}},
                             {"OrientationCB", ui::make<QComboBox>(OrientationCB), {}, {48, 86, 198, 22}},
                         });
    placePageSetLabel(GroupBox1, "Label1", QStringLiteral("宽度"), 12, 58);
    placePageSetLabel(GroupBox1, "Label2", QStringLiteral("长度"), 140, 58);
    placePageSetLabel(GroupBox1, "Label3", QStringLiteral("方向"), 12, 90);

    ui::place(GroupBox2, {
                             {"Topmargin", ui::make<TSMEdit>(Topmargin), {}, {32, 22, 80, 22}},
                             {"BottomMargin", ui::make<TSMEdit>(BottomMargin), {}, {160, 22, 80, 22}},
                             {"LeftMargin", ui::make<TSMEdit>(LeftMargin), {}, {32, 52, 80, 22}},
                             {"RightMargin", ui::make<TSMEdit>(RightMargin), {}, {160, 52, 80, 22}},
                             {"ColumnMargin", ui::make<TSMEdit>(ColumnMargin), {}, {60, 86, 52, 22}},
                             {"Columns", ui::make<TSMEdit>(Columns), {}, {184, 86, 40, 22}},
                             {"UpDown2", ui::make<TUpDown>(UpDown2), {}, {224, 86, 16, 22}},
                         });
    placePageSetLabel(GroupBox2, "Label4", QStringLiteral("上"), 12, 26);
    placePageSetLabel(GroupBox2, "Label5", QStringLiteral("下"), 140, 26);
    placePageSetLabel(GroupBox2, "Label6", QStringLiteral("左"), 12, 56);
    placePageSetLabel(GroupBox2, "Label7", QStringLiteral("右"), 140, 56);
    placePageSetLabel(GroupBox2, "Label8", QStringLiteral("列间距"), 12, 90);
    placePageSetLabel(GroupBox2, "Label9", QStringLiteral("列数/页"), 122, 90);

    ui::place(GroupBox3, {
                             {"Units", ui::make<QComboBox>(Units), {}, {48, 22, 198, 22}},
                             {"FontName", ui::make<QComboBox>(FontName), {}, {48, 54, 198, 22}},
                             {"FontSize", ui::make<QComboBox>(FontSize), {}, {48, 86, 80, 22}},
                         });
    placePageSetLabel(GroupBox3, "Label10", QStringLiteral("单位"), 12, 26);
    placePageSetLabel(GroupBox3, "Label11", QStringLiteral("字体"), 12, 58);
    placePageSetLabel(GroupBox3, "Label12", QStringLiteral("字号"), 12, 90);

    ui::place(GroupBox4,
              {
                  {"PageFrameTop", ui::make<QCheckBox>(PageFrameTop), "上", {12, 24, 50, 20}},
                  {"PageFrameBottom", ui::make<QCheckBox>(PageFrameBottom), "下", {72, 24, 50, 20}},
                  {"PageFrameLeft", ui::make<QCheckBox>(PageFrameLeft), "左", {132, 24, 50, 20}},
                  {"PageFrameRight", ui::make<QCheckBox>(PageFrameRight), "右", {192, 24, 50, 20}},
                  {"FrameColor", ui::make<QLabel>(FrameColor), {}, {48, 54, 40, 22}},
                  {"ColorButton", ui::make<QPushButton>(ColorButton), "选择...", {100, 53, 75, 24}},
                  {"PageFramePenWidth", ui::make<TSMEdit>(PageFramePenWidth), {}, {80, 86, 48, 22}},
                  {"UpDown1", ui::make<TUpDown>(UpDown1), {}, {128, 86, 16, 22}},
              });
    placePageSetLabel(GroupBox4, "Label13", QStringLiteral("颜色"), 12, 58);
    placePageSetLabel(GroupBox4, "Label14", QStringLiteral("边框宽度"), 12, 90);

    ui::place(
        GroupBox5,
        {
            {"Title", ui::make<QCheckBox>(Title), "标题区", {12, 22, 100, 20}},
            {"TitleLength", ui::make<TSMEdit>(TitleLength), {}, {120, 21, 80, 22}},
            {"PageHeader", ui::make<QCheckBox>(PageHeader), "页头区", {12, 50, 100, 20}},
            {"PageHeaderLength", ui::make<TSMEdit>(PageHeaderLength), {}, {120, 49, 80, 22}},
            {"ColumnHeader", ui::make<QCheckBox>(ColumnHeader), "数据列头", {12, 78, 100, 20}},
            {"ColumnHeaderLength", ui::make<TSMEdit>(ColumnHeaderLength), {}, {120, 77, 80, 22}},
            {"Detail", ui::make<QCheckBox>(Detail), "数据区", {12, 106, 100, 20}},
            {"DetailLength", ui::make<TSMEdit>(DetailLength), {}, {120, 105, 80, 22}},
            {"Summary", ui::make<QCheckBox>(Summary), "合计区", {12, 134, 100, 20}},
            {"SummaryLength", ui::make<TSMEdit>(SummaryLength), {}, {120, 133, 80, 22}},
            {"PageFooter", ui::make<QCheckBox>(PageFooter), "页尾区", {12, 162, 100, 20}},
            {"PageFooterLength", ui::make<TSMEdit>(PageFooterLength), {}, {120, 161, 80, 22}},
            {"FirstPageHeader", ui::make<QCheckBox>(FirstPageHeader), "打印第一页的页头", {12, 194, 236, 20}},
            {"LastPageFooter", ui::make<QCheckBox>(LastPageFooter), "打印最后一页的页尾", {12, 220, 236, 20}},
        });
    // Both arrays are indexed by band kind in LoadValues and entries(), so their order has to
    // match the band kinds and the order of bandHeightControls in the values code.
    bandBoxes_ = {Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter};
    heightEdits_ = {TitleLength,  PageHeaderLength, ColumnHeaderLength,
                    DetailLength, SummaryLength,    PageFooterLength};

    // The list comes sorted by name, so a row number says nothing about a paper id. LoadValues and
    // ApplyPageSet both match papers by text.
    PaperSize->addItems(printing::PaperNames());
    OrientationCB->addItems({"Portrait", "Landscape"});
    Units->addItems(pageSetUnitNames);
    FontName->setEditable(true);
    FontName->setInsertPolicy(QComboBox::NoInsert);
    // Editable with NoInsert, so a family that is not in the list can be typed and applied without
    // being added to the list.
    FontName->addItems(printing::screenFontNames());
    // The longest family a layout file holds.
    FontName->lineEdit()->setMaxLength(256);
    FontSize->setEditable(true);
    // The font size combo gets a TSMEdit as its line edit so that wholeField can give it the same
    // number keys as the other whole-number fields.
    auto* typedSize = new TSMEdit;
    FontSize->setLineEdit(typedSize);
    FontSize->setInsertPolicy(QComboBox::NoInsert);
    FontSize->addItems(printing::fontSizeNames());
    FrameColor->setAutoFillBackground(true);
    FrameColor->setFrameShape(QFrame::Box);
    Columns->setText("1");
    PageFramePenWidth->setText("0");
    // OK1 is the default button, so pressing Enter in a field that does not consume the key
    // triggers it.
    Preview->hide();
    OK1->setDefault(true);

    // Page size, margins, column gap and band heights are measures in the report's units, checked
    // each time the user leaves the field or presses Enter.
    for (TSMEdit* edit :
         {PageWidth, PageLength, Topmargin, BottomMargin, LeftMargin, RightMargin, ColumnMargin})
        measureField(edit);
    for (TSMEdit* edit : heightEdits_)
        measureField(edit);
    // Columns step between 1 and 100 and the frame pen width between 0 and 1000, which are the
    // same ranges ApplyPageSet enforces.
    wholeField(Columns, UpDown2, 1, 100);
    wholeField(PageFramePenWidth, UpDown1, 0, 1000);
    // With no arrows the bounds are never used; the range 1 to 1000 for the font size is checked
    // only on apply.
    wholeField(typedSize, nullptr, 0, 0);

    // A caller can replace ChooseColor, for example to avoid a modal dialog. A cancelled or
    // invalid choice leaves the colour as it was.
    ChooseColor = [this](const QColor& current) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(current, this);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    connect(ColorButton, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { ColorButtonClick(); }); });
    connect(OK1, &QPushButton::clicked, this, [this] { ui::guarded([this] { OK1Click(); }); });
    connect(Apply1, &QPushButton::clicked, this, [this] { ui::guarded([this] { Apply1Click(); }); });
    connect(Cancel1, &QPushButton::clicked, this, [this] { ui::guarded([this] { Cancel1Click(); }); });
    setCancelButton(Cancel1);

    // Loading last means every list is already filled before its current text or index is set.
    LoadValues();
}

// The text on entry is kept so that checkMeasure can tell an untouched field from an edited one
// and can put the old text back.
void TQRSMPageSet_F::measureField(TSMEdit* edit) {
    TMVars::SetNumberKeys(edit);
    edit->OnEnter = [this, edit] { remembered_ = edit->text(); };
    edit->OnExit = [this, edit] { checkMeasure(edit); };
    TMVars::OnEnterKey(edit, [this, edit] { checkMeasure(edit); });
}

// Whole-number fields are not checked while typing; their range is only enforced when the page set
// is applied.
void TQRSMPageSet_F::wholeField(TSMEdit* edit, TUpDown* arrows, int lowest, int highest) {
    TMVars::SetNumberKeys(edit);
    TMVars::OnEnterKey(edit, [] {});
    if (arrows)
        arrows->OnClick = [edit, lowest, highest](int delta) {
            edit->setText(printing::StepWhole(edit->text(), delta, lowest, highest));
        };
}

void TQRSMPageSet_F::checkMeasure(TSMEdit* edit) {
    // A page of 2970 tenths of a millimetre shows above 1000: passing
    // through the field without typing is no entry to refuse.
    if (edit->text().trimmed().isEmpty() || edit->text() == remembered_)
        return;
    // CheckedMeasure returns a non-number unchanged, so it is left for the apply to refuse. A
    // number up to 1000 comes back with two decimals, for example "12.5" becomes "12.50".
    if (const std::optional<QString> shown = printing::CheckedMeasure(edit->text())) {
        if (*shown != edit->text())
            edit->setText(*shown);
        return;
    }
    // Put back before the box takes the focus: leaving the field again then
    // finds a sound value.
    edit->setText(remembered_);
    TMVars::ShowInfo(QStringLiteral("Value too big"));
}

// frameColour_ is what entries() reads. The swatch only shows it, by painting the label's Window
// role, which autoFillBackground fills.
void TQRSMPageSet_F::setFrameColour(const QColor& colour) {
    frameColour_ = colour;
    QPalette swatch = FrameColor->palette();
    swatch.setColor(QPalette::Window, colour);
    FrameColor->setPalette(swatch);
}

// loaded_ keeps the exact texts shown. ApplyPageSet uses them to leave unedited values at their
// stored precision. For example, 2970 tenths shown in inches is "11.69", and reading that back
// would give about 2969.3.
void TQRSMPageSet_F::LoadValues() {
    const printing::PageSetEntries e = printing::LoadPageSet(report_);
    loaded_ = e;
    // A paper name that is not in the list gives index -1, which leaves nothing selected. The
    // apply then finds no paper and changes only the orientation.
    PaperSize->setCurrentIndex(PaperSize->findText(e.paper));
    PageWidth->setText(e.width);
    PageLength->setText(e.length);
    OrientationCB->setCurrentIndex(e.landscape ? 1 : 0);
    Topmargin->setText(e.topMargin);
    BottomMargin->setText(e.bottomMargin);
    LeftMargin->setText(e.leftMargin);
    RightMargin->setText(e.rightMargin);
    ColumnMargin->setText(e.columnSpace);
    Columns->setText(e.columns);
    FontName->setCurrentText(e.fontName);
    FontSize->setCurrentText(e.fontSize);
    PageFrameTop->setChecked(e.frameTop);
    PageFrameBottom->setChecked(e.frameBottom);
    PageFrameLeft->setChecked(e.frameLeft);
    PageFrameRight->setChecked(e.frameRight);
    setFrameColour(e.frameColor);
    PageFramePenWidth->setText(e.frameWidth);
    Units->setCurrentIndex(int(e.units));
    for (int kind = 0; kind < printing::bandKindCount; ++kind) {
        bandBoxes_[kind]->setChecked(e.bands[kind]);
        heightEdits_[kind]->setText(e.heights[kind]);
    }
    FirstPageHeader->setChecked(e.firstPageHeader);
    LastPageFooter->setChecked(e.lastPageFooter);
}

printing::PageSetEntries TQRSMPageSet_F::entries() const {
    printing::PageSetEntries e;
    e.paper = PaperSize->currentText();
    e.width = PageWidth->text();
    e.length = PageLength->text();
    e.landscape = OrientationCB->currentIndex() == 1;
    e.topMargin = Topmargin->text();
    e.bottomMargin = BottomMargin->text();
    e.leftMargin = LeftMargin->text();
    e.rightMargin = RightMargin->text();
    e.columnSpace = ColumnMargin->text();
    e.columns = Columns->text();
    // When no unit is selected, currentIndex is -1; the max falls back to the first unit.
    e.units = rpt::Units(std::max(0, Units->currentIndex()));
    e.fontName = FontName->currentText();
    e.fontSize = FontSize->currentText();
    e.frameTop = PageFrameTop->isChecked();
    e.frameBottom = PageFrameBottom->isChecked();
    e.frameLeft = PageFrameLeft->isChecked();
    e.frameRight = PageFrameRight->isChecked();
    e.frameColor = frameColour_;
    e.frameWidth = PageFramePenWidth->text();
    for (int kind = 0; kind < printing::bandKindCount; ++kind) {
        e.bands[kind] = bandBoxes_[kind]->isChecked();
        e.heights[kind] = heightEdits_[kind]->text();
    }
    e.firstPageHeader = FirstPageHeader->isChecked();
    e.lastPageFooter = LastPageFooter->isChecked();
    return e;
}

// ApplyPageSet changes nothing in the report when it refuses, so after a false return the form can
// be corrected and applied again.
bool TQRSMPageSet_F::ApplyValues() {
    const std::optional<printing::PageSetRefusal> refusal =
        printing::ApplyPageSet(entries(), loaded_, report_);
    if (!refusal)
        return true;
    TMVars::ShowWarning(refusal->message);
    // The refusal names a control by object name; if no child has that name, only the warning is
    // shown.
    if (auto* control = findChild<QWidget*>(refusal->control))
        TMVars::FocusVisibleControl(control, true);
    return false;
}

void TQRSMPageSet_F::OK1Click() {
    if (!ApplyValues())
        return;
    // Outside a modal run nothing would act on the result, so the form is closed here.
    setModalResult(ui::mrOk);
    if (!inModalRun())
        close();
}

void TQRSMPageSet_F::Apply1Click() {
    // Reloading shows the values again in the units that were just applied and refreshes loaded_,
    // so the next apply compares against what the report now holds.
    if (ApplyValues())
        LoadValues();
}

void TQRSMPageSet_F::Cancel1Click() {
    // Cancel writes nothing, so the report keeps any values already applied through 应用.
    setModalResult(ui::mrCancel);
    if (!inModalRun())
        close();
}

void TQRSMPageSet_F::ColorButtonClick() {
    if (const std::optional<QColor> chosen = ChooseColor(frameColour_))
        setFrameColour(*chosen);
}
