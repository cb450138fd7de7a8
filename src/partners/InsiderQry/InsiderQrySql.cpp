/*
 * SQL text and the field list for the member window: the base select over V_aClient that the
 * window extends, the list's fields in grid order, and the card state update.
 */
#include "partners/InsiderQry/InsiderQrySql.h"

#include "documents/QueryWindow/QueryWindow.h"
#include "platform/db/SqlText.h"

namespace partners {

QString MemberListBaseSql() {
    // "where 1=1" lets every condition be appended as " and ...".
    return QStringLiteral("select * from V_aClient where 1=1");
}

const QList<QueryField>& MemberListFields() {
    // Built once on the first call and returned by reference. The order here is the grid order
    // that OrderListColumns applies, and any view field left out of it is hidden by the member
    // window.
    static const QList<QueryField> fields = {
        {"Client_ID", "客户编号"},
        {"Client_Name", "客户", 1},
        {"Leaguer_Card", "会员卡号"},
        {"Card_Status", "状态"},
        {"CardAdd_Amt", "充值总额"},
        {"CardRemain_Amt", "卡内余额"},
        {"EnrollmentBeg_Date", "入/续会起始日期", 2},
        {"EnrollmentEnd_Date", "入/续会终止日期", 2},
        {"CardType_Name", "卡别", 1},
        {"Enrollment_Name", "入会情况", 1},
        {"Client_Kind", "客户种类"},
        {"Sex", "性别"},
        {"Mobile", "手机"},
        {"Tel", "联系电话"},
        {"Fax", "传真"},
        {"C_Abbr", "客户简码"},
        {"BirthDay", "生日", 2},
        {"Birth_Cal", "生日历法"},
        {"Cn_Birth", "对应阳历", 0, false},
        {"ClientType_Name", "客户类别", 1},
        {"Client_Property", "客户属性"},
        {"E_Mail", "电子邮箱"},
        {"IDcard", "证件号码"},
        {"Post_Addr", "通讯地址"},
        {"PostNo", "邮编"},
        {"Client_Com", "所在单位"},
        {"Client_Duty", "职位"},
        {"CertifiType_Name", "证件类型", 1},
        {"City_Name", "城市", 1},
        {"Province_Name", "省份", 1},
        {"Car_No", "车牌号"},
        {"Metier_Name", "职业", 1},
        {"EduDegree_Name", "教育程度", 1},
        {"FamilyMInclude_Name", "家庭月收入", 1},
        {"FamilyStructrue_Name", "家庭结构", 1},
        {"Web_Addr", "网址"},
        {"Client_Bank", "开户行"},
        {"Bank_AccNo", "银行帐号"},
        {"Tick_Level", "信用等级"},
        {"Agio_Rate", "默认折扣率"},
        {"C_Seller", "默认业务员"},
        {"Receive_Man", "收货人"},
        {"Aim_Addr", "收货目的地"},
        {"Input_Date", "录入日期", 2},
        {"Input_Man1", "录入人"},
        {"Remark", "备注"},
    };
    return fields;
}

QString BuildCardStateSql(const QString& clientId, const QString& unitId, const QString& state) {
    // Each value goes through db::quote. Matching both client and unit changes only that one
    // client's row in that unit; example: state "N" for client C1 in unit U blocks C1 there alone.
    return "update aClient set Card_Status=" + db::quote(state) + " where Client_ID=" + db::quote(clientId) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

} // namespace partners
