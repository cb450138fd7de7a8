#include "sales/PaperEntry/PaperEntryChecks.h"

#include "codes/QuickAdds/QuickAdds.h"
#include "core/controls/DateCompletion.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "platform/text/Gbk.h"
#include "sales/PaperEntry/PaperEntryChecksSql.h"
#include "sales/aHold/aHoldSql.h"

#include <QScopeGuard>

namespace salesdoc {

namespace {

const QString walkInClient = QStringLiteral("普通个人客户");

using Result = PaperCheckResult;
using Hooks = PaperCheckHooks;

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

Result refuse(ui::BoxKind box, const QString& message, const QString& focus) {
    Result r;
    r.outcome = Result::Outcome::Refuse;
    r.box = box;
    r.message = message;
    r.focus = focus;
    return r;
}

Result ask(PaperQuestion question, const QString& message, const QString& focus) {
    Result r;
    r.outcome = Result::Outcome::Ask;
    r.question = question;
    r.message = message;
    r.focus = focus;
    return r;
}

// A question answered Yes passes; No refuses without a box of its own.
Result settle(const Result& result, const Hooks& hooks) {
    if (result.outcome != Result::Outcome::Ask)
        return result;
    if (hooks.ask && hooks.ask(result))
        return {};
    Result refused = result;
    refused.outcome = Result::Outcome::Refuse;
    refused.message.clear();
    return refused;
}

QString cellFocus(const PaperSnapshot& s, int row, Role role) {
    return "StringGrid1:" + QString::number(row) + ":" + ColumnNames(s.kind).value(ColumnOf(s.kind, role));
}

QString control(const PaperSnapshot& s, const char* what) {
    return "e" + KindOf(s.kind).prefix + QLatin1String(what);
}

Result laterDate(PaperSnapshot& s, const Hooks&) {
    if (s.header.date > s.workDate)
        return ask(PaperQuestion::Warning,
                   KindOf(s.kind).dateLabel + " 大于 系统日期" + s.workDate + "，保存吗？",
                   control(s, "_Date"));
    return {};
}

bool contract(const PaperSnapshot& s) {
    return s.kind == Kind::Contract;
}

bool slip(const PaperSnapshot& s) {
    return s.kind == Kind::Hold;
}

// The slip's goods come from one store of the unit; the name panel is
// empty for a code the unit has no store of.
Result storeGiven(PaperSnapshot& s, const Hooks&) {
    if (blank(s.header.storeId))
        return refuse(ui::BoxKind::Info, QStringLiteral("仓库不能为空！"), QStringLiteral("eStorePos_ID"));
    if (blank(s.header.storeName))
        return refuse(ui::BoxKind::Error, QStringLiteral("仓库输入错误！"), QStringLiteral("eStorePos_ID"));
    return {};
}

Result clientTypeGiven(PaperSnapshot& s, const Hooks&) {
    if (s.shown.clientType && blank(s.header.clientTypeId))
        return refuse(ui::BoxKind::Info, QStringLiteral("客户类别不能为空！"), "eClientType_ID");
    return {};
}

Result numberGiven(PaperSnapshot& s, const Hooks&) {
    if (blank(s.header.no))
        return refuse(ui::BoxKind::Info, KindOf(s.kind).numberLabel + "不能为空！", control(s, "_No"));
    return {};
}

Result clientTypeKnown(PaperSnapshot& s, const Hooks& hooks) {
    if (s.shown.clientType && !blank(s.header.clientTypeId) &&
        hooks.clientTypeCount(s.header.clientTypeId) == 0)
        return refuse(ui::BoxKind::Error, QStringLiteral("客户类别输入错误！"), "eClientType_ID");
    return {};
}

Result clientOfType(PaperSnapshot& s, const Hooks& hooks) {
    const PaperCheckHeader& h = s.header;
    if (s.shown.client && !h.clientId.isEmpty() &&
        hooks.clientCount(h.clientId, h.clientTypeId, s.unitId) == 0)
        return refuse(ui::BoxKind::Warning, QStringLiteral("客户输入错误或者与客户类别不匹配！"),
                      "eClient_ID2");
    return {};
}

Result bizType(PaperSnapshot& s, const Hooks&) {
    PaperCheckHeader& h = s.header;
    if (s.shown.bizType) {
        if (blank(h.bizTypeId))
            return refuse(ui::BoxKind::Info, QStringLiteral("业务类型不能为空！"), "eoBizType_ID");
        if (blank(h.bizTypeName))
            return refuse(ui::BoxKind::Error, QStringLiteral("业务类型输入错误！"), "eoBizType_ID");
    } else if (blank(h.bizTypeId) && s.switches.productKind != QLatin1Char('5')) {
        h.bizTypeId = QStringLiteral("2");
    }
    return {};
}

Result firstLine(PaperSnapshot& s, const Hooks& hooks) {
    const QString& word = s.switches.goodsWord;
    if (!s.switches.concise) {
        if (blank(s.cell(Role::Material_ID, 1)))
            return refuse(ui::BoxKind::Warning, "请双击光标所在处选择" + word + "！",
                          cellFocus(s, 1, s.switches.scanBar ? Role::Bar_No : Role::Material_ID));
        return {};
    }
    if (blank(s.cell(Role::Material_Name, 1)))
        return refuse(ui::BoxKind::Warning, "第一行必须输入" + word + "！",
                      cellFocus(s, 1, Role::Material_Name));
    PaperCheckHeader& h = s.header;
    if (s.switches.hideClients)
        h.clientName = walkInClient;
    h.clientId = hooks.ensureClient(h.clientTypeId, h.clientName);
    if (hooks.createMissingGoods)
        hooks.createMissingGoods(s);
    return {};
}

Result clientGiven(PaperSnapshot& s, const Hooks&) {
    // The contract's client is the buyer, one of its two parties.
    if (blank(s.header.clientId))
        return refuse(ui::BoxKind::Info, (contract(s) ? "需方" : "客户") + QStringLiteral("不能为空！"),
                      s.shown.clientName ? QStringLiteral("mClient_Name") : QStringLiteral("eClient_ID2"));
    return {};
}

Result quantityTotal(PaperSnapshot& s, const Hooks&) {
    if (TMVars::ShownAmountToFloat(s.header.numSum) == 0)
        return ask(PaperQuestion::Question, QStringLiteral("数量合计为零，确实要保存吗？"),
                   cellFocus(s, 1, Role::Num));
    return {};
}

Result totals(PaperSnapshot& s, const Hooks&) {
    PaperCheckHeader& h = s.header;
    // Both are number columns: empty is stored as 0.
    if (contract(s)) {
        h.trafficModeId = TMVars::NormalizeNumberText(h.trafficModeId);
        h.trafficFee = TMVars::NormalizeNumberText(h.trafficFee);
    }
    if (slip(s))
        h.holdDays = TMVars::NormalizeNumberText(h.holdDays);
    h.sumAmt = TMVars::NormalizeNumberText(h.sumAmt);
    if (blank(h.duty))
        h.duty = s.operatorName;
    return {};
}

// The number cells a line holds as plain numbers.
constexpr Role numberRoles[] = {Role::Num,       Role::Retail_Price, Role::Out_Agio, Role::UnitPrice,
                                Role::Stock_Num, Role::Amt,          Role::FitPrice, Role::Deliver_Num,
                                Role::OutH_Num,  Role::Odd_Num};

Result lineNumbers(PaperSnapshot& s, int row) {
    const struct {
        Role role;
        const char* message;
    } limited[] = {{Role::Num, "数量录入错误！"},
                   {Role::UnitPrice, "单价录入错误！"},
                   {Role::Retail_Price, "价格录入错误！"}};
    for (const auto& cell : limited) {
        const QString text = s.cell(cell.role, row);
        // A number beyond the limit has had its error shown.
        if (!text.isEmpty() && !TMVars::NumberWithinLimit(text))
            return refuse(ui::BoxKind::Warning, QString::fromUtf8(cell.message),
                          cellFocus(s, row, cell.role));
    }
    // What outbound bills issued of a saved line stays issued: the line
    // cannot reserve less.
    if (slip(s) && s.action == QLatin1Char('E') &&
        TMVars::Money::fromText(s.cell(Role::OutH_Num, row)) >
            TMVars::Money::fromText(s.cell(Role::Num, row)))
        return refuse(ui::BoxKind::Warning, ahold::HoldIssuedAboveText, cellFocus(s, row, Role::Num));
    const QString agio = s.cell(Role::Out_Agio, row);
    if (!blank(agio) && TMVars::TextToFloat(agio) <= 0)
        return refuse(ui::BoxKind::Warning,
                      s.switches.agioWord.trimmed() + "值必须>0！示例：0.88表示打八八折。",
                      cellFocus(s, row, Role::Out_Agio));
    for (Role role : numberRoles)
        if (ColumnOf(s.kind, role) >= 0)
            s.setCell(role, row, TMVars::NormalizeNumberText(s.cell(role, row)));
    return {};
}

// The lengths in GBK bytes: a typed goods as the catalogue stores it
// (trimmed), the remark as the paper stores it.
Result lineLengths(const PaperSnapshot& s, int row) {
    if (s.switches.concise) {
        const struct {
            Role role;
            int limit;
            QString message;
        } typed[] = {
            {Role::Material_Name, 120, s.switches.goodsWord + "名称超长，最长120位！"},
            {Role::MaterialUnit_Name, 12, QStringLiteral("单位超长，最长12位！")},
            {Role::Material_Pattern, 60, QStringLiteral("规格超长，最长60位！")},
            {Role::Create_Addr, 60, s.switches.originWord.trimmed() + "超长，最长60位！"},
        };
        for (const auto& cell : typed)
            if (text::gbkLength(s.cell(cell.role, row).trimmed()) > cell.limit)
                return refuse(ui::BoxKind::Warning, cell.message, cellFocus(s, row, cell.role));
    }
    if (s.shown.remarkColumn && text::gbkLength(s.cell(Role::Row_Remark, row)) > 100)
        return refuse(ui::BoxKind::Warning, QStringLiteral("备注超长，最长100位！"),
                      cellFocus(s, row, Role::Row_Remark));
    return {};
}

// The contract line's delivery date as "YYYY-MM-DD"; a text that is no date
// stays as typed for the user to correct.
Result lineDeliverDate(PaperSnapshot& s, int row) {
    if (ColumnOf(s.kind, Role::Deliver_Date) < 0)
        return {};
    QString date = s.cell(Role::Deliver_Date, row).trimmed();
    if (date.isEmpty()) {
        s.setCell(Role::Deliver_Date, row, s.firebird ? QStringLiteral("1900-01-01") : QString());
        return {};
    }
    if (!TMVars::CompleteDateText(date))
        return refuse(ui::BoxKind::Error, TMVars::DateErrorText, cellFocus(s, row, Role::Deliver_Date));
    s.setCell(Role::Deliver_Date, row, date);
    return {};
}

// The same goods on two named lines: the user merges them.
Result lineDuplicate(const PaperSnapshot& s, int row) {
    const QString id = s.cell(Role::Material_ID, row).trimmed();
    const QString name = s.cell(Role::Material_Name, row).trimmed();
    if (id.isEmpty() || name.isEmpty())
        return {};
    const Role column = s.switches.concise ? Role::Material_Name : Role::Material_ID;
    for (int later = row + 1; later <= s.rows.size(); ++later) {
        if (blank(s.cell(Role::Material_Name, later)) || s.cell(Role::Material_ID, later).trimmed() != id)
            continue;
        return refuse(ui::BoxKind::Info,
                      "第" + QString::number(row) + "行和" + QString::number(later) + "行的" +
                          s.switches.goodsWord + "重复，\r\n均为" + name +
                          s.cell(Role::Material_Pattern, row).trimmed() + "，请手工合并为一行",
                      cellFocus(s, s.action == QLatin1Char('A') ? later : row, column));
    }
    return {};
}

Result lines(PaperSnapshot& s, const Hooks&) {
    for (int row = 1; row <= s.rows.size(); ++row) {
        if (blank(s.cell(Role::Material_Name, row)))
            continue;
        Result r = lineNumbers(s, row);
        if (r.passed())
            r = lineLengths(s, row);
        if (r.passed())
            r = lineDeliverDate(s, row);
        if (r.passed())
            r = lineDuplicate(s, row);
        if (!r.passed())
            return r;
    }
    return {};
}

// A line of goods that keep stock: a code and a name, and not a service
// item ("FW" in any letter case). Its stock cell gets the stock as it is
// now (in the store, or over all stores), shown on the line a question or
// refusal is about.
bool stockedLine(PaperSnapshot& s, const Hooks& hooks, int row, const QString& store) {
    const QString id = s.cell(Role::Material_ID, row).trimmed();
    if (id.isEmpty() || blank(s.cell(Role::Material_Name, row)) ||
        id.startsWith(QLatin1String("FW"), Qt::CaseInsensitive))
        return false;
    if (hooks.stock)
        s.setCell(Role::Stock_Num, row, TMVars::NormalizeNumberText(hooks.stock(id, store)));
    return true;
}

// A contract may promise goods not yet in stock; the user confirms each
// short line.
Result contractStock(PaperSnapshot& s, const Hooks& hooks) {
    if (s.switches.hideStockWarning)
        return {};
    for (int row = 1; row <= s.rows.size(); ++row) {
        if (!stockedLine(s, hooks, row, QString()))
            continue;
        const QString name = s.cell(Role::Material_Name, row).trimmed();
        if (TMVars::TextToFloat(s.cell(Role::Num, row)) <= TMVars::TextToFloat(s.cell(Role::Stock_Num, row)))
            continue;
        const Result r =
            settle(ask(PaperQuestion::Warning,
                       "第" + QString::number(row) + "行，" + name + " " +
                           s.cell(Role::Material_Pattern, row).trimmed() + " 库存不足，确实要生成合同吗？",
                       // The stock cell takes no cursor; the quantity is
                       // what the user lowers.
                       cellFocus(s, row, Role::Num)),
                   hooks);
        if (!r.passed())
            return r;
    }
    return {};
}

// A slip never reserves more than the store holds less what the other open
// slips hold of it, whatever PermitOut says; the save checks it again under
// the unit's lock. Quantities compare as exact decimals: 0.7 held of 1 leaves
// 0.3 to reserve, not a hair less.
Result slipStock(PaperSnapshot& s, const Hooks& hooks) {
    using TMVars::Money;
    const QString store = s.header.storeId.trimmed();
    // A new slip's number is only a preview: another workstation may have
    // saved a slip under it meanwhile, whose holds count.
    const QString ownNo = s.action == QLatin1Char('E') ? s.header.no : QString();
    for (int row = 1; row <= s.rows.size(); ++row) {
        if (!stockedLine(s, hooks, row, store))
            continue;
        const Money quantity = Money::fromText(s.cell(Role::Num, row));
        // A line reserving nothing cannot reserve too much; it is how a
        // saved line is given up, also when others hold more than is left.
        if (quantity <= Money())
            continue;
        const Money stock = Money::fromText(s.cell(Role::Stock_Num, row));
        // Worded as the save words its own refusal.
        const QString name = s.cell(Role::Material_Name, row).trimmed();
        const QString pattern = s.cell(Role::Material_Pattern, row).trimmed();
        const QString focus = cellFocus(s, row, Role::Num);
        if (quantity > stock)
            return refuse(ui::BoxKind::Info, ahold::HoldStockShortText(row, name, pattern), focus);
        const QString id = s.cell(Role::Material_ID, row).trimmed();
        const Money held = hooks.held ? Money::fromText(hooks.held(id, store, ownNo)) : Money();
        const Money available = stock - held;
        if (quantity <= available)
            continue;
        if (available > Money())
            return refuse(ui::BoxKind::Info,
                          ahold::HoldPartlyHeldText(TMVars::FormatQuantity(held.toSqlText()), name, pattern,
                                                    TMVars::FormatQuantity(available.toSqlText())),
                          focus);
        return refuse(ui::BoxKind::Info, ahold::HoldAllHeldText(name, pattern), focus);
    }
    return {};
}

using Step = Result (*)(PaperSnapshot&, const Hooks&);

// The contract asks for its number only once the buyer is known: client
// numbering draws it for the buyer.
QList<Step> stepsOf(Kind kind) {
    if (kind == Kind::Contract)
        return {laterDate,   clientTypeGiven, clientTypeKnown, clientOfType, bizType, firstLine,
                clientGiven, numberGiven,     quantityTotal,   totals,       lines,   contractStock};
    if (kind == Kind::Hold)
        return {laterDate, clientTypeGiven, numberGiven,   storeGiven, clientTypeKnown, clientOfType, bizType,
                firstLine, clientGiven,     quantityTotal, totals,     lines,           slipStock};
    return {laterDate, clientTypeGiven, numberGiven,   clientTypeKnown, clientOfType, bizType,
            firstLine, clientGiven,     quantityTotal, totals,          lines};
}

} // namespace

QString PaperSnapshot::cell(Role role, int row) const {
    const int col = ColumnOf(kind, role);
    if (col < 0 || row < 1 || row > rows.size())
        return {};
    return rows[row - 1].value(col);
}

void PaperSnapshot::setCell(Role role, int row, const QString& text) {
    const int col = ColumnOf(kind, role);
    if (col < 0 || row < 1 || row > rows.size())
        return;
    QStringList& cells = rows[row - 1];
    if (cells.size() <= col)
        cells.resize(ColumnCount(kind));
    cells[col] = text;
}

PaperCheckSwitches PaperCheckSwitchesOf(const TSysParaRecord& para) {
    return {.concise = para.SysModel == 1,
            .hideClients = isOn(para.PF8),
            .scanBar = isOn(para.ScanBar),
            .hideStockWarning = isOn(para.HideOutStockWarn),
            .productKind = para.ProductKind,
            .goodsWord = para.GoodsWord,
            .agioWord = para.DiscountWord,
            .originWord = para.OriginWord};
}

PaperCheckHooks DatabaseCheckHooks() {
    PaperCheckHooks hooks;
    hooks.clientTypeCount = [](const QString& type) {
        return TMVars::QueryScalarText(BuildPaperClientTypeCountSql(type)).toInt();
    };
    hooks.clientCount = [](const QString& client, const QString& type, const QString& unit) {
        return TMVars::QueryScalarText(BuildPaperClientCountSql(client, type, unit)).toInt();
    };
    hooks.ensureClient = TDBVar::EnsureClientByName;
    hooks.stock = TDBVar::GetStockNum;
    hooks.held = [](const QString& materialId, const QString& storeId, const QString& slipNo) {
        return TDBVar::GetHeldNum(materialId, storeId, slipNo, QStringLiteral("预留单号"))
            .value_or(QStringLiteral("0"));
    };
    return hooks;
}

PaperCheckResult CheckPaper(PaperSnapshot& s, const PaperCheckHooks& hooks) {
    for (Step step : stepsOf(s.kind)) {
        const Result result = settle(step(s, hooks), hooks);
        if (!result.passed())
            return result;
    }
    return {};
}

void EnsurePaperGoods(Kind kind, QList<QStringList>& rows, QStringList& deferredUpdates) {
    PaperSnapshot s;
    s.kind = kind;
    s.rows = rows;
    QList<TDBVar::TypedGoodsLine> typed;
    for (int row = 1; row <= s.rows.size(); ++row)
        typed << TDBVar::TypedGoodsLine{
            s.cell(Role::Material_ID, row),       s.cell(Role::Material_Name, row),
            s.cell(Role::Material_Pattern, row),  s.cell(Role::Create_Addr, row),
            s.cell(Role::MaterialUnit_Name, row), s.cell(Role::Color_Name, row),
            s.cell(Role::Retail_Price, row)};
    // Also when a quick-add fails: the lines before it keep the codes made.
    const auto write = qScopeGuard([&] {
        for (int row = 1; row <= s.rows.size(); ++row)
            if (typed[row - 1].id != s.cell(Role::Material_ID, row))
                s.setCell(Role::Material_ID, row, typed[row - 1].id);
        rows = s.rows;
    });
    // The reference price is the price the goods sells at.
    TDBVar::EnsureGoodsByName(typed, codes::TypedGoodsPrice::Retail, &deferredUpdates);
}

} // namespace salesdoc
