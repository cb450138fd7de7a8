/*
 * Builds the pack-split dialog and its conversion, and runs it for callers that know it only by
 * class and component names. Each edit of the quantity or the factor recomputes the read-only
 * result, and OK sets SplitOK and closes. RunPackSplit creates the form through the form bindings
 * and writes the caption, mode, units, factor and hint through properties. It then shows the form
 * modally and reads the result text only when SplitOK came back set.
 */
#include "purchasing/SplitNum/SplitNum.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Copies the widget's palette, changes the one role and sets it back, so the widget's other
// colours stay as they were.
void colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

TSplitNum_F::TSplitNum_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("SplitNum_F");
    setFixedSize(380, 270);
    // Table order is tab order: the quantity, the factor, the result.
    ui::place(this, {
                        {"Label2", ui::make<QLabel>(Label2), "请输入转换前的数量：", {20, 14, 200, 18}},
                        {"Label3", ui::make<QLabel>(Label3), "转换前数量", {20, 44, 70, 18}},
                        {"eNum1", ui::make<TSMEdit>(eNum1), {}, {96, 41, 110, 23}},
                        {"lUnit1", ui::make<QLabel>(lUnit1), "盒", {214, 44, 150, 18}},
                        {"lPack_Num", ui::make<QLabel>(lPack_Num), "转换系数", {20, 76, 70, 18}},
                        {"ePack_Num",
                         ui::make<TSMEdit>(ePack_Num),
                         {},
                         {96, 73, 110, 23},
                         ui::pointFont(QStringLiteral("宋体"), 9, true)},
                        {"Label1", ui::make<QLabel>(Label1), "=包装数量", {214, 76, 150, 18}},
                        {"lPercentAward", ui::make<QLabel>(lPercentAward), "转换后数量", {20, 108, 70, 18}},
                        {"eNum2", ui::make<TSMEdit>(eNum2), {}, {96, 105, 110, 23}},
                        {"lUnit2", ui::make<QLabel>(lUnit2), "片", {214, 108, 150, 18}},
                        {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&S", {96, 142, 80, 27}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {196, 142, 80, 27}},
                        {"eMemoHint", ui::make<QPlainTextEdit>(eMemoHint), {}, {0, 182, 380, 88}},
                    });
    ePack_Num->setAlignment(Qt::AlignCenter);
    // Only Recalc writes the result; the user cannot type into it.
    eNum2->setReadOnly(true);
    eMemoHint->setReadOnly(true);
    colour(Label2, QPalette::WindowText, Qt::blue);
    colour(Label1, QPalette::WindowText, Qt::red);
    colour(eMemoHint, QPalette::Text, QColor(0, 0, 128));
    setCancelButton(btnCancel);

    for (TSMEdit* edit : {eNum1, ePack_Num}) {
        // The number filter also keeps pasted text out that is no number.
        TMVars::SetNumberKeys(edit);
        // Enter in either input moves the focus on instead of reaching the edit.
        edit->OnKeyPress = [this, edit](QChar& key) { ePack_NumKeyPress(edit, key); };
        // Every text change, whether typed or set by code, recomputes the result.
        connect(edit, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { Recalc(); }); });
    }
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelClick(); }); });
}

// A factor of 0 (blank or no number) leaves the result as it stands.
void TSplitNum_F::Recalc() {
    const double factor = TMVars::TextToFloat(ePack_Num->text());
    if (factor == 0)
        return;
    const double number = TMVars::TextToFloat(eNum1->text());
    // In mode "I", 3 boxes with factor 12 give 36 pieces; otherwise 6 pieces with factor 12 give
    // 0.5 of a box, as FormatQuantity writes it. The return above keeps a zero factor out of the
    // division.
    eNum2->setText(
        TMVars::FormatQuantity(SplitMode == QLatin1String("I") ? number * factor : number / factor));
}

void TSplitNum_F::ePack_NumKeyPress(TSMEdit* edit, QChar& key) {
    if (key != QChar(13))
        return;
    // The key is blanked before the focus moves, so only character 13 is swallowed and every other
    // key passes through unchanged.
    key = QChar();
    TMVars::FocusNextControl(edit);
}

void TSplitNum_F::btnOKClick() {
    // Set before closing, so the caller can read it once showModal returns.
    SplitOK = true;
    close();
}

void TSplitNum_F::btnCancelClick() {
    // SplitOK keeps the value the caller set, so Cancel gives no result.
    close();
}

namespace purchasing {

QString BuildPackUnitsSql(const QString& goodsId) {
    return "select Pack_Num,Mid_Unit,Tiny_Unit from aMaterial where Material_ID=" + db::quote(goodsId) + " ";
}

std::optional<QString> RunPackSplit(const PackSplitRequest& request) {
    // The form is looked up by class name; a null form means it is not registered, and the user is
    // told.
    const std::unique_ptr<ui::Form> form = bindings().forms.create(QStringLiteral("TSplitNum_F"));
    if (!form) {
        reportNotInstalled();
        return std::nullopt;
    }
    // By name only, as the outbound form reaches it.
    const auto part = [&form](const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); };
    form->setWindowTitle(request.caption);
    form->setProperty("SplitMode", QString(request.mode));
    // Reset before showing, so a close by Cancel or by the window frame leaves it false and yields
    // nothing.
    form->setProperty("SplitOK", false);
    part("lUnit1")->setProperty("text", request.unit1);
    part("lUnit2")->setProperty("text", request.unit2);
    // Setting the factor fires textChanged and Recalc while the quantity is still blank, so the
    // result starts as the formatted 0.
    part("ePack_Num")->setProperty("text", request.packNum);
    part("eMemoHint")->setProperty("plainText", request.hint.join(QLatin1Char('\n')));
    form->showModal();
    if (!form->property("SplitOK").toBool())
        return std::nullopt;
    return part("eNum2")->property("text").toString();
}

} // namespace purchasing
