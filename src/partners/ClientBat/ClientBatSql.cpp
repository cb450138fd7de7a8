/*
 * Holds the client batch's column rules and statements, working on plain cell lists rather than
 * the window. Titles, shown columns, date columns and code pairs describe the grid columns.
 * CheckClientBatRow normalises and checks one row, and FindSharedCardRow checks member cards
 * against the unit and within the batch. The insert builder, the key count statement and the id
 * source feed SaveClientBatRow. SaveClientBatRows runs that row save through SaveNamedRows, with
 * one id source for the whole run.
 */
#include "partners/ClientBat/ClientBatSql.h"

#include "core/controls/DateCompletion.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/SqlWrap.h"
#include "core/text/DateHelpers.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "core/text/TextHelpers.h"
#include "documents/Numbering.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"

#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace partners {

namespace {

// Maximum text lengths by column with their refusal messages; the seller's message uses the
// configured seller title, like the column's heading.
QVector<LengthRule> clientLengths(const QString& sellerTitle) {
    using namespace ClientCol;
    return {
        {Name, 80, "客户名称超长，最长80位！"},
        {Property, 100, "客户属性超长，最长100位！"},
        {Card, 20, "会员卡号超长，最长20位！"},
        {Tel, 60, "电话超长，最长60位！"},
        {Mobile, 40, "手机号超长，最长40位！"},
        {Fax, 20, "传真超长，最长20位！"},
        {PostNo, 6, "邮编超长，最长6位！"},
        {Addr, 100, "通讯地址超长，最长100位！"},
        {EMail, 60, "Email超长，最长60位！"},
        {Province, 40, "省份超长，最长40位！"},
        {City, 40, "城市超长，最长40位！"},
        {Enrollment, 20, "入会情况超长，最长20位！"},
        {EduDegree, 30, "教育程度超长，最长30位！"},
        {Metier, 40, "职业超长，最长40位！"},
        {FamilyStruct, 30, "家庭结构超长，最长30位！"},
        {FamilyIncome, 30, "家庭月收入超长，最长30位！"},
        {CardType, 20, "卡别超长，最长20位！"},
        {BalanceMode, 20, "结算方式超长，最长20位！"},
        {Seller, 10, sellerTitle + "超长，最长10位！"},
        {Bank, 40, "开户行超长，最长40位！"},
        {BankAccNo, 40, "银行帐号超长，最长40位！"},
        {TickLevel, 10, "信用等级超长，最长10位！"},
        {LicenseNo, 30, "营业执照号超长，最长30位！"},
        {LinkMan, 30, "联系人超长，最长30位！"},
        {WebAddr, 40, "网址超长，最长40位！"},
        {AimAddr, 80, "目的地超长，最长80位！"},
        {ReceiveMan, 20, "收货人超长，最长20位！"},
        {PactPrefix, 5, "合同前缀超长，最长5位！"},
        {Remark, 100, "备注超长，最长100位！"},
        {CarType, 20, "车型超长，最长20位！"},
        {CarNo, 15, "车牌号超长，最长15位！"},
        {CertifiType, 20, "证件类型超长，最长20位！"},
        {GspNo, 20, "GSP/GMP证号超长，最长20位！"},
        {BirthCal, 4, "生日历法超长，最长4位！"},
        {ClientCom, 100, "所在单位超长，最长100位！"},
        {ClientDuty, 40, "职位超长，最长40位！"},
        {IllHis, 500, "病史资料超长，最长500位！"},
        {PermitNo, 30, "许可证号超长，最长30位！"},
        {LawMan, 80, "法人代表超长，最长80位！"},
        {BizRange, 500, "经营范围超长，最长500位！"},
    };
}

// Only the exact text "Y" turns a system switch on; "y" or " Y" do not.
bool clientSwitchOn(const QString& value) {
    return value == QLatin1String("Y");
}

// The unit's clients holding one of the cards, asked in slices so that one
// statement stays small.
QSet<QString> heldCards(const QStringList& cards, const QString& unitId) {
    QSet<QString> held;
    // With 450 cards, this runs three statements of 200, 200 and 50 cards, and their holders are
    // merged into one set.
    constexpr int slice = 200;
    for (int from = 0; from < cards.size(); from += slice) {
        QStringList quoted;
        for (const QString& card : cards.mid(from, slice))
            quoted << db::quote(card);
        db::Dataset rows;
        // A failed statement throws ui::Abort, so no partial set of held cards is ever returned.
        if (!TMVars::OpenQuery(rows,
                               "select Leaguer_Card from aClient where ComUnit_ID=" + db::quote(unitId) +
                                   " and Leaguer_Card in (" + quoted.join(',') + ")"))
            throw ui::Abort();
        // Cards are stored as the database returns them and later compared with the grid text
        // exactly.
        for (int at = 0; at < rows.recordCount(); ++at)
            held.insert(rows.textAt(at, 0));
    }
    return held;
}

} // namespace

QStringList ClientBatTitles(const QString& sellerTitle) {
    return {"客户编号",
            " 客户名称 ",
            " 客户属性 ",
            " 会员卡号 ",
            "   通讯地址   ",
            " 邮编 ",
            "    电话    ",
            "  手机号  ",
            "    传真   ",
            "   Email   ",
            "    身份证号    ",
            "性别",
            "   生日   ",
            "入/续会起始日期",
            "入/续会终止日期",
            "开始合作日期",
            "省份编号",
            "省份名称",
            "城市编号",
            "城市名称",
            "入会情况编号",
            "入会情况",
            "教育程度编号",
            "教育程度",
            "职业编号",
            " 职业 ",
            "家庭结构编号",
            "家庭结构",
            "家庭月收入编号",
            "家庭月收入",
            "卡别编号",
            " 卡别 ",
            "结算方式编号",
            "结算方式",
            sellerTitle,
            "开户行",
            "银行帐号",
            "信用等级",
            "营业执照号",
            "常用折扣率",
            "负责人",
            "  网址  ",
            "收货目的地",
            "收货人",
            "合同前缀",
            "   备注   ",
            " 车型 ",
            " 车牌号 ",
            "证件类型编号",
            "证件类型",
            "GSP/GMP有效期至",
            "许可证号",
            "许可证有效期至",
            "营业执照有效期至",
            "GSP/GMP证号",
            "生日历法",
            "(阴历)对应阳历生日",
            "所在单位",
            "职位",
            "病史资料",
            "法人代表",
            "经营范围"};
}

QVector<bool> ClientBatShownColumns() {
    using namespace ClientCol;
    // The code columns and the id are hidden because they are filled at save. Car type, medical
    // history, contract prefix and delivery columns show only under their product kind or
    // switches, and PF6 hides the card and card type.
    QVector<bool> shown(Count, true);
    for (int column : {Id, ProvinceId, CityId, EnrollmentId, EduDegreeId, MetierId, FamilyStructId,
                       FamilyIncomeId, CardTypeId, BalanceModeId, CertifiTypeId})
        shown[column] = false;
    const QChar kind = TSysPara.ProductKind;
    shown[CarType] = kind == QLatin1Char('4');
    shown[IllHis] = kind == QLatin1Char('1') || kind == QLatin1Char('3');
    shown[PactPrefix] = clientSwitchOn(TSysPara.ViewPact) && clientSwitchOn(TSysPara.PactFmtClient);
    shown[AimAddr] = shown[ReceiveMan] = clientSwitchOn(TSysPara.ViewTraffic);
    if (clientSwitchOn(TSysPara.PF6))
        shown[Card] = shown[CardType] = false;
    return shown;
}

const QVector<int>& ClientBatDateColumns() {
    using namespace ClientCol;
    static const QVector<int> columns = {BirthDay, CnBirth, EnrollBeg, EnrollEnd,
                                         StartCo,  GspEnd,  PermitEnd, LicenseEnd};
    return columns;
}

const QVector<CodePair>& ClientBatCodePairs() {
    using namespace ClientCol;
    static const QVector<CodePair> pairs = {
        {Province, ProvinceId, "cProvince", "Province", CodePair::Province},
        {City, CityId, "cCity", "City", CodePair::City},
        {CertifiType, CertifiTypeId, "cCertifiType", "CertifiType", CodePair::MaxPlusOne},
        {Enrollment, EnrollmentId, "cEnrollment", "Enrollment", CodePair::Width2},
        {EduDegree, EduDegreeId, "cEduDegree", "EduDegree", CodePair::Width2},
        {Metier, MetierId, "cMetier", "Metier", CodePair::Width2},
        {FamilyStruct, FamilyStructId, "cFamilyStructrue", "FamilyStructrue", CodePair::Width2},
        {FamilyIncome, FamilyIncomeId, "cFamilyMInclude", "FamilyMInclude", CodePair::Width2},
        {CardType, CardTypeId, "cCardType", "CardType", CodePair::MaxPlusOne},
        {BalanceMode, BalanceModeId, "cBalanceMode", "BalanceMode", CodePair::MaxPlusOne},
    };
    return pairs;
}

std::optional<CellRefusal> CheckClientBatRow(QStringList& row, const QVector<bool>& shown,
                                             const QString& sellerTitle) {
    using namespace ClientCol;
    // The discount is checked before normalising, so text that is not a number is refused rather
    // than quietly turned into a number.
    if (NumberRefused(row.value(Agio)))
        return CellRefusal{Agio, QStringLiteral("默认折扣率录入错误！")};
    // NormalizeNumberText turns an empty cell into "0" and drops thousands commas, so "1,000" is
    // stored as "1000".
    for (int column : {CardTypeId, BalanceModeId, Agio})
        row[column] = TMVars::NormalizeNumberText(row.value(column));
    // Empty dates become the database's empty-date value before completion, so only typed dates
    // are checked as dates.
    for (int column : ClientBatDateColumns())
        if (row.value(column).isEmpty())
            row[column] = TSQLLang.EmptyDate;
    if (auto refusal = CompleteDateCells(row, ClientBatDateColumns()))
        return refusal;
    // The length counts GBK bytes; an empty cell (0) passes, and otherwise only 15 or 18 do.
    const int idCard = text::gbkLength(row.value(IdCard));
    if (idCard != 0 && idCard != 15 && idCard != 18)
        return CellRefusal{IdCard, QStringLiteral("身份证号只能15位或18位！")};
    return CheckLengths(row, shown, clientLengths(sellerTitle));
}

std::optional<int> FindSharedCardRow(const BatchCells& cells, const QString& unitId) {
    using ClientCol::Card;
    // With the card column hidden, no card is checked and no statement runs.
    if (!cells.isShown(Card))
        return std::nullopt;
    QStringList cards;
    // Row 0 is skipped. Only named rows with a card that is not blank after trimming are sent, and
    // the card text is sent untrimmed.
    for (int row = 1; row < cells.rowCount(); ++row)
        if (cells.named(row) && !text::trim(cells.text(row, Card)).isEmpty())
            cards << cells.text(row, Card);
    if (cards.isEmpty())
        return std::nullopt;
    const QSet<QString> held = heldCards(cards, unitId);
    QSet<QString> seen;
    // Rows are checked in order, and the first card that is held or seen earlier wins. For
    // example, if rows 1 and 3 both hold a new "A100", row 3 is returned.
    for (int row = 1; row < cells.rowCount(); ++row) {
        const QString card = cells.text(row, Card);
        if (!cells.named(row) || text::trim(card).isEmpty())
            continue;
        if (held.contains(card) || seen.contains(card))
            return row;
        seen.insert(card);
    }
    return std::nullopt;
}

std::optional<BatchStop> CheckClientBatRows(BatchCells& cells, const QString& sellerTitle,
                                            const QString& unitId) {
    using namespace ClientCol;
    // The card check runs only once every named row has passed its own checks; then it shows the
    // warning and stops on the card cell.
    const std::optional<BatchStop> stop =
        CheckNamedRows(cells, QStringLiteral("第一行必须输入客户！"),
                       [&sellerTitle](QStringList& row, const QVector<bool>& shown) {
                           return CheckClientBatRow(row, shown, sellerTitle);
                       });
    if (stop)
        return stop;
    if (const std::optional<int> row = FindSharedCardRow(cells, unitId)) {
        TMVars::ShowWarning(CardTakenText);
        return BatchStop{*row, Card};
    }
    return std::nullopt;
}

QString BuildClientBatInsertSql(const QStringList& row, const ClientBatContext& context) {
    using namespace ClientCol;
    // Every cell is quoted as text, including the discount, dates and code ids.
    const auto cell = [&row](int column) { return db::quote(row.value(column)); };
    // The name is trimmed once and used both as the stored name and as the source of the
    // abbreviation.
    const QString name = text::trim(row.value(Name));
    // The order must follow the column list below one for one. The fixed values are an empty
    // Client_Kind, Card_Status 'Y', both card amounts as an unquoted 0 and Code_Status 使用.
    const QStringList values = {
        db::quote(context.unitId),
        cell(Id),
        db::quote(context.clientTypeId),
        db::quote(name),
        cell(Tel),
        cell(Addr),
        cell(EMail),
        cell(Fax),
        cell(PostNo),
        cell(Remark),
        cell(Sex),
        cell(BirthDay),
        cell(IdCard),
        cell(Card),
        cell(ProvinceId),
        cell(CityId),
        cell(EnrollmentId),
        cell(EnrollBeg),
        cell(EnrollEnd),
        cell(EduDegreeId),
        cell(MetierId),
        cell(FamilyStructId),
        cell(FamilyIncomeId),
        db::quote(context.inputDate),
        db::quote(context.inputMan),
        db::quote(TMVars::MakeAbbreviation(name)),
        cell(Seller),
        cell(Bank),
        cell(BankAccNo),
        cell(TickLevel),
        cell(LicenseNo),
        cell(StartCo),
        cell(Agio),
        cell(LinkMan),
        cell(WebAddr),
        cell(CardTypeId),
        cell(CarType),
        cell(CarNo),
        cell(Mobile),
        cell(BalanceModeId),
        cell(AimAddr),
        cell(ReceiveMan),
        cell(PactPrefix),
        cell(Property),
        db::quote(TMVars::NormalizeNumberText(row.value(CertifiTypeId))),
        cell(GspEnd),
        cell(PermitEnd),
        cell(LicenseEnd),
        cell(GspNo),
        cell(CnBirth),
        cell(BirthCal),
        db::quote(QString()),
        cell(ClientCom),
        cell(ClientDuty),
        cell(IllHis),
        db::quote(QStringLiteral("Y")),
        QStringLiteral("0"),
        QStringLiteral("0"),
        cell(PermitNo),
        cell(LawMan),
        cell(BizRange),
        db::quote(QStringLiteral("使用")),
    };
    return " insert into "
           "aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,Tel,Post_Addr,E_Mail,Fax,PostNo,"
           "Remark,Sex,BirthDay,IDcard,Leaguer_Card,Province_ID,City_ID,Enrollment_ID,EnrollmentBeg_Date,"
           "EnrollmentEnd_Date,EduDegree_ID,Metier_ID,FamilyStructrue_ID,FamilyMInclude_ID,Input_Date,"
           "Input_Man1,C_Abbr,C_Seller,Client_Bank,Bank_AccNo,Tick_Level,License_No,StartCo_Date,Agio_Rate,"
           "linkMan_Name,Web_Addr,CardType_ID,Car_Type,Car_No,Mobile,BalanceMode_ID,Aim_Addr,Receive_Man,"
           "Pact_Prefix,Client_Property,CertifiType_ID,GSPEnd_Date,PermitEnd_Date,LicenseEnd_Date,GSP_No,"
           "Cn_Birth,Birth_Cal,Client_Kind,Client_Com,Client_Duty,Ill_His,Card_Status,CardAdd_Amt,"
           "CardRemain_Amt,Permit_No,Law_Man,Biz_Range,Code_Status)  values(" +
           values.join(',') + ")" + TSQLLang.StmtSeparator;
}

QString BuildClientKeyCountSql(const QString& unitId, const QString& clientId) {
    return "select count(*) from aClient where ComUnit_ID=" + db::quote(unitId) +
           " and Client_ID=" + db::quote(clientId);
}

RunningNumber ClientIdNumbers(const QString& clientTypeId) {
    // Each id comes from the statement NextClientIdSql builds for the client type, so ids follow
    // the type's own numbering.
    return RunningNumber([clientTypeId] { return TDBVar::NextClientIdSql(clientTypeId, true); }, 6);
}

bool SaveClientBatRow(QStringList& row, const ClientBatContext& context, RunningNumber& ids) {
    // The row is passed by reference, so the id taken from ids stays in the caller's cells. That
    // numbered row feeds both the insert and the count of existing Client_IDs in the unit.
    return InsertNumberedRow(
        row, {{ClientCol::Id, &ids}},
        [&context](const QStringList& numbered) { return BuildClientBatInsertSql(numbered, context); },
        [&context](const QStringList& numbered) {
            return BuildClientKeyCountSql(context.unitId, numbered.value(ClientCol::Id));
        });
}

BatchSaveResult SaveClientBatRows(BatchCells& cells, const ClientBatContext& context,
                                  const BatchProgress& progress) {
    // One id source serves the whole run, so consecutive rows take consecutive new ids.
    RunningNumber ids = ClientIdNumbers(context.clientTypeId);
    return SaveNamedRows(
        cells, [&](QStringList& row) { return SaveClientBatRow(row, context, ids); }, progress);
}

} // namespace partners
