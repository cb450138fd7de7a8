/*
 * Maps the condition fields of query windows to the pickers that fill TCodeResult. Pickers
 * register by name into a function-local hash. pickerCalls is a fixed table from each field name
 * to a picker name and its argument list, and runPicker replaces "%filter" in that list with the
 * caller's filter. The fields Audit_State, Use_Flag, IsODC and Is_ReVisit are answered with a list
 * choice instead: the chosen word goes to crFields[4] and its stored code to crFields[0]. A picker
 * must be registered before it is asked for; otherwise the user gets an information box.
 */
#include "core/services/ConditionValues.h"

#include "core/ports/ListWindows.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"

#include <QHash>

namespace TDBVar {

namespace {

// A function-local static, so the registry exists before the first registration, whatever the
// startup order.
QHash<QString, Picker>& pickers() {
    static QHash<QString, Picker> registered;
    return registered;
}

struct PickerCall {
    QString picker;
    QStringList arguments;
};

// The picker of each field; "%filter" stands for the caller's filter argument.
const QHash<QString, PickerCall>& pickerCalls() {
    // Built once by the lambda on first use and only read afterwards.
    static const QHash<QString, PickerCall> calls = [] {
        QHash<QString, PickerCall> c;
        // Argument lists are passed on as they stand, and their length varies by picker:
        // PickOperator gets one empty argument and PickGoods gets three.
        const QStringList none = {"", ""};
        const QStringList filterOnly = {"%filter", ""};
        c["CardType_Name"] = {"PickCardType", none};
        c["CertifiType_Name"] = {"PickCodeByTableName", {"", "cCertifiType"}};
        c["Client_Property"] = {"PickClientProperty", none};
        for (const char* f : {"C_Seller", "Co_Seller", "Cs_Seller"})
            c[f] = {"PickOutboundSeller", none};
        for (const char* f : {"Operator_Name", "Input_Man"})
            c[f] = {"PickOperator", {""}};
        c["SupplyType_Name"] = {"PickSupplyType", none};
        c["MidType_Name"] = {"PickGoodsMidType", none};
        c["oBizType_Name"] = {"PickBusinessType", none};
        c["oBillType_Name"] = {"PickOutboundBillType", none};
        c["iBillType_Name"] = {"PickInboundBillType", none};
        c["TrafficMode_Name"] = {"PickTrafficMode", none};
        c["Material_Name"] = {"PickGoods", {"", "", "M"}};
        c["MaterialBigType_Name"] = {"PickGoodsBigType", filterOnly};
        c["EarnType_Name"] = {"PickEarnType", {"%filter"}};
        c["PayType_Name"] = {"PickPayType", filterOnly};
        c["Color_Name"] = {"PickGoodsColor", {"%filter"}};
        c["AmtMode_Name"] = {"PickPaymentMode", none};
        c["ReagentType_Name"] = {"PickReagentType", none};
        c["SelfDefKind_Name"] = {"PickSelfDefKind", none};
        c["MateKind_Name"] = {"PickMateKind", none};
        c["MediKind_Name"] = {"PickMediKind", none};
        // Code tables are opened through PickCodeByTableName with the filter and the table name.
        const std::pair<const char*, const char*> tables[] = {
            {"ProductType_Name", "cProductType"},
            {"MaterialTinyType_Name", "cMaterialTinyType"},
            {"MaterialUnit_Name", "cMaterialUnit"},
            {"ComUnit_Name", "cComUnit"},
            {"SupplierCom_Name", "cSupplierCom"},
            {"StorePos_Name", "aStorePos"},
            {"Client_Name", "aClient"},
            {"Enrollment_Name", "cEnrollment"},
            {"EduDegree_Name", "cEduDegree"},
            {"Metier_Name", "cMetier"},
            {"FamilyStructrue_Name", "cFamilyStructrue"},
            {"FamilyMInclude_Name", "cFamilyMInclude"},
            {"Province_Name", "cProvince"},
            {"City_Name", "cCity"},
            {"ClientType_Name", "cClientType"},
        };
        for (const auto& [field, table] : tables)
            c[field] = {"PickCodeByTableName", {"%filter", table}};
        return c;
    }();
    return calls;
}

void runPicker(const PickerCall& call, const QString& filter) {
    // A missing picker clears crFields[0] so that callers do not read a stale choice.
    const auto found = pickers().constFind(call.picker);
    if (found == pickers().constEnd()) {
        // Asked for by the user: say why nothing opens; the choice stays empty.
        TCodeResult.crFields[0].clear();
        TMVars::ShowInfo(QStringLiteral("选择窗口尚未安装"));
        return;
    }
    QStringList arguments = call.arguments;
    // Replaces "%filter" wherever it occurs in each argument; with the filter x, {"%filter",
    // "cCity"} becomes {"x", "cCity"}.
    arguments.replaceInStrings(QStringLiteral("%filter"), filter);
    (*found)(arguments);
}

// A list choice whose words stand for stored codes; codes[i] belongs to
// words[i], and fallback is the code of a cancelled or unknown choice.
void pickCodedWord(const QString& caption, const QStringList& words, const QStringList& codes,
                   const QString& preselection, const QString& fallback) {
    // ShowListChoice leaves the chosen word in crFields[0]; the word is copied to crFields[4]
    // before its code overwrites crFields[0].
    ShowListChoice(caption, words, preselection);
    const QString chosen = TCodeResult.crFields[0];
    TCodeResult.crFields[4] = chosen;
    const qsizetype index = words.indexOf(chosen);
    // A cancelled or unknown word has index -1 and takes the fallback; codes needs an entry for
    // each word's index.
    TCodeResult.crFields[0] = index >= 0 ? codes[index] : fallback;
}

} // namespace

void RegisterPicker(const QString& name, Picker picker) {
    pickers().insert(name, std::move(picker));
}

void RunPicker(const QString& name, const QStringList& arguments) {
    runPicker(PickerCall{name, arguments}, QString());
}

void ClearPickers() {
    pickers().clear();
}

void PickValueForField(const QString& fieldName, const QString& filter) {
    if (fieldName == QLatin1String("Audit_State")) {
        PickAuditState();
    } else if (fieldName == QLatin1String("Use_Flag")) {
        // Maps the words to "Y", "S" and "N" by position; an unknown or cancelled choice gives an
        // empty code.
        pickCodedWord(TSysPara.GoodsWord + QStringLiteral("号状态"), TMVars::state().StatusWords,
                      {"Y", "S", "N"}, QStringLiteral("作废"), QString());
    } else if (fieldName == QLatin1String("IsODC") || fieldName == QLatin1String("Is_ReVisit")) {
        // A cancelled yes/no choice falls back to "N".
        pickCodedWord(QStringLiteral("是 or 否"), TMVars::state().YesNoWords, {"Y", "N"},
                      QStringLiteral("是"), QStringLiteral("N"));
    } else if (const auto call = pickerCalls().constFind(fieldName); call != pickerCalls().constEnd()) {
        runPicker(*call, filter);
    }
}

void PickAuditState() {
    const QStringList words = {QStringLiteral("通过"), QStringLiteral("不通过"), QStringLiteral("未审核")};
    const QStringList codes = {"V", "U", "I"};
    ShowListChoice(QStringLiteral("请选择"), words, QString());
    // On index -1 it returns before touching either field, so crFields[0] keeps whatever
    // ShowListChoice left there.
    const qsizetype index = words.indexOf(TCodeResult.crFields[0]);
    if (index < 0)
        return;
    TCodeResult.crFields[4] = words[index];
    TCodeResult.crFields[0] = codes[index];
}

} // namespace TDBVar
