/*
 * Builds the statement texts of the group rights window and decides which of its boxes and pages
 * the installation shows. Values go through db::quote, and each statement ends with
 * TSQLLang.StmtSeparator, so a batch runs as one text. Box visibility comes from a static table of
 * rules, each pairing box names with a predicate on TSysParaRecord. The first rule that lists a
 * box decides its visibility, and a box no rule lists is shown.
 */
#include "shell/sGroupPower/sGroupPowerSql.h"

#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

#include <QList>

#include <functional>

namespace shell {

namespace {

// Only the exact text "Y" turns a parameter on. "y" or "Y " count as off.
bool groupParaOn(const QString& value) {
    return value == QLatin1String("Y");
}

// Box names that share one visibility predicate.
struct GroupBoxRule {
    QStringList boxes;
    std::function<bool(const TSysParaRecord& para)> shown;
};

// True when the product kind is one of the characters listed; kind '3' with "135" gives true.
bool kindIn(const TSysParaRecord& para, const char* kinds) {
    return QString::fromLatin1(kinds).contains(para.ProductKind);
}

// The boxes the parameters and the product kind hide; every box not listed
// is always shown.
const QList<GroupBoxRule>& groupBoxRules() {
    using P = const TSysParaRecord&;
    // Each box rule combines these two flags. For example, with ComDivMode "M" and InstallRole
    // "B", cEA, cEG and cEH show while cEF, cEB, cX5 to cX8 and cBJ are hidden.
    static const auto branch = [](P p) { return p.InstallRole == QLatin1String("B"); };
    static const auto several = [](P p) { return p.ComDivMode == QLatin1String("M"); };
    // Built once on first use. Each box name appears in one rule; a second listing would never be
    // reached.
    static const QList<GroupBoxRule> rules = {
        {{"cEF", "cEB"}, [](P p) { return several(p) && !branch(p); }},
        {{"cEA", "cEG", "cEH"}, [](P p) { return several(p) && branch(p); }},
        {{"cX5", "cX6"}, [](P p) { return !several(p) && !branch(p); }},
        {{"cX7", "cX8"}, [](P p) { return !several(p) && branch(p); }},
        {{"cBJ"}, [](P p) { return !branch(p); }},
        {{"cBA", "cFA", "cWU"}, [](P p) { return !groupParaOn(p.PF8); }},
        {{"cWQ", "cWR", "cWS"}, [](P p) { return groupParaOn(p.SaleInvoiceNum); }},
        {{"cV6"}, [](P p) { return groupParaOn(p.ViewBizType); }},
        {{"cDN", "cT1"}, [](P p) { return groupParaOn(p.AgentSale); }},
        {{"cDR", "cDS", "cVP"}, [](P p) { return groupParaOn(p.ViewSeller); }},
        {{"cVY", "cVZ"}, [](P p) { return kindIn(p, "4"); }},
        {{"cV0", "cV2", "cW2", "cVJ", "cB5", "cVU", "cVV"},
         [](P p) { return kindIn(p, "4") && groupParaOn(p.Store_Fix); }},
        {{"cV7"}, [](P p) { return groupParaOn(p.Need_InAudit); }},
        {{"cV8"}, [](P p) { return groupParaOn(p.NeedAudit); }},
        {{"cVD", "cVE", "cVB"}, [](P p) { return groupParaOn(p.ViewHold); }},
        {{"cVF", "cVG", "cVH", "cVC"}, [](P p) { return groupParaOn(p.ViewPact); }},
        {{"cVL", "cVM", "cVS"}, [](P p) { return groupParaOn(p.ViewReceipt); }},
        {{"cVA"}, [](P p) { return groupParaOn(p.UseSupplyType); }},
        {{"cbAU"}, [](P p) { return groupParaOn(p.FourDir); }},
        {{"cT0"}, [](P p) { return groupParaOn(p.ViewValid_Date); }},
        {{"cAR", "cWZ", "cV5"}, [](P p) { return kindIn(p, "135"); }},
        {{"cWT", "cX0", "cX1", "cX2"}, [](P p) { return kindIn(p, "13"); }},
        {{"cV4"}, [](P p) { return groupParaOn(p.ViewTraffic); }},
        {{"cAU"}, [](P p) { return !groupParaOn(p.PF7); }},
        {{"cV3"}, [](P p) { return !groupParaOn(p.HideFWItem); }},
        {{"cWG", "cWH", "cWI"}, [](P p) { return !groupParaOn(p.HideCharge); }},
        {{"cXJ", "cbXL", "cbXK"}, [](P p) { return groupParaOn(p.ViewMateFlow); }},
        {{"cXN"}, [](P p) { return kindIn(p, "1"); }},
        {{"cXL"}, [](P p) { return groupParaOn(p.ClientMustAudit); }},
        {{"cXK"}, [](P p) { return groupParaOn(p.SupplierMustAudit); }},
    };
    return rules;
}

} // namespace

QString BuildGroupRightsSql(const QString& groupId) {
    return " select * from sGroupPower  where Group_ID = " + db::quote(groupId) + " ";
}

// "cAA" gives "AA". "cbAU" (four characters) and "xAA" (no leading "c") give an empty text.
QString StoredCodeOfBox(const QString& boxName) {
    if (boxName.size() != 3 || boxName[0] != QLatin1Char('c'))
        return {};
    return boxName.mid(1);
}

QString BuildGroupRightsBatch(const QString& groupId, const QStringList& codes) {
    const QString& separator = TSQLLang.StmtSeparator;
    // The delete comes first, so unticked codes disappear. An empty list leaves the group with no
    // rights at all. For example, {"AA","AB"} gives a delete and two inserts, each followed by the
    // separator.
    QString sql = "delete from sGroupPower where Group_ID=" + db::quote(groupId) + " " + separator;
    for (const QString& code : codes)
        sql += "insert into sGroupPower(Group_ID,Function_ID)  values(" + db::quote(groupId) + "," +
               db::quote(code) + " ) " + separator;
    return sql;
}

QString BuildGroupCountSql(const QString& groupId) {
    return " select count(*) from sGroup where Group_ID=" + db::quote(groupId) + " ";
}

QString BuildGroupOperatorCountSql(const QString& groupId) {
    return " select count(*) from sOperator where Group_ID=" + db::quote(groupId) + " ";
}

QString BuildGroupInsertSql(const QString& groupId, const QString& groupName) {
    return " insert into sGroup(Group_ID,Group_Name)  values(" + db::quote(groupId) + "," +
           db::quote(groupName) + " ) " + TSQLLang.StmtSeparator;
}

QString BuildGroupUpdateSql(const QString& groupId, const QString& groupName) {
    return " update sGroup set Group_Name=" + db::quote(groupName) +
           "  where Group_ID =" + db::quote(groupId) + TSQLLang.StmtSeparator;
}

QString BuildGroupDeleteSql(const QString& groupId) {
    const QString& separator = TSQLLang.StmtSeparator;
    // The rights rows are deleted before the group row.
    return "delete from sGroupPower where Group_ID=" + db::quote(groupId) + separator +
           " delete from sGroup where Group_ID=" + db::quote(groupId) + " " + separator;
}

bool GroupBoxShown(const QString& boxName, const TSysParaRecord& para) {
    // Rules are tried in table order, and the first one that lists the box decides.
    for (const GroupBoxRule& rule : groupBoxRules()) {
        if (rule.boxes.contains(boxName))
            return rule.shown(para);
    }
    return true;
}

bool GroupPageShown(const QString& page, QChar productKind) {
    // Captions are compared exactly after trimming by the caller. For kind '3', the GSP page shows
    // and the repair and clinic pages do not. Any other page always shows.
    if (page == QStringLiteral("维修"))
        return productKind == QLatin1Char('4');
    if (page == QLatin1String("GSP"))
        return QStringLiteral("135").contains(productKind);
    if (page == QStringLiteral("门诊"))
        return productKind == QLatin1Char('1');
    return true;
}

} // namespace shell
