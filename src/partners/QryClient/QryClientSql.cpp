/*
 * Builds the texts the client list runs and shows, without touching the database itself. A fixed
 * table of uses ties each window's caption and instance name to its due filter; the first use, the
 * plain query, is the fallback of both lookups. The update builders quote every value through
 * db::quote and restrict each statement to one Client_ID in one ComUnit_ID. The remaining helpers
 * split statements into blocks, colour field-list captions and lay out the SMS sheet rows.
 */
#include "partners/QryClient/QryClientSql.h"

#include "core/text/LunarDates.h"
#include "platform/db/SqlText.h"

#include <QDate>

namespace partners {

using db::quote;

// The list is built once on first call and returned by reference, so the references the lookups
// return stay valid.
const QList<ClientListUse>& ClientListUses() {
    static const QList<ClientListUse> uses = {
        {"客户查询", "QryClientQry_F", ""},
        {"客户生日提醒", "QryClientBirth_F", "BirthDay"},
        {"会员到期提醒", "QryClientEnd_F", "EnrollmentEnd_Date"},
        {"客户营业执照到期预警", "QryClientCertWarn_F", "LicenseEnd_Date"},
        {"客户经营许可证到期预警", "QryClientPermitWarn_F", "PermitEnd_Date"},
        {"客户GSP/GMP证到期预警", "QryClientGSPWarn_F", "GSPEnd_Date"},
    };
    return uses;
}

const ClientListUse& ClientListUseOf(const QString& caption) {
    for (const ClientListUse& use : ClientListUses()) {
        if (use.caption == caption)
            return use;
    }
    return ClientListUses().first();
}

// Instance names compare case-insensitively, so "qryclientbirth_f" finds the birthday use.
// Captions compare exactly.
const ClientListUse& ClientListUseOfInstance(const QString& instance) {
    for (const ClientListUse& use : ClientListUses()) {
        if (use.instance.compare(instance, Qt::CaseInsensitive) == 0)
            return use;
    }
    return ClientListUses().first();
}

QString ClientListBaseSql() {
    // "where 1=1" lets every later condition be appended as " and ...".
    return QStringLiteral(" select * from V_aClient where 1=1 ");
}

QString ClientListUnitExclusion() {
    return QStringLiteral(" and ClientType_ID<>'00' and ClientType_ID<>'02' and ClientType_ID<>'04' ");
}

QStringList BuildSolarBirthUpdates(const QList<LunarBirthRow>& rows, const QString& unitId) {
    QStringList statements;
    for (const LunarBirthRow& row : rows) {
        // Only the first ten characters are parsed, so a value such as "1990-03-05 00:00:00" still
        // reads as a date.
        const QDate lunar = QDate::fromString(row.birthDay.left(10), Qt::ISODate);
        const QString solar = lunar.isValid() ? TMVars::LunarToSolarText(lunar) : QString();
        // A row is skipped when the solar text equals the stored date's first ten characters. An
        // invalid birthday with an empty stored date compares "" to "" and is skipped too.
        if (solar == row.cnBirth.left(10))
            continue;
        statements << "update aClient set Cn_Birth=" +
                          (solar.isEmpty() ? QStringLiteral("null") : quote(solar)) +
                          " where Client_ID=" + quote(row.clientId) + " and ComUnit_ID=" + quote(unitId) +
                          " ";
    }
    return statements;
}

QString BuildClientCodeStatusSql(const QString& clientId, const QString& unitId, const QString& status) {
    return " update aClient set Code_Status = " + quote(status) + " where Client_ID=" + quote(clientId) +
           " " + " and ComUnit_ID=" + quote(unitId) + " ";
}

QString BuildClientAbbreviationSql(const QString& clientId, const QString& unitId,
                                   const QString& abbreviation) {
    return " update aClient set C_Abbr=" + quote(abbreviation) + " where Client_ID=" + quote(clientId) +
           " and ComUnit_ID=" + quote(unitId) + " ";
}

// With five statements and block size 2, the blocks hold 2, 2 and 1 statements. blockSize must be
// positive, since it is used as a modulus.
QStringList JoinInBlocks(const QStringList& statements, int blockSize, const QString& separator) {
    QStringList blocks;
    QString block;
    for (int i = 0; i < statements.size(); ++i) {
        block += statements[i] + separator;
        if ((i + 1) % blockSize == 0) {
            blocks << block;
            block.clear();
        }
    }
    if (!block.isEmpty())
        blocks << block;
    return blocks;
}

// The first matching rule wins. 录入日期 gives dark green and 证件类型 gives blue, while 客户类别 matches no
// rule and returns an invalid colour.
QColor ClientFieldColour(const QString& caption) {
    static const QStringList codes = {"入会情况",   "教育程度", "职业", "家庭结构",
                                      "家庭月收入", "城市",     "省份"};
    if (codes.contains(caption))
        return Qt::red;
    if (caption.contains(QStringLiteral("名称")) || caption.contains(QStringLiteral("类型")) ||
        caption == QStringLiteral("客户"))
        return Qt::blue;
    if (caption.contains(QStringLiteral("日期")))
        return Qt::darkGreen;
    if (caption.contains(QStringLiteral("简码")))
        return QColor(128, 0, 128);
    return {};
}

// Here 客户 is blue and 供应商 dark green. Dates, ticket numbers and batch numbers share the green.
QColor SupplierFieldColour(const QString& caption) {
    static const QStringList blue = {"客户", "付款方式", "仓库"};
    if (caption.contains(QStringLiteral("名称")) || caption.contains(QStringLiteral("类型")) ||
        blue.contains(caption))
        return Qt::blue;
    if (caption.contains(QStringLiteral("日期")) || caption.contains(QStringLiteral("票号")) ||
        caption.contains(QStringLiteral("批号")) || caption == QStringLiteral("供应商"))
        return Qt::darkGreen;
    if (caption.contains(QStringLiteral("简码")))
        return QColor(128, 0, 128);
    return {};
}

QList<QStringList> BuildSmsSheetRows(const QList<SmsClient>& clients) {
    QList<QStringList> rows = {{"英文称谓", "姓", "名", "中文称谓", "类别", "移动电话"}};
    // The name fills both the surname and given-name columns, and the two salutation columns stay
    // empty.
    for (const SmsClient& client : clients)
        rows << QStringList{QString(), client.name, client.name, QString(), client.typeName, client.mobile};
    return rows;
}

} // namespace partners
