#include "reports/BeginRpt/BeginRpt.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/SMPanel.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Clock.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>

namespace reports::beginrpt::lookups {

QString unitId() {
    return TDBVar::state().CurComUnit_ID;
}

// The unit filter of the store picker; the client and salesman pickers take
// it with two leading blanks.
QString unitPickerWhere(const QString& lead) {
    return lead + "and ComUnit_ID=" + db::quote(unitId()) + " ";
}

// A typed code enters every statement quoted: a quote in it finds nothing
// instead of ending the literal.
QString midClassNameSql(const QString& big, const QString& mid) {
    return "select MidType_Name from cMidType where MaterialBigType_ID=" + db::quote(big) +
           " and MidType_ID=" + db::quote(mid);
}

QString tinyClassNameSql(const QString& big, const QString& mid, const QString& tiny, bool fourDir) {
    if (fourDir)
        return "select MaterialTinyType_Name from cMaterialTinyType where MaterialBigType_ID=" +
               db::quote(big) + " and MidType_ID=" + db::quote(mid) +
               " and MaterialTinyType_ID=" + db::quote(tiny);
    return "select MaterialTinyType_Name from cMaterialTinyType  where MaterialBigType_ID=" + db::quote(big) +
           " and MaterialTinyType_ID=" + db::quote(tiny);
}

QString storeNameSql(const QString& code) {
    return " select StorePos_Name from aStorePos where StorePos_ID=" + db::quote(code) +
           " and ComUnit_ID=" + db::quote(unitId()) + " ";
}

QString clientNameSql(const QString& code) {
    return " select Client_Name from aClient where Client_ID=" + db::quote(code) +
           " and ComUnit_ID=" + db::quote(unitId()) + " ";
}

QString tinyClassPickerWhere(const QString& big, const QString& mid, bool fourDir) {
    if (fourDir)
        return " and MaterialBigType_ID = " + db::quote(big) + " and MidType_ID like " +
               db::quote('%' + mid + '%') + " ";
    return " and MaterialBigType_ID = " + db::quote(big) + "  ";
}

// The goods picker lists only goods of the classes already chosen.
QString goodsPickerWhere(const QString& big, const QString& mid, const QString& tiny) {
    QString where;
    if (!big.isEmpty())
        where += " and Material_BigType=" + db::quote(big) + " ";
    if (!mid.isEmpty())
        where += " and MidType_ID=" + db::quote(mid) + " ";
    if (!tiny.isEmpty())
        where += " and Material_TinyType=" + db::quote(tiny) + " ";
    return where;
}

// The picker's choice, or empty when it was cancelled.
QString pickedCode() {
    return TCodeResult.crFields[0].trimmed();
}

// A chosen code goes into its edit and the name into its panel; the edit
// then gets an Enter as if the user had confirmed the code.
void takePick(TComboSMEdit* edit, TSMPanel* name) {
    const QString code = pickedCode();
    if (code.isEmpty())
        return;
    edit->setText(code);
    name->setText(TCodeResult.crFields[1].trimmed());
    QApplication::postEvent(
        edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
}

// False, after the warning and with the focus on the edit, while the class
// it holds is still blank.
bool classChosen(TComboSMEdit* edit, const QString& warning) {
    if (!edit->text().trimmed().isEmpty())
        return true;
    TMVars::ShowWarning(warning);
    edit->setFocus();
    return false;
}

} // namespace reports::beginrpt::lookups

namespace beginrptlookups = reports::beginrpt::lookups;

void TBeginRpt_F::btnClearClick() {
    for (TComboSMEdit* edit :
         {eMaterial_BigType, eMidType_ID, eMaterial_TinyType, eStorePos_ID, eClient_ID, eMaterial_ID})
        edit->clear();
}

// The text typed last joins the history before the history is offered.
void TBeginRpt_F::eRptManBtnClick(TComboSMEdit* edit) {
    TDBVar::SaveEditHistory(edit);
    TDBVar::PickEditHistory(edit);
}

// The same day the window's dates open at, less one.
void TBeginRpt_F::cbWorkTimeClick() {
    eStartDate->setDate(sys::clock().today().addDays(-1));
}

void TBeginRpt_F::eMaterial_BigTypeBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoodsBigType(eMaterial_BigType->text(), QString());
    beginrptlookups::takePick(eMaterial_BigType, pMaterialBigType_Name);
}

void TBeginRpt_F::eMidType_IDBtnClick() {
    if (!beginrptlookups::classChosen(eMaterial_BigType, QStringLiteral("请先选择大类")))
        return;
    const QString big = eMaterial_BigType->text().trimmed();
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoodsMidType(eMidType_ID->text(), " and MaterialBigType_ID=" + db::quote(big) + " ");
    beginrptlookups::takePick(eMidType_ID, pMidType_Name);
}

void TBeginRpt_F::eMaterial_TinyTypeBtnClick() {
    if (!beginrptlookups::classChosen(eMaterial_BigType, QStringLiteral("请先选择大类")))
        return;
    const bool fourDir = isOn(TSysPara.FourDir);
    if (fourDir && !beginrptlookups::classChosen(eMidType_ID, QStringLiteral("请先选择中类")))
        return;
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoodsTinyType(eMaterial_TinyType->text(),
                              beginrptlookups::tinyClassPickerWhere(eMaterial_BigType->text().trimmed(),
                                                                    eMidType_ID->text().trimmed(), fourDir));
    beginrptlookups::takePick(eMaterial_TinyType, pMaterialTinyType_Name);
}

// Service items have a picker of their own.
void TBeginRpt_F::eMaterial_IDBtnClick() {
    const QString big = eMaterial_BigType->text().trimmed();
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoods(QString(),
                      beginrptlookups::goodsPickerWhere(big, eMidType_ID->text().trimmed(),
                                                        eMaterial_TinyType->text().trimmed()),
                      big == QLatin1String("FW") ? QLatin1Char('F') : QLatin1Char('M'));
    beginrptlookups::takePick(eMaterial_ID, pMaterial_Name);
}

void TBeginRpt_F::eStorePos_IDBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickStore(eStorePos_ID->text(), beginrptlookups::unitPickerWhere(QStringLiteral(" ")));
    beginrptlookups::takePick(eStorePos_ID, pStorePos_Name);
}

// The client list takes over the function caption while it is open; this
// window's caption comes back afterwards, chosen or not.
void TBeginRpt_F::eClient_IDBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickClient(pClient_Name->Text(), beginrptlookups::unitPickerWhere(QStringLiteral("  ")));
    beginrptlookups::takePick(eClient_ID, pClient_Name);
    TDBVar::SetFunctionCaption(windowTitle());
}

void TBeginRpt_F::eCo_SellerBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickOutboundSeller(eCo_Seller->text(), beginrptlookups::unitPickerWhere(QStringLiteral("  ")));
    if (!beginrptlookups::pickedCode().isEmpty())
        eCo_Seller->setText(beginrptlookups::pickedCode());
}

// A class change makes the finer classes and the goods chosen under it
// meaningless, so they are emptied.
void TBeginRpt_F::eMaterial_BigTypeChange() {
    const QString big = eMaterial_BigType->text().trimmed();
    pMaterialBigType_Name->setText(big.isEmpty() ? QString()
                                                 : TMVars::LookupFieldByKey("MaterialBigType_ID",
                                                                            "MaterialBigType_Name",
                                                                            "cMaterialBigType", big));
    eMidType_ID->clear();
    eMaterial_TinyType->clear();
    eMaterial_ID->clear();
}

void TBeginRpt_F::eMidType_IDChange() {
    const QString mid = eMidType_ID->text().trimmed();
    pMidType_Name->setText(mid.isEmpty() ? QString()
                                         : TMVars::QueryScalarText(beginrptlookups::midClassNameSql(
                                               eMaterial_BigType->text().trimmed(), mid)));
    eMaterial_TinyType->clear();
    eMaterial_ID->clear();
}

void TBeginRpt_F::eMaterial_TinyTypeChange() {
    const QString tiny = eMaterial_TinyType->text().trimmed();
    pMaterialTinyType_Name->setText(tiny.isEmpty()
                                        ? QString()
                                        : TMVars::QueryScalarText(beginrptlookups::tinyClassNameSql(
                                              eMaterial_BigType->text().trimmed(),
                                              eMidType_ID->text().trimmed(), tiny, isOn(TSysPara.FourDir))));
    eMaterial_ID->clear();
}

void TBeginRpt_F::eMaterial_IDChange() {
    const QString goods = eMaterial_ID->text().trimmed();
    pMaterial_Name->setText(
        goods.isEmpty() ? QString()
                        : TMVars::LookupFieldByKey("Material_ID", "Material_Name", "aMaterial", goods));
}

void TBeginRpt_F::eStorePos_IDChange() {
    const QString store = eStorePos_ID->text().trimmed();
    pStorePos_Name->setText(store.isEmpty() ? QString()
                                            : TMVars::QueryScalarText(beginrptlookups::storeNameSql(store)));
}

void TBeginRpt_F::eClient_IDChange() {
    const QString client = eClient_ID->text().trimmed();
    pClient_Name->setText(client.isEmpty() ? QString()
                                           : TMVars::QueryScalarText(beginrptlookups::clientNameSql(client)));
}
