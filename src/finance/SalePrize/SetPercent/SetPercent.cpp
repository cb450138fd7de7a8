/*
 * Runs the commission rate dialog: it loads the current rates and display choices from TSysPara
 * and writes them back in two separate ways. The constructor places fixed-position widgets and
 * fills them through PrizeSettingsFrom, so an unset rate shows its default. It also wires the
 * checkboxes, combo and buttons. OK copies the four rates and the catalogue choice into TSysPara
 * and stores them as one batch of extended-parameter writes, and only a batch that ran marks the
 * dialog confirmed. Every close that reaches closeEvent, Cancel included, saves the hide-zero
 * choice and the sheet style as this workstation's local parameters.
 */
#include "finance/SalePrize/SetPercent/SetPercent.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "core/text/KeyFilters.h"
#include "core/workstation/Settings.h"
#include "finance/SalePrize/PrizeRules.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// withAward only shows or hides the award row; the award field is still filled here and still
// written back on OK whatever its visibility.
TSetPercent_F::TSetPercent_F(bool withAward, QWidget* parent) : ui::Form(parent) {
    setWindowTitle(QStringLiteral("提成百分比设置"));
    setFixedSize(300, 230);
    QLabel *lTax = nullptr, *lTaxSign = nullptr, *lPrize = nullptr, *lPrizeSign = nullptr, *lStyle = nullptr,
           *lForfeit = nullptr;
    ui::place(this, {
                        {"lPercentTax", ui::make<QLabel>(lTax), "税率", {20, 14, 60, 17}},
                        {"ePercentTax", ui::make<TSMEdit>(ePercentTax), {}, {90, 10, 80, 22}},
                        {"lPercentTaxSign", ui::make<QLabel>(lTaxSign), "％", {174, 14, 20, 17}},
                        {"lPercentAward", ui::make<QLabel>(lPercentAward), "奖励", {20, 42, 60, 17}},
                        {"ePercentAward", ui::make<TSMEdit>(ePercentAward), {}, {90, 38, 80, 22}},
                        {"lPercentAwardSign", ui::make<QLabel>(lPercentAwardSign), "％", {174, 42, 20, 17}},
                        {"lPercentForfeit", ui::make<QLabel>(lForfeit), "罚款", {200, 42, 30, 17}},
                        {"ePercentForfeit", ui::make<TSMEdit>(ePercentForfeit), {}, {230, 38, 50, 22}},
                        {"cbPrizeFromDic", ui::make<QCheckBox>(cbPrizeFromDic), {}, {20, 68, 260, 20}},
                        {"lPercentPrize", ui::make<QLabel>(lPrize), "提成比例", {20, 98, 60, 17}},
                        {"ePercentPrize", ui::make<TSMEdit>(ePercentPrize), {}, {90, 94, 80, 22}},
                        {"lPercentPrizeSign", ui::make<QLabel>(lPrizeSign), "％", {174, 98, 20, 17}},
                        {"cbPrizeNoneZero",
                         ui::make<QCheckBox>(cbPrizeNoneZero),
                         "字典提成＝0的不显示",
                         {20, 124, 260, 20}},
                        {"lPrizeSheetStyle", ui::make<QLabel>(lStyle), "显示样式", {20, 154, 60, 17}},
                        {"ePrizeSheetStyle", ui::make<QComboBox>(ePrizeSheetStyle), {}, {90, 150, 150, 22}},
                        {"btnOK", ui::make<QPushButton>(btnOK), "确定&S", {60, 190, 75, 25}},
                        {"btnCancel", ui::make<QPushButton>(btnCancel), "取消&C", {160, 190, 75, 25}},
                    });
    // The forfeit label and field are always hidden, yet the field is filled from TSysPara and
    // written back, trimmed, on OK.
    lForfeit->hide();
    ePercentForfeit->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{lPercentAward, ePercentAward, lPercentAwardSign})
        w->setVisible(withAward);
    cbPrizeFromDic->setText("从" + TSysPara.GoodsWord + "字典读取提成百分比");
    // A rate never set shows its default.
    const finance::PrizeSettings rates =
        finance::PrizeSettingsFrom(TSysPara.PercentTax, TSysPara.PercentPrize, TSysPara.PercentAward,
                                   TSysPara.PercentForfeit, {}, {}, {}, {}, {});
    ePercentTax->setText(rates.percentTax);
    ePercentPrize->setText(rates.percentPrize);
    ePercentAward->setText(rates.percentAward);
    ePercentForfeit->setText(rates.percentForfeit);
    cbPrizeFromDic->setChecked(TSysPara.PrizeFromDic == QLatin1String("Y"));
    cbPrizeNoneZero->setChecked(TSysPara.PrizeNoneZero == QLatin1String("Y"));
    ePrizeSheetStyle->addItems(finance::PrizeStyleNames());
    // indexOf gives -1 for a saved style that is not in the list, and that case falls back to the
    // first style.
    const int style = int(finance::PrizeStyleNames().indexOf(TSysPara.PrizeSheetStyle));
    ePrizeSheetStyle->setCurrentIndex(style < 0 ? 0 : style);
    // Brings the prize field's enabled state into line with the checkbox just loaded; without this
    // call the field would stay enabled even when the catalogue supplies the percentage.
    applyFromDic();

    for (TSMEdit* e : {ePercentTax, ePercentAward, ePercentPrize, ePercentForfeit}) {
        // Each rate field refuses any key that RejectNumberKey rejects given the text so far, and
        // Enter moves focus to the next control.
        e->RejectChar = [](QChar c, const QString& text) { return TMVars::RejectNumberKey(c, text); };
        TMVars::OnEnterKey(e, [e] { TMVars::FocusNextControl(e); });
    }
    connect(cbPrizeFromDic, &QCheckBox::clicked, this, [this] { applyFromDic(); });
    // The hide-zero choice is not written on click; closeEvent saves it.
    connect(cbPrizeNoneZero, &QCheckBox::clicked, this, [this] { applyFromDic(); });
    // The style is copied into TSysPara on every change, so the style held in memory follows the
    // combo at once, before it is saved as a local parameter at close.
    connect(ePrizeSheetStyle, &QComboBox::currentIndexChanged, this,
            [this] { TSysPara.PrizeSheetStyle = ePrizeSheetStyle->currentText(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { close(); });
    setCancelButton(btnCancel);
}

void TSetPercent_F::applyFromDic() {
    // The prize percentage can be edited only when it is not taken from the goods catalogue; its
    // text is saved on OK either way.
    ePercentPrize->setEnabled(!cbPrizeFromDic->isChecked());
}

void TSetPercent_F::btnOKClick() {
    btnOK->setEnabled(false);
    // TSysPara is updated before the write, so after a failed batch the in-memory values already
    // hold the edited rates.
    TSysPara.PercentTax = ePercentTax->text().trimmed();
    TSysPara.PercentPrize = ePercentPrize->text().trimmed();
    TSysPara.PercentAward = ePercentAward->text().trimmed();
    TSysPara.PercentForfeit = ePercentForfeit->text().trimmed();
    TSysPara.PrizeFromDic = cbPrizeFromDic->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    // One batch: the rates are stored together or not at all.
    const QString batch =
        TDBVar::BuildExtParamWriteSql(QStringLiteral("PrizeFromDic"), TSysPara.PrizeFromDic) +
        TDBVar::BuildExtParamWriteSql(QStringLiteral("PercentTax"), TSysPara.PercentTax) +
        TDBVar::BuildExtParamWriteSql(QStringLiteral("PercentPrize"), TSysPara.PercentPrize) +
        TDBVar::BuildExtParamWriteSql(QStringLiteral("PercentAward"), TSysPara.PercentAward) +
        TDBVar::BuildExtParamWriteSql(QStringLiteral("PercentForfeit"), TSysPara.PercentForfeit);
    // On failure the dialog stays open and confirmed_ stays false.
    if (!TMVars::ExecSQL(batch))
        return;
    // Set only after the batch ran, so a caller can tell stored rates from a cancel.
    confirmed_ = true;
    setModalResult(ui::mrOk);
    // Outside a modal run nothing else ends the form, so it closes itself.
    if (!inModalRun())
        close();
}

void TSetPercent_F::closeEvent(QCloseEvent* event) {
    // Runs on every close that reaches closeEvent, Cancel included, so these two workstation
    // settings are kept even when the rates were not stored.
    TSysPara.PrizeNoneZero = cbPrizeNoneZero->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    TSysPara.PrizeSheetStyle = ePrizeSheetStyle->currentText();
    // Written under LocalPara, not through BuildExtParamWriteSql as the rates are, so these values
    // belong to this workstation.
    TDBVar::WriteAParaValue(QStringLiteral("LocalPara"), QStringLiteral("PrizeNoneZero"),
                            TSysPara.PrizeNoneZero);
    TDBVar::WriteAParaValue(QStringLiteral("LocalPara"), QStringLiteral("PrizeSheetStyle"),
                            TSysPara.PrizeSheetStyle);
    ui::Form::closeEvent(event);
}
