/*
 * Edits this workstation's cashier-desk choices. The tick table binds each check box to its
 * TSysPara field and to its key in the "Pos" section, so FormCreate loads every tick and
 * SaveSettings writes every tick, each in one loop. The cursor position is a one-character code
 * mapped to four radio buttons, and the two hide ticks hide the choices they remove. OK saves
 * before it sets the modal result; Cancel only sets it.
 */
#include "sales/PosFaceSet/PosFaceSet.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/records/SysPara.h"
#include "core/workstation/Settings.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace posfaceset {
namespace {

// Each tick and the workstation key it keeps.
struct Tick {
    // Member pointers let one loop reach each box and its setting; key is the name written under
    // "Pos".
    QCheckBox* TPosFaceSet_F::*box = nullptr;
    QString TSysParaRecord::*value = nullptr;
    const char* key = nullptr;
};

// A new tick needs only one row here, with its box, field and key, and both loops pick it up.
constexpr Tick ticks[] = {
    {&TPosFaceSet_F::cbPopCashPos, &TSysParaRecord::PopCashPos, "PopCashPos"},
    {&TPosFaceSet_F::cbPopAmtPos, &TSysParaRecord::PopAmtPos, "PopAmtPos"},
    {&TPosFaceSet_F::cbHidePosSeller, &TSysParaRecord::HidePosSeller, "HidePosSeller"},
    {&TPosFaceSet_F::cbHidePosClient, &TSysParaRecord::HidePosClient, "HidePosClient"},
    {&TPosFaceSet_F::cbHidePosAmtMode, &TSysParaRecord::HidePosAmtMode, "HidePosAmtMode"},
    {&TPosFaceSet_F::cbHidePosBarNo, &TSysParaRecord::HidePosBarNo, "HidePosBarNo"},
};

} // namespace
} // namespace posfaceset

TPosFaceSet_F::TPosFaceSet_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("PosFaceSet_F");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    using ui::make;
    ui::place(
        this,
        {
            {"cbPopCashPos", make<QCheckBox>(cbPopCashPos), "保存时弹出找零窗口", {24, 16, 260, 20}},
            {"cbPopAmtPos", make<QCheckBox>(cbPopAmtPos), "找零窗口关闭后弹出金额窗口", {24, 40, 260, 20}},
            {"cbHidePosSeller", make<QCheckBox>(cbHidePosSeller), "隐含业务员", {24, 64, 260, 20}},
            {"cbHidePosClient", make<QCheckBox>(cbHidePosClient), "隐含客户", {24, 88, 260, 20}},
            {"cbHidePosAmtMode", make<QCheckBox>(cbHidePosAmtMode), "隐含付款方式", {24, 112, 260, 20}},
            {"cbHidePosBarNo", make<QCheckBox>(cbHidePosBarNo), "隐含商品条码号", {24, 136, 260, 20}},
            {"gbPosCursorIndex", make<QGroupBox>(gbPosCursorIndex), {}, {16, 166, 290, 76}},
            {"lNote", make<QLabel>(lNote), "注：此处的设置仅对POS前台销售界面有效", {16, 252, 290, 20}},
            {"btnOK", make<TSMBitBtn>(btnOK), "确定&O", {70, 282, 80, 28}},
            {"btnCancel", make<TSMBitBtn>(btnCancel), "取消&C", {170, 282, 80, 28}},
        });
    ui::place(gbPosCursorIndex,
              {
                  {"rbCardNo", make<QRadioButton>(rbCardNo), "会员卡号处", {12, 20, 120, 20}},
                  {"rbClient", make<QRadioButton>(rbClient), "客户处", {150, 20, 120, 20}},
                  {"rbBarNo", make<QRadioButton>(rbBarNo), "商品条码号处", {12, 46, 120, 20}},
                  {"rbMateNo", make<QRadioButton>(rbMateNo), "商品编号处", {150, 46, 120, 20}},
              });
    gbPosCursorIndex->setTitle(QStringLiteral("默认光标位置"));
    setFixedSize(322, 322);
    setCancelButton(btnCancel);
    // Connects a button's click to a handler given as a member pointer, each call run inside
    // ui::guarded.
    const auto on = [this](QAbstractButton* button, void (TPosFaceSet_F::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnOK, &TPosFaceSet_F::btnOKClick);
    on(btnCancel, &TPosFaceSet_F::btnCancelClick);
    on(cbHidePosClient, &TPosFaceSet_F::cbHidePosClientClick);
    on(cbHidePosBarNo, &TPosFaceSet_F::cbHidePosBarNoClick);
    // The constructor loads the settings itself, once the widgets and connections exist.
    FormCreate();
}

void TPosFaceSet_F::FormCreate() {
    TMVars::InitFormControls(this);
    for (const posfaceset::Tick& tick : posfaceset::ticks)
        (this->*tick.box)->setChecked(TSysPara.*tick.value == QLatin1String("Y"));
    const QString& cursor = TSysPara.PosCursorIndex;
    // "1" to "3" pick the client, the goods code and the goods number; any other value, "0" and
    // empty included, picks the card number.
    QRadioButton* choice = cursor == QLatin1String("1")   ? rbClient
                           : cursor == QLatin1String("2") ? rbBarNo
                           : cursor == QLatin1String("3") ? rbMateNo
                                                          : rbCardNo;
    choice->setChecked(true);
    // The loaded ticks hide their choices as a click would.
    cbHidePosClientClick();
    cbHidePosBarNoClick();
}

void TPosFaceSet_F::cbHidePosClientClick() {
    // Unticking shows the two choices again but leaves the cursor choice where it moved.
    const bool hide = cbHidePosClient->isChecked();
    rbCardNo->setHidden(hide);
    rbClient->setHidden(hide);
    // With both card and client hidden, the goods number takes the choice.
    if (hide)
        rbMateNo->setChecked(true);
}

// Only the goods-code choice is hidden here; the checked choice is not moved.
void TPosFaceSet_F::cbHidePosBarNoClick() {
    rbBarNo->setHidden(cbHidePosBarNo->isChecked());
}

void TPosFaceSet_F::SaveSettings() {
    for (const posfaceset::Tick& tick : posfaceset::ticks) {
        // The in-memory setting is changed along with the stored one, so the running program sees
        // it at once.
        QString& value = TSysPara.*tick.value;
        value = (this->*tick.box)->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
        TDBVar::WriteAParaValue(QStringLiteral("Pos"), QLatin1String(tick.key), value);
    }
    // When no choice is checked, "0" is written, the card-number code.
    TSysPara.PosCursorIndex = rbClient->isChecked()   ? QStringLiteral("1")
                              : rbBarNo->isChecked()  ? QStringLiteral("2")
                              : rbMateNo->isChecked() ? QStringLiteral("3")
                                                      : QStringLiteral("0");
    TDBVar::WriteAParaValue(QStringLiteral("Pos"), QStringLiteral("PosCursorIndex"), TSysPara.PosCursorIndex);
}

void TPosFaceSet_F::btnOKClick() {
    SaveSettings();
    setModalResult(ui::mrOk);
}

void TPosFaceSet_F::btnCancelClick() {
    setModalResult(ui::mrCancel);
}
