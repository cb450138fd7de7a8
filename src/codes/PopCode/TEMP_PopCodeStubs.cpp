// Temporary stand-ins of the popup's statement and column functions, for
// building the window before they arrive; removed before merging.
#include "codes/PopCode/PopCodeColumns.h"
#include "codes/PopCode/PopCodeSql.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"

namespace {
// Wraps the text in % on both sides before quoting, so every search is a contains match; a % or _
// typed by the user stays a wildcard inside it.
QString like(const QString& t) {
    return db::quote("%" + t + "%");
}
} // namespace

QString BuildPopupBaseSql(const QString& sql) {
    // The text is lowercased only for the test, so WHERE in any case counts and the statement
    // comes back untouched; otherwise 1=1 is appended at the very end of the text.
    return sql.toLower().contains(" where ") ? sql : sql + " where 1=1 ";
}
bool IsServerFilteredList(const QString& sql) {
    // These are plain case-sensitive substring tests on the raw statement, and any one marker is
    // enough.
    return sql.contains("_Abbr,") || sql.contains("Car_No<>''") || sql.contains("select distinct Fix_Man") ||
           sql.contains("(CurState");
}
QString PopupNameField(const QString& crTable, bool cnAbbrLook) {
    if (crTable == "aMaterial" && cnAbbrLook)
        return "Material_Name";
    if (crTable == "aClient")
        return "Client_Name";
    if (crTable == "cSupplierCom")
        return "SupplierCom_Name";
    return {};
}
QString BuildCodeOrNameFilter(SqlDialect, const QString& f, const QString& n, const QString& t) {
    // The search field is matched against the text and its upper-cased form, and the name field
    // against the text as typed. For example, typing ab with Material_ID and Material_Name tests
    // %ab% and %AB% on the code and %ab% on the name. The dialect is not read.
    return " and (" + f + " like " + like(t) + " or " + f + " like " + like(t.toUpper()) + " or " + n +
           " like " + like(t) + " ) ";
}
QString BuildSearchFilter(SqlDialect, const QString& f, const QString& t) {
    return " and (" + f + " like " + like(t) + " or " + f + " like " + like(t.toUpper()) + ") ";
}
QString MoveFilterBeforeGrouping(const QString& s) {
    // group by is looked for first; order by counts only when the statement has no group by.
    int cut = s.indexOf("group by ");
    if (cut < 0)
        cut = s.indexOf("order by ");
    if (cut < 0)
        return s;
    // The moved condition runs from the first and after the clause to the end of the text; with no
    // such and, the statement is returned as given.
    const int a = s.indexOf(" and ", cut);
    if (a < 0)
        return s;
    // Trace: "select a from t where 1=1 group by a and x=1" becomes "select a from t where 1=1
    // and x=1 group by a", with the condition placed between the head and the clause.
    return s.left(cut) + " " + s.mid(a) + " " + s.mid(cut, a - cut);
}
QString BuildPopupSearchSql(SqlDialect d, const QString& current, const QString& f, const QString& n,
                            const QString& t) {
    return MoveFilterBeforeGrouping(
        current + (n.isEmpty() ? BuildSearchFilter(d, f, t) : BuildCodeOrNameFilter(d, f, n, t)));
}
QString BuildExtraBoxSql(SqlDialect, const QString& base, PopupExtraBox box, const QString& crTable,
                         const QString& t) {
    // An empty box leaves the base as it is, so nothing needs moving.
    if (t.isEmpty())
        return base;
    QString c;
    switch (box) {
    case PopupExtraBox::SelfDefNo:
        // In a client popup the SelfDef_No box searches Tel instead; the GenAbbr box matches the
        // upper-cased text only.
        c = crTable == "aClient" ? " and Tel like " + like(t) : " and SelfDef_No like " + like(t);
        break;
    case PopupExtraBox::GenAbbr:
        c = " and Gen_Abbr like " + like(t.toUpper());
        break;
    case PopupExtraBox::MaterialPattern:
        c = " and Material_Pattern like " + like(t) + " ";
        break;
    case PopupExtraBox::FactoryCode:
        c = " and Factory_Code like " + like(t);
        break;
    }
    return MoveFilterBeforeGrouping(base + c);
}
PopupShowAllSql BuildPopupShowAllSql(const QString& base, const QString& crTable) {
    // cut keeps the text before the first occurrence of the marker and drops the rest, or returns
    // the whole base when the marker is absent.
    auto cut = [&](const QString& marker) {
        const int at = base.indexOf(marker);
        return at < 0 ? base : base.left(at);
    };
    if (crTable == "aClient") {
        const int at = base.indexOf("and C_Seller");
        // For clients, everything from and C_Seller on is replaced by a Code_Status condition, and
        // the popup keeps and opens the same text.
        const QString s = at < 0 ? base : base.left(at) + " and Code_Status='使用' ";
        return {s, s};
    }
    if (crTable == "SellPriceHis")
        return {cut(" and Client_ID2="), cut(" and Client_ID2=")};
    if (crTable == "OutBaseNo")
        return {cut(" and OShould_Amt<>OReal_Amt"), cut(" and OShould_Amt<>OReal_Amt")};
    if (crTable == "InHis")
        return {cut(" and StorePos_ID='"), cut(" and StorePos_ID='") + " order by StorePos_ID "};
    if (crTable == "OutHis")
        return {cut(" and OStorePos_ID='"), cut(" and OStorePos_ID='") + " order by OStorePos_ID "};
    return {base, base};
}
QString BuildYearFilterSql(SqlDialect, const QString& base, const QString& crTable, int year) {
    // ClientHis filters PerOut_Date in front of and Client_ID2; every other mode is given the
    // supplier marker and In_Date.
    const QString marker = crTable == "ClientHis" ? "and Client_ID2" : "and Supplier_Com";
    const QString column = crTable == "ClientHis" ? "PerOut_Date" : "In_Date";
    const int at = base.indexOf(marker);
    // The mode check comes after the marker search, so any mode other than ClientHis or
    // SupplierHis returns the base, and so does a base without its marker.
    if (at < 0 || (crTable != "ClientHis" && crTable != "SupplierHis"))
        return base;
    return base.left(at) + " and extract(year from " + column + ")='" + QString::number(year) + "' " +
           base.mid(at);
}
QString BuildStoreTotalsSql(const QString& base, bool) {
    const int w = base.indexOf(" where");
    int o = base.indexOf(" order by");
    if (o < 0)
        o = base.size();
    // p runs from the where to one character into the ordering clause, which is its leading space,
    // or to the end when there is no order by. This carries the conditions over without the
    // ordering; with no where, p is empty.
    const QString p = w < 0 ? QString() : base.mid(w, o - w + 1);
    if (base.contains(" V_aOutMemo"))
        return " select StorePos_Name,sum(PerOut_Num) as Num,sum(PerOut_Num*Out_UnitPrice) as Amt from "
               "V_aOutMemo " +
               p + " group by StorePos_Name";
    if (base.contains(" V_aAuditor"))
        return " select StorePos_Name,sum(In_Num) as Num,sum(In_Num*Unit_Price) as Amt from V_aAuditor " + p +
               " group by StorePos_Name";
    return {};
}
static QString reorder(const QString& s) {
    const QString m = MoveFilterBeforeGrouping(s);
    const int o = m.indexOf(" order by ");
    // The last appended condition is moved out of any grouping clause, then any ordering is
    // replaced by the cached stock column, largest first.
    return (o < 0 ? m : m.left(o)) + " order by mRemain_Num DESC ";
}
QString BuildSamePatternSql(const QString& current, const QString& pattern, const QString& id) {
    return reorder(current + " and Material_Pattern = " + db::quote(pattern) + " and Material_ID<>" +
                   db::quote(id) + " ");
}
QString BuildPatternSameReadSql(const QString& id) {
    return "select Pattern_Same from aMaterial  where Material_ID=" + db::quote(id) + " ";
}
QString BuildPatternSameSql(const QString& current, const QString& list, const QString& id) {
    QStringList q;
    // Each comma-separated model is trimmed and quoted on its own, so a space after a comma does
    // not become part of a model.
    for (const QString& v : list.split(','))
        q << db::quote(v.trimmed());
    return reorder(current + " and Material_Pattern in (" + q.join(',') + ") and Material_ID<>" +
                   db::quote(id) + " ");
}
QString BuildStockCacheUpdateSql(const QString& id, const QString& stock) {
    // The stock text is stored quoted, exactly as given, in the cache column that reorder and
    // BuildStockOrderSql sort by.
    return "update aMaterial set mRemain_Num=" + db::quote(stock) + " where Material_ID=" + db::quote(id);
}
QString BuildStockOrderSql(const QString& q) {
    const int o = q.indexOf(" order by ");
    return (o < 0 ? q : q.left(o)) + " order by mRemain_Num DESC ";
}
QString BuildPopupCountSql(const QString& s) {
    // Wraps the whole statement, ordering clause included, as an unnamed derived table.
    return "select count(*) from (" + s + ")";
}

PopupColumnLook PopupColumnLookOf(bool, const QString& field, const QString& caption, int, const QString&) {
    PopupColumnLook look;
    // Width grows with the caption's local 8-bit byte length, so a 4-byte caption gives 4*11+40 =
    // 84; the stock cache and store columns are hidden.
    look.width = caption.toLocal8Bit().size() * 11 + 40;
    if (field == "mRemain_Num" || field == "StorePos_ID")
        look.visible = false;
    return look;
}
int PopupFormWidth(bool codePopup, int t, int screen, int minimum) {
    // The width is capped at the screen and then raised to the minimum, so the minimum wins. For
    // example, t=900, screen 800 and minimum 500 in a code popup give min(970, 800) = 800.
    const int w = t + (codePopup ? 70 : 50);
    return qMax(w > screen ? screen : w, minimum);
}
QColor PopupCellColour(const QString& field, const QString& text, const QDate&, int) {
    // Only Remain_Num, in any case, turns red, and only when its text is non-empty and at or below
    // 0.0001. A non-numeric text converts to 0 and also turns red; every other cell gets the
    // default invalid colour.
    if (field.compare("Remain_Num", Qt::CaseInsensitive) == 0 && !text.isEmpty() && text.toDouble() <= 0.0001)
        return Qt::red;
    return {};
}
