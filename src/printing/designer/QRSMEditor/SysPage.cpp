/*
 * Builds the property page for a system value item (rpt::SysData). The kinds table maps combo rows
 * to SysDataKind both ways: a chosen row writes its table entry's kind, and fillControls finds the
 * row of the stored kind with kindIndex. Font, colours with swatches, position and alignment are
 * wired by TextItemPage helpers. Each edit goes straight to the item through write<rpt::SysData>.
 */
#include "printing/designer/QRSMEditor/SysPage.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <array>
#include <utility>

namespace printing {

namespace syspage {

// The kinds the list offers, in its order. The page count has no entry: a
// layout that holds one shows a blank choice and keeps it until the user
// picks another.
const std::array<std::pair<rpt::SysDataKind, const char*>, 7> kinds = {{
    {rpt::SysDataKind::Date, "日期"},
    {rpt::SysDataKind::Time, "时间"},
    {rpt::SysDataKind::PageNumber, "页码"},
    {rpt::SysDataKind::DateTime, "日期与时间"},
    {rpt::SysDataKind::RecordNumber, "记录号"},
    {rpt::SysDataKind::RecordCount, "记录总数"},
    {rpt::SysDataKind::ReportTitle, "报表标题"},
}};

// Searches the table in order and returns the row of the kind, or -1 for a kind not listed. For
// example, RecordNumber gives 4.
int kindIndex(rpt::SysDataKind kind) {
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i].first == kind)
            return static_cast<int>(i);
    return -1;
}

} // namespace syspage

TSysPage::TSysPage(PageTarget target, QWidget* parent) : TextItemPage(std::move(target), parent) {
    setObjectName("tsSys");
    ui::place(this,
              {
                  {"wSysField", ui::make<QComboBox>(wSysField), {}, {40, 6, 170, 22}},
                  {"eSysAlignment", ui::make<QComboBox>(eSysAlignment), {}, {346, 6, 80, 22}},
                  {"eSysLeft", ui::make<QSpinBox>(eSysLeft), {}, {456, 6, 64, 22}},
                  {"eSysTop", ui::make<QSpinBox>(eSysTop), {}, {546, 6, 64, 22}},
                  {"wSysFont", ui::make<QComboBox>(wSysFont), {}, {40, 34, 170, 22}},
                  {"wSysSize", ui::make<QComboBox>(wSysSize), {}, {246, 34, 56, 22}},
                  {"wSysFontBold", ui::make<QCheckBox>(wSysFontBold), {}, {314, 35, 56, 20}},
                  {"wSysFontItalic", ui::make<QCheckBox>(wSysFontItalic), {}, {374, 35, 56, 20}},
                  {"wSysFontUnderLine", ui::make<QCheckBox>(wSysFontUnderLine), {}, {434, 35, 70, 20}},
                  {"wSysFontColor", ui::make<QPushButton>(wSysFontColor), "字体颜色...", {40, 62, 84, 24}},
                  {"wSysColor", ui::make<QLabel>(wSysColor), {}, {130, 64, 24, 20}},
                  {"BtnSysFull", ui::make<QPushButton>(BtnSysFull), "填充色...", {170, 62, 84, 24}},
                  {"wSysFull", ui::make<QLabel>(wSysFull), {}, {260, 64, 24, 20}},
              });
    placeCaption(this, "lSysField", QStringLiteral("类型"), 8, 10);
    placeCaption(this, "lSysAlignment", QStringLiteral("对齐"), 314, 10);
    placeCaption(this, "lSysLeft", QStringLiteral("左"), 438, 10);
    placeCaption(this, "lSysTop", QStringLiteral("上"), 528, 10);
    placeCaption(this, "lSysFont", QStringLiteral("字体"), 8, 38);
    placeCaption(this, "lSysSize", QStringLiteral("大小"), 216, 38);

    // Rows are added in table order, so a combo row and a table index are the same number.
    for (const auto& kind : syspage::kinds)
        wSysField->addItem(QString::fromUtf8(kind.second));
    connectFont(wSysFont, wSysSize, wSysFontBold, wSysFontItalic, wSysFontUnderLine);
    // Both colour buttons here have swatches, so each dialog starts from the swatch's colour and
    // the swatch is updated after a choice.
    connectColour(wSysFontColor, wSysColor, &rpt::ItemBase::fontColor);
    connectColour(BtnSysFull, wSysFull, &rpt::ItemBase::fillColor);
    connectPosition(eSysLeft, eSysTop);
    connectAlignment(eSysAlignment);
    // activated fires only on a user's pick, so the blank -1 row shown for an unlisted kind is
    // never written back.
    connect(wSysField, &QComboBox::activated, this, [this](int index) {
        ui::guarded([&] {
            // Rows outside the table are ignored.
            if (index < 0 || index >= static_cast<int>(syspage::kinds.size()))
                return;
            write<rpt::SysData>(
                [&](rpt::SysData& value) { value.kind = syspage::kinds[static_cast<size_t>(index)].first; });
        });
    });
}

void TSysPage::fillControls() {
    const rpt::SysData* value = current<rpt::SysData>();
    if (!value)
        return;
    // A kind missing from the table gives -1, which shows no choice in the combo.
    wSysField->setCurrentIndex(syspage::kindIndex(value->kind));
    showFont(shownFont(*value), wSysFont, wSysSize, wSysFontBold, wSysFontItalic, wSysFontUnderLine);
    showSwatch(wSysColor, value->fontColor);
    showSwatch(wSysFull, value->fillColor);
    showPosition(*value, eSysLeft, eSysTop);
    eSysAlignment->setCurrentIndex(alignmentIndex(value->alignment));
}

} // namespace printing
