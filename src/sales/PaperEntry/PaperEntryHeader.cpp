/*
 * Handles the header while a document is typed: client type, client, membership card, business
 * type and responsible person. The pickers leave their choice in TCodeResult.crFields, which the
 * click handlers read straight after the pick. The change handlers query the database for the
 * matching names. The client-id handler also fills the card and the total discount, and the card
 * handler can set the client type and client id in turn. The FCardLookup flag is set around that
 * id change so the typed card is not overwritten. A business-type pick onto or off type "1"
 * re-prices the lines before the new id is shown.
 */
#include "sales/PaperEntry/PaperEntryForm.h"

#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/text/NumberText.h"
#include "platform/grid/StringGrid.h"
#include "sales/PaperEntry/PaperEntryHeaderSql.h"

#include <QPushButton>

// The header while a document is typed: the client type, the client and its
// card, the business type and the responsible person.

namespace salesdoc {

// ---- client type

void PaperEntryForm::eClientType_IDBtnClick() {
    TDBVar::PickClientType(eClientType_ID->text(), ClientTypePickFilter());
    // An empty field 0 means nothing was chosen, and the header is left as it was.
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eClientType_ID->setText(TCodeResult.crFields[0]);
    eClientType_Name->setText(TCodeResult.crFields[1]);
    TDBVar::SaveEditHistory(eClientType_ID);
    (mClient_Name->isHidden() ? eClient_ID2 : mClient_Name)->setFocus();
}

void PaperEntryForm::eClientType_IDChange() {
    const QString type = eClientType_ID->text();
    eClientType_Name->setText(
        type.trimmed().isEmpty()
            ? QString()
            : TMVars::LookupFieldByKey("ClientType_ID", "ClientType_Name", "cClientType", type.trimmed()));
    // The untrimmed text is stored as the current client type, even when it is blank.
    TDBVar::state().CurrentClientType = type;
}

// ---- client

void PaperEntryForm::eClient_ID2BtnClick() {
    // A blank type name means the typed type id matched nothing, so it is refused the same way as
    // a blank id.
    if (eClientType_ID->text().trimmed().isEmpty() || eClientType_Name->Text().trimmed().isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("请先选择客户类别"));
        eClientType_ID->setFocus();
        return;
    }
    const bool byName = concise() && !mClient_Name->isHidden();
    TDBVar::PickClient(byName ? mClient_Name->text() : eClient_ID2->text(),
                       BuildClientPickFilter(unitId(), eClientType_ID->text().trimmed()));
    if (!TCodeResult.crFields[0].isEmpty()) {
        const QString id = TCodeResult.crFields[0];
        const QString name = TCodeResult.crFields[1];
        const QString card = TCodeResult.crFields[2];
        eClient_ID2->setText(id);
        // In add mode ClientPicked can refuse the client; the id is then cleared and the name,
        // card and focus are left untouched.
        if (EditMode == QLatin1Char('A') && !ClientPicked()) {
            // The kind refused the client (its message shown): the form
            // goes on without one.
            eClient_ID2->clear();
            update();
            TDBVar::SetFunctionCaption(windowTitle());
            return;
        }
        if (byName)
            mClient_Name->setText(name);
        else
            eClient_Name->setText(name);
        eLeaguer_Card->setText(card);
        eTotalOut_Agio->setFocus();
    }
    // The caption is refreshed on every path, including when the picker returned nothing.
    TDBVar::SetFunctionCaption(windowTitle());
}

void PaperEntryForm::eClient_ID2Change() {
    const QString id = eClient_ID2->text().trimmed();
    // The client row gives the name in field 0, the card in field 1 and the total discount in
    // field 2.
    const QStringList client = id.isEmpty() ? QStringList() : TMVars::QueryRow(BuildClientSql(unitId(), id));
    const QString name = client.value(0);
    eClient_Name->setText(name);
    if (!name.isEmpty()) {
        // Typed by name, the client shows in the name edit: a remembered
        // client would otherwise start the next document nameless.
        if (concise() && !mClient_Name->isHidden())
            mClient_Name->setText(name);
        // While a card lookup is setting the id, the card edit keeps what was typed.
        if (!FCardLookup)
            eLeaguer_Card->setText(client.value(1));
        const QString agio = client.value(2);
        // A discount that reads as zero, such as "0" or blank, becomes "1.0"; "0.9" is kept as is.
        eTotalOut_Agio->setText(TMVars::TextToFloat(agio) != 0 ? agio : QStringLiteral("1.0"));
    }
    btnBuyHis->setVisible(!id.isEmpty());
}

void PaperEntryForm::eLeaguer_CardChange() {
    const QString card = eLeaguer_Card->text().trimmed();
    // When PF6 is on, or the card is blank, no card lookup happens.
    if (isOn(TSysPara.PF6) || card.isEmpty())
        return;
    const QStringList found = TMVars::QueryRow(BuildCardClientSql(unitId(), card));
    // A card typed key by key matches no client until it is complete; the
    // client chosen so far stays until then.
    if (found.value(1).trimmed().isEmpty())
        return;
    eClientType_ID->setText(found.value(0).trimmed());
    // FCardLookup is true only while the id is set, which is what eClient_ID2Change reads to leave
    // the card alone.
    FCardLookup = true;
    eClient_ID2->setText(found.value(1).trimmed());
    FCardLookup = false;
}

void PaperEntryForm::btnBuyHisClick() {
    const QString name = concise() && !mClient_Name->isHidden() ? mClient_Name->text() : eClient_Name->Text();
    TDBVar::ShowClientPurchaseHistory(eClient_ID2->text().trimmed(), name);
}

void PaperEntryForm::btnAgioClick() {
    ApplyTotalDiscount();
}

// ---- business type

void PaperEntryForm::eoBizType_IDBtnClick() {
    TDBVar::PickBusinessType(eoBizType_ID->text(), BizTypePickFilter());
    const QString chosen = TCodeResult.crFields[0].trimmed();
    if (chosen.isEmpty())
        return;
    const QString wholesale = QStringLiteral("1");
    const QString current = eoBizType_ID->text().trimmed();
    // Only a move onto or off the wholesale type changes the reference price.
    if (chosen != current && (current == wholesale || chosen == wholesale))
        RepriceForBusinessType(chosen);
    eoBizType_ID->setText(chosen);
    FocusGrid();
}

void PaperEntryForm::eoBizType_IDChange() {
    const QString id = eoBizType_ID->text().trimmed();
    const QString name = id.isEmpty() ? QString() : TMVars::QueryScalarText(BuildBizTypeNameSql(id));
    eoBizType_Name->setText(name);
    // A known business type also retitles the price column's caption cell in row 0.
    if (!id.isEmpty())
        setCell(Role::Retail_Price, 0, BizTypePriceTitle(id, name));
}

// ---- responsible person

void PaperEntryForm::SaveEditHistories() {
    TDBVar::SaveEditHistory(eDuty);
}

void PaperEntryForm::eDutyBtnClick() {
    // The current text is saved before the history list opens, so it appears among the choices.
    TDBVar::SaveEditHistory(eDuty);
    TDBVar::PickEditHistory(eDuty);
}

} // namespace salesdoc
