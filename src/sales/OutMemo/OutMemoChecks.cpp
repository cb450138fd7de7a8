/*
 * Runs the save-time checks of an outbound bill over an OutMemoSnapshot as chains of step
 * functions. CheckHeader runs seven steps in a fixed order and CheckClosing runs two more; each
 * chain stops at the first result that does not pass. A step returns a pass, a refusal naming a
 * control or grid cell for the cursor, or a question. settle asks the question through
 * CheckHooks::ask and turns a No, or a missing hook, into a refusal with an empty message. Steps
 * read the database through the OutMemoChecksSql builders and write cleaned values back into the
 * snapshot, so later steps see what earlier ones changed.
 */
#include "sales/OutMemo/OutMemoChecks.h"

#include "codes/QuickAdds/QuickAdds.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/text/Gbk.h"
#include "sales/OutMemo/OutMemoChecksSql.h"

#include <cmath>

namespace outmemo {

namespace {

// Compared with the fix and car numbers: a combo left at this prompt text counts as nothing
// entered and is cleared before any check reads it.
const QString placeholder = QStringLiteral("请选择...");
// The client name written into the snapshot in the concise interface when clients are hidden,
// before EnsureClientByName turns that name into a client code.
const QString walkInClient = QStringLiteral("普通个人客户");

// Whitespace-only text counts as empty here, unlike the plain isEmpty tests on codes and names
// below.
bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

// Shorthand for a refusal whose focus is a plain control, with no grid row or column.
CheckResult refuse(BoxKind box, const QString& message, const QString& control) {
    return CheckResult::refuse(box, message, {control});
}

// Only Ask results change. Yes becomes a pass; No, or having no ask hook, keeps the focus but
// becomes a Refuse with an empty message. Results of other kinds come back unchanged, so settling
// a result a second time does nothing.
CheckResult settle(const CheckResult& result, const CheckHooks& hooks) {
    if (result.kind != CheckResult::Kind::Ask)
        return result;
    if (hooks.ask && hooks.ask(result))
        return CheckResult::pass();
    CheckResult refused = result;
    refused.kind = CheckResult::Kind::Refuse;
    refused.message.clear();
    return refused;
}

using Step = CheckResult (*)(OutMemoSnapshot&, const CheckHooks&);

// Runs the steps in list order on the same snapshot and settles each result, so a step may return
// a question for this loop to ask. The first refusal ends the chain, and the cleaning done by
// later steps never happens.
CheckResult runSteps(std::initializer_list<Step> steps, OutMemoSnapshot& s, const CheckHooks& hooks) {
    for (Step step : steps) {
        const CheckResult result = settle(step(s, hooks), hooks);
        if (!result.passed())
            return result;
    }
    return CheckResult::pass();
}

// True only for action 'A' with product kind '4'; only then does datesAndRepairOrder go on to the
// repair-order checks.
bool newRepairBill(const OutMemoSnapshot& s) {
    return s.action == 'A' && s.switches.productKind == '4';
}

CheckResult datesAndRepairOrder(OutMemoSnapshot& s, const CheckHooks& hooks) {
    OutMemoHeader& h = s.header;
    if (h.fixNo == placeholder)
        h.fixNo.clear();
    if (h.carNo == placeholder)
        h.carNo.clear();
    // The dates are compared as text, which orders them correctly because both use the fixed-width
    // YYYY-MM-DD form.
    if (h.outDate > s.workDate) {
        const CheckResult later =
            settle(CheckResult::ask(QuestionKind::Warning,
                                    "出库日期 大于 系统日期" + s.workDate + "，保存吗？", {"eOut_Date"}),
                   hooks);
        if (!later.passed())
            return later;
    }
    if (!newRepairBill(s))
        return CheckResult::pass();
    // The short-number question comes only when outState is none of B, D or K and the repair panel
    // is shown. A 5-character number asks; a 9-character number goes on to the lookup.
    if (!QStringLiteral("BDK").contains(s.outState) && s.shown.repairPanel && h.fixNo.size() < 9) {
        const CheckResult unsure =
            settle(CheckResult::ask(QuestionKind::Warning,
                                    QStringLiteral("报修单号不存在或不正确，继续保存吗？"), {"eFix_No"}),
                   hooks);
        if (!unsure.passed())
            return unsure;
    }
    // Numbers of up to 8 characters skip the lookup, so after a Yes above, or when no question was
    // asked, a short or empty number passes.
    if (h.fixNo.size() <= 8)
        return CheckResult::pass();
    // Reads the order's CurState within the current unit. No row refuses outright; state S returns
    // a question, which runSteps settles.
    const QStringList order = TMVars::QueryRow(BuildRepairOrderStateSql(h.fixNo));
    if (order.isEmpty())
        return refuse(BoxKind::Warning, QStringLiteral("报修单号输入错误！"), "eFix_No");
    if (order.value(0) == QLatin1String("S"))
        return CheckResult::ask(QuestionKind::Warning,
                                "警告：此领料单保存后将不能再结算，因为其关联的报修单" + h.fixNo +
                                    "已被结算，保存吗？",
                                {"eFix_No"});
    return CheckResult::pass();
}

// An empty code, or a code whose name panel stayed empty.
CheckResult codeAndName(const QString& code, const QString& name, const QString& word,
                        const QString& control) {
    // The code is tested before the name: an empty code gets an Info box, while a code whose name
    // stayed empty gets an Error box.
    if (code.isEmpty())
        return refuse(BoxKind::Info, word + "不能为空！", control);
    if (name.isEmpty())
        return refuse(BoxKind::Error, word + "输入错误！", control);
    return CheckResult::pass();
}

// The order of the tests decides which message appears first: the emptiness tests for store,
// client type and payment mode all come before the name tests. So an empty payment mode is
// reported ahead of a wrong store.
CheckResult codesEntered(OutMemoSnapshot& s, const CheckHooks&) {
    OutMemoHeader& h = s.header;
    if (s.shown.store && h.storeId.isEmpty())
        return refuse(BoxKind::Info, QStringLiteral("仓库不能为空！"), "eStorePos_ID");
    if (s.shown.clientType && h.clientTypeId.isEmpty())
        return refuse(BoxKind::Info, QStringLiteral("客户类别不能为空！"), "eClientType_ID");
    if (h.amtModeId.isEmpty())
        return refuse(BoxKind::Info, QStringLiteral("付款方式不能为空！"), "eAmtMode_ID");
    if (s.shown.store && h.storeName.isEmpty())
        return refuse(BoxKind::Error, QStringLiteral("仓库输入错误！"), "eStorePos_ID");
    if (h.amtModeName.isEmpty())
        return refuse(BoxKind::Error, QStringLiteral("付款方式输入错误！"), "eAmtMode_ID");
    if (s.shown.bizType) {
        const CheckResult biz = codeAndName(h.bizTypeId, h.bizTypeName, "业务类型", "eoBizType_ID");
        if (!biz.passed())
            return biz;
    } else if (blank(h.bizTypeId)) {
        // With the business-type control hidden and nothing entered, a default is filled in: "1"
        // when product kind is '5', otherwise "2". The value stays in the snapshot for the form to
        // copy back.
        h.bizTypeId = s.switches.productKind == '5' ? QStringLiteral("1") : QStringLiteral("2");
    }
    // This is the step's last test, so its result is returned directly, whether pass or refusal.
    if (s.shown.trafficMode)
        return codeAndName(h.trafficModeId, h.trafficModeName, "运输方式", "eTrafficMode_ID");
    return CheckResult::pass();
}

CheckResult clientAndCard(OutMemoSnapshot& s, const CheckHooks&) {
    OutMemoHeader& h = s.header;
    // The client type is counted in cClientType only when its control is shown and not blank; a
    // count of 0 refuses.
    if (s.shown.clientType && !blank(h.clientTypeId) &&
        TMVars::QueryScalarText(BuildClientTypeCountSql(h.clientTypeId)).toInt() == 0)
        return refuse(BoxKind::Error, QStringLiteral("客户类别输入错误！"), "eClientType_ID");
    if (!s.shown.client || h.clientId.isEmpty())
        return CheckResult::pass();
    // Column 0 holds the client's own type and column 1 holds Y or N for a match with the entered
    // type. When the type control is hidden, a mismatch is not refused: the entered type is
    // replaced by the client's own.
    const QStringList client = TMVars::QueryRow(BuildClientTypeOfClientSql(h.clientId, h.clientTypeId));
    if (client.isEmpty())
        return refuse(BoxKind::Warning, QStringLiteral("客户输入错误！"), "eClient_ID2");
    if (client.value(1) != QLatin1String("Y")) {
        if (s.shown.clientType)
            return refuse(BoxKind::Warning, QStringLiteral("客户输入与客户类别不匹配！"), "eClient_ID2");
        h.clientTypeId = client.value(0);
    }
    // The card is checked only for payment mode "-1", the mode whose received amount CardPart
    // counts as paid from the card.
    if (h.amtModeId != QLatin1String("-1"))
        return CheckResult::pass();
    // A card the client does not hold reads as usable with nothing on it.
    const QStringList card = TMVars::QueryRow(BuildClientCardSql(h.clientId, h.leaguerCard));
    if (card.value(0) == QLatin1String("N"))
        return refuse(BoxKind::Warning, CardDisabledText, "eClient_ID2");
    // The balance already went down by what the bill paid when it was saved,
    // so only what this save adds is checked against it.
    const double raised = CardPart(h.amtModeId, TMVars::ShownAmountToFloat(h.realAmt)) - s.loadedCardPart;
    const double balance = TMVars::TextToFloat(card.value(1));
    // Example: a received amount of 300, on a bill loaded with a card part of 200, raises the
    // card's share by 100; a balance of 80 then refuses with CardShortText(80). When raised is 0
    // or below, this test never refuses.
    if (raised > 0 && balance < raised)
        return refuse(BoxKind::Warning, CardShortText(balance), "eAmtMode_ID");
    return CheckResult::pass();
}

// Checks the destination store for blank and for equality with the source store. Then it checks
// that the first line-grid row holds goods: by code in the normal interface, by name in the
// concise one.
CheckResult storesAndFirstRow(OutMemoSnapshot& s, const CheckHooks&) {
    const OutMemoHeader& h = s.header;
    if (s.shown.destStore) {
        if (blank(h.destStoreId))
            return refuse(BoxKind::Warning, QStringLiteral("目的仓库不能为空！"), "eStorePos_ID2");
        if (h.destStoreId == h.storeId)
            return refuse(BoxKind::Warning, QStringLiteral("源仓库不能等于目的仓库！"), "eStorePos_ID2");
    }
    const QString& word = s.switches.goodsWord;
    // Row 1 is the first data row. In the normal interface the cursor goes to the barcode column
    // when that column is shown, otherwise to the code column.
    if (!s.switches.concise && blank(s.cell(1, iID)))
        return CheckResult::refuse(BoxKind::Warning, "请双击光标所在处选择" + word + "！",
                                   {"StringGrid1", 1, s.shown.barNoColumn ? iBar_No : iID});
    if (s.switches.concise && blank(s.cell(1, iName)))
        return CheckResult::refuse(BoxKind::Warning, "第一行必须输入" + word + "！",
                                   {"StringGrid1", 1, iName});
    return CheckResult::pass();
}

// In the concise interface, typed names become codes here: first the client, then the goods
// through the quickAddGoods hook. The emptiness test below therefore sees the code that
// EnsureClientByName returned; outside that interface only that test runs.
CheckResult typedNames(OutMemoSnapshot& s, const CheckHooks& hooks) {
    OutMemoHeader& h = s.header;
    if (s.switches.concise) {
        if (s.switches.hideClients)
            h.clientName = walkInClient;
        h.clientId = TDBVar::EnsureClientByName(h.clientTypeId, h.clientName);
        if (hooks.quickAddGoods)
            hooks.quickAddGoods(s);
    }
    // The cursor goes to the name field when it is shown, otherwise to the code field.
    if (h.clientId.isEmpty())
        return refuse(BoxKind::Info, QStringLiteral("客户不能为空！"),
                      s.shown.clientName ? QStringLiteral("mClient_Name") : QStringLiteral("eClient_ID2"));
    return CheckResult::pass();
}

CheckResult quantityAndAudit(OutMemoSnapshot& s, const CheckHooks& hooks) {
    // Asks only when the form is shown and the quantity total reads as 0; a No refuses with the
    // cursor on row 1's quantity cell.
    if (s.shown.form && TMVars::TextToFloat(s.header.numSum) == 0) {
        const CheckResult none =
            settle(CheckResult::ask(QuestionKind::Question, QStringLiteral("数量合计为零，确实要保存吗？"),
                                    {"StringGrid1", 1, iNum}),
                   hooks);
        if (!none.passed())
            return none;
    }
    // When audit is required, an empty auditState refuses, because empty means no state was
    // chosen.
    if (s.switches.needAudit && s.header.auditState.isEmpty())
        return refuse(BoxKind::Info, QStringLiteral("请设置审核状态！"), "eAudit_State");
    return CheckResult::pass();
}

CheckResult amountsAndChange(OutMemoSnapshot& s, const CheckHooks&) {
    OutMemoHeader& h = s.header;
    // Unless OutNotAutoAmtMode is on, the payment mode follows the received amount. A received
    // amount of 0 gives "5". Receiving 50 against 80 due gives "0". Receiving 80 against 80 turns
    // a "0" or "5" into "1" and leaves any other mode, such as "-1", unchanged. clientAndCard has
    // already tested the card against the mode as entered.
    if (!s.switches.outNotAutoAmtMode) {
        const double received = TMVars::ShownAmountToFloat(h.realAmt);
        if (received == 0)
            h.amtModeId = QStringLiteral("5");
        else if (received < TMVars::ShownAmountToFloat(h.shouldAmt))
            h.amtModeId = QStringLiteral("0");
        else if (h.amtModeId == QLatin1String("0") || h.amtModeId == QLatin1String("5"))
            h.amtModeId = QStringLiteral("1");
    }
    // A negative change is refused only when the charge panel is shown.
    if (s.shown.charge && TMVars::TextToFloat(h.change) < 0)
        return refuse(BoxKind::Warning, QStringLiteral("找零金额不能为负数"), "eAmt");
    // The fields refused when NumberWithinLimit fails, tested in this order so the first failing
    // one gets the cursor. The entries hold references into the header, so the texts are read as
    // they stand at this point.
    const struct {
        const QString& text;
        const char* message;
        const char* control;
    } limited[] = {{h.trafficFee, "运费录入错误！", "eTraffic_Fee"},
                   {h.realAmt, "金额录入错误！", "eOReal_Amt"},
                   {h.clientPrize, "客户返利录入错误！", "eClient_Prize"}};
    for (const auto& field : limited)
        if (!TMVars::NumberWithinLimit(field.text))
            return refuse(BoxKind::Warning, QString::fromUtf8(field.message),
                          QString::fromLatin1(field.control));
    // These texts, and all seven points fields, are rewritten into normal number form only after
    // the limit tests pass; a refusal above leaves them as typed.
    for (QString* number :
         {&h.trafficModeId, &h.trafficFee, &h.shouldAmt, &h.realAmt, &h.outTax, &h.carKm, &h.clientPrize})
        *number = TMVars::NormalizeNumberText(*number);
    for (QString& point : h.points)
        point = TMVars::NormalizeNumberText(point);
    // Only an empty audit date is replaced, by whatever DateTextOrEmptyDate returns for empty
    // text.
    if (h.auditDate.isEmpty())
        h.auditDate = TMVars::DateTextOrEmptyDate(h.auditDate);
    // A blank handler name takes the operator's name.
    if (blank(h.outName))
        h.outName = s.operatorName;
    // The due-versus-received question is asked here only when AccDefAmt and OutSaveHint are both
    // off; with OutSaveHint on, saveHint in CheckClosing asks instead. The amounts are compared
    // with a 1e-9 tolerance.
    if (s.shown.realAmt && !s.switches.accDefAmt && !s.switches.outSaveHint &&
        std::abs(TMVars::ShownAmountToFloat(h.realAmt) - TMVars::ShownAmountToFloat(h.shouldAmt)) > 1e-9)
        return CheckResult::ask(QuestionKind::Question,
                                h.shouldCaption + "与" + h.realCaption + "不相等，确实要保存吗？",
                                {"eOReal_Amt"});
    return CheckResult::pass();
}

// Asks one closing question when OutSaveHint is on and AccDefAmt is off. It shows the owed and
// received amounts when the owed amount is nonzero, otherwise a settled question. Neither question
// carries a focus, so a No refuses without moving the cursor.
CheckResult saveHint(OutMemoSnapshot& s, const CheckHooks&) {
    if (!s.switches.outSaveHint || s.switches.accDefAmt)
        return CheckResult::pass();
    const OutMemoHeader& h = s.header;
    if (TMVars::ShownAmountToFloat(h.oweAmt) != 0)
        return CheckResult::ask(QuestionKind::Question,
                                "欠款：" + h.oweAmt + "，已收：" + h.realAmt + "，确实要保存吗？");
    return CheckResult::ask(QuestionKind::Question, QStringLiteral("帐已结清，确实要保存吗？"));
}

CheckResult otherPaymentModes(OutMemoSnapshot& s, const CheckHooks&) {
    if (!s.shown.amtModeGrid)
        return CheckResult::pass();
    const QString grid = QStringLiteral("StringGridAmtMode");
    // The first row must exist and hold a name in column 1; column 0 of a row is never read.
    if (s.amtModeRows.isEmpty() || blank(s.amtModeRows.first().value(1)))
        return CheckResult::refuse(BoxKind::Warning, QStringLiteral("第一行必须输入！"), {grid, 1, 1});
    const double received = TMVars::ShownAmountToFloat(s.header.realAmt);
    double sum = 0;
    for (int i = 0; i < s.amtModeRows.size(); ++i) {
        QStringList& row = s.amtModeRows[i];
        // Short rows are padded to five cells inside the snapshot, so indexes 1 to 4 are valid
        // below.
        while (row.size() < 5)
            row << QString();
        // Rows that lack a name or a code are skipped: they add nothing to the sum and their
        // remark is not measured.
        if (blank(row[2]) || blank(row[1]))
            continue;
        // An empty amount is written back as "0".
        if (row[3].isEmpty())
            row[3] = QStringLiteral("0");
        sum += TMVars::ShownAmountToFloat(row[3]);
        // The running sum is tested after each row, so the cursor lands on the row that first
        // pushes it past the received amount. With 100 received and rows of 60 and 50, the refusal
        // points at grid row 2, column 3.
        if (sum > received)
            return CheckResult::refuse(BoxKind::Warning,
                                       "其它付款方式的实收总额(" + TMVars::FormatAmount(sum) +
                                           ")不能大于整个单据的实收总额(" + s.header.realAmt + ")！",
                                       {grid, i + 1, 3});
        // The remark is measured with text::gbkLength, not with the QString size.
        if (text::gbkLength(row[4]) > 100)
            return CheckResult::refuse(BoxKind::Warning, QStringLiteral("备注超长，最长100位！"),
                                       {grid, i + 1, 4});
    }
    return CheckResult::pass();
}

} // namespace

// Maps the parameter record onto the switches: concise is true only for SysModel 1, and
// hideClients comes from PF8.
OutMemoSwitches SwitchesOf(const TSysParaRecord& para) {
    return {.needAudit = isOn(para.NeedAudit),
            .outNotAutoAmtMode = isOn(para.OutNotAutoAmtMode),
            .accDefAmt = isOn(para.AccDefAmt),
            .outSaveHint = isOn(para.OutSaveHint),
            .hideClients = isOn(para.PF8),
            .concise = para.SysModel == 1,
            .productKind = para.ProductKind,
            .goodsWord = para.GoodsWord};
}

// The row is 1-based like the grid's data rows; an out-of-range row or column gives an empty
// string through QList::value.
QString OutMemoSnapshot::cell(int row, int col) const {
    return rows.value(row - 1).value(col);
}

// The box kind tells the form which message box shows the message.
CheckResult CheckResult::refuse(BoxKind box, const QString& message, CheckFocus focus) {
    return {.kind = Kind::Refuse, .message = message, .box = box, .focus = std::move(focus)};
}

// The focus always points at a cell of StringGrid1. errorFirst is carried along so the form can
// show the range error before the box.
CheckResult CheckResult::refused(const Refusal& refusal) {
    return {.kind = Kind::Refuse,
            .message = refusal.message,
            .box = refusal.box,
            .focus = {QStringLiteral("StringGrid1"), refusal.row, refusal.column},
            .errorFirst = refusal.errorFirst};
}

// Builds a question, which settle later turns into a pass or a refusal.
CheckResult CheckResult::ask(QuestionKind question, const QString& message, CheckFocus focus) {
    return {.kind = Kind::Ask, .message = message, .question = question, .focus = std::move(focus)};
}

// Order matters here. amountsAndChange runs last, so the payment mode it derives from the received
// amount is not the mode clientAndCard tested the card against. typedNames follows
// storesAndFirstRow, so the first-row test sees the rows before any quick-add.
CheckResult CheckHeader(OutMemoSnapshot& s, const CheckHooks& hooks) {
    return runSteps({datesAndRepairOrder, codesEntered, clientAndCard, storesAndFirstRow, typedNames,
                     quantityAndAudit, amountsAndChange},
                    s, hooks);
}

// The hint question comes before the payment-grid check, so a No stops the chain before the grid
// is read or padded.
CheckResult CheckClosing(OutMemoSnapshot& s, const CheckHooks& hooks) {
    return runSteps({saveHint, otherPaymentModes}, s, hooks);
}

// Only mode "-1" spends from the card: ("-1", 120) gives 120, and any other mode gives 0.
double CardPart(const QString& amtModeId, double received) {
    return amtModeId == QLatin1String("-1") ? received : 0;
}

// With 'g' and 15 significant digits, trailing zeros are dropped: a balance of 12.5 shows as 12.5,
// not 12.50.
QString CardShortText(double balance) {
    return "卡内余额不足！还剩" + QString::number(balance, 'g', 15) + "元";
}

} // namespace outmemo
