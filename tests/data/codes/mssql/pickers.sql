-- No restriction, audit or hidden store

-- PickPaymentMode: code popup, crTable cAmtMode, search column 1, text ignored
-- AmtMode_ID "编号", AmtMode_Name "付款方式"
 select * from cAmtMode where 1=1  order by AmtMode_ID;

-- PickBusinessType: code popup, crTable coBizType, search column 1, text ignored
-- oBizType_ID "编号", oBizType_Name "业务类型"
 select * from coBizType where 1=1  order by oBizType_ID;

-- PickTrafficMode: code popup, crTable cTrafficMode, search column 1, text ignored
-- TrafficMode_ID "编号", TrafficMode_Name "运输方式"
 select * from cTrafficMode where 1=1  order by TrafficMode_ID;

-- PickCardType: code popup, crTable cCardType, search column 1, text used
-- CardType_ID "编号", CardType_Name "卡 别"
 select * from cCardType where 1=1  order by CardType_ID;

-- PickReagentType: code popup, crTable cReagentType, search column 1, text ignored
-- ReagentType_ID "编号", ReagentType_Name "剂 型"
 select * from cReagentType where 1=1  order by ReagentType_ID;

-- PickGoodsColor: code popup, crTable cColor, search column 1, text used
-- Color_ID "编号", Color_Name "颜 色"
 select * from cColor where 1=1  order by Color_ID;

-- PickFixMode: code popup, crTable cFixMode, search column 1, text used
-- FixMode_ID "编号", FixMode_Name "维修方式"
 select * from cFixMode where 1=1 order by FixMode_ID ;

-- PickBalanceMode: code popup, crTable cBalanceMode, search column 1, text used
-- BalanceMode_ID "编号", BalanceMode_Name "结算方式"
 select * from cBalanceMode where 1=1 order by BalanceMode_ID ;

-- PickMateKind: code popup, crTable cMateKind, search column 1, text used
-- MateKind_ID "编号", MateKind_Name "商品分类"
 select * from cMateKind where 1=1  order by MateKind_ID ;

-- PickSelfDefKind: code popup, crTable cSelfDefKind, search column 1, text used
-- SelfDefKind_ID "编号", SelfDefKind_Name "自设分类"
 select * from cSelfDefKind where 1=1  order by SelfDefKind_ID ;

-- PickMediKind: code popup, crTable cMediKind, search column 1, text used
-- MediKind_ID "编号", MediKind_Name "药品分类"
 select * from cMediKind where 1=1  order by MediKind_ID ;

-- PickClientType: code popup, crTable cClientType, search column 1, text used
-- ClientType_ID "客户类别编号", ClientType_Name "客户类别"
 select ClientType_ID,ClientType_Name from cClientType where 1=1  order by ClientType_ID;

-- PickSupplyType: code popup, crTable cSupplyType, search column 1, text used
-- SupplyType_ID "供应商类别编号", SupplyType_Name "供应商类别"
 select * from cSupplyType where 1=1  order by SupplyType_ID;

-- PickGoodsUnit: code popup, crTable cMaterialUnit, search column 1, text used
-- MaterialUnit_ID "编号", MaterialUnit_Name "单位"
 select * from cMaterialUnit where 1=1  order by MaterialUnit_ID;

-- PickPayType: code popup, crTable cPayType, search column 1, text used
-- PayType_ID "支出类型编号", PayType_Name "支出类型"
 select * from cPayType where 1=1  order by PayType_ID ;

-- PickEarnType: code popup, crTable cEarnType, search column 1, text used
-- EarnType_ID "收入类型编号", EarnType_Name "收入类型"
 select * from cEarnType where 1=1 order by EarnType_ID ;

-- PickClient: code popup, crTable aClient, search column 4, text ignored
-- Client_ID "客户编号", Client_Name "     客 户     ", Leaguer_Card "会员卡号", C_Abbr "简码", ClientType_Name "客户类别", ClientType_ID "类别编号", C_Seller "业务员", Tel "  电话  ", Post_Addr "   地 址   ", Mobile "  手机  "
 select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Tel,Post_Addr,Mobile from V_aClient where 1=1  and Code_Status='使用'  order by Client_ID;

-- PickClient (car): code popup, crTable aClient, search column 4, text ignored
-- Client_ID "客户编号", Client_Name "     客 户     ", Leaguer_Card "会员卡号", C_Abbr "简码", ClientType_Name "客户类别", ClientType_ID "类别编号", C_Seller "业务员", Car_No "车牌号", Car_Type "车型", Tel "  电话  ", Post_Addr "   地 址   ", Mobile "  手机  "
 select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Car_No,Car_Type,Tel,Post_Addr,Mobile from V_aClient where 1=1  and Code_Status='使用'  order by Client_ID;

-- PickClientWithPersonalData: code popup, crTable aClient, search column 4, text ignored
-- Client_ID "客户编号", Client_Name "     客 户     ", Leaguer_Card "会员卡号", C_Abbr "简码", ClientType_Name "客户类别", ClientType_ID "类别编号", C_Seller "业务员", Tel "  电话  ", Post_Addr "   地 址   ", PostNo "邮编", Mobile "  手机  ", Sex "性别", CertifiType_ID "证件类别", IDcard "证件号码", Client_Com "工作单位", Metier_ID "职业", EduDegree_ID "学历"
 select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Tel,Post_Addr,PostNo,Mobile,Sex,CertifiType_ID,IDcard,Client_Com,Metier_ID,EduDegree_ID from V_aClient where 1=1  and Code_Status='使用'  order by Client_ID;

-- PickSupplier: code popup, crTable cSupplierCom, search column 4, text ignored
-- SupplierCom_ID "编号", SupplierCom_Name "供应商", csPay_EndDays "付款期限(天)", S_Abbr "简码", ClientType_Name "供应商级别", Supplier_Level "类别编号"
 select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,ClientType_Name,Supplier_Level from V_cSupplierCom where 1=1  and Code_Status='使用'  order by SupplierCom_ID;

-- PickSupplier (supplyType): code popup, crTable cSupplierCom, search column 4, text ignored
-- SupplierCom_ID "序号", SupplierCom_Name "供应商", csPay_EndDays "付款期限(天)", S_Abbr "简码", SupplyType_Name "供应商类别", Province_Name "省份", SupplySelf_ID "供应商编号"
 select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,SupplyType_Name,Province_Name,SupplySelf_ID,ClientType_Name,Supplier_Level from V_cSupplierCom where 1=1  and Code_Status='使用'  order by SupplierCom_ID;

-- PickStaff: code popup, crTable aStuff, search column 4, text ignored
-- Stuff_ID "序号", Stuff_Name "员工姓名", Stuff_Abbr "简码", Stuff_No "员工工号", Duty "职务"
 select Stuff_ID,Stuff_Name,Stuff_Abbr,Stuff_No,Duty from aStuff where 1=1  order by Stuff_ID;

-- PickStore: code popup, crTable aStorePos, search column 3, text ignored
-- StorePos_ID "仓库编号", StorePos_Name "仓 库", StorePos_Abbr "简码"
 select * from V_aStorePos  where 1=1  order by StorePos_ID;

-- PickWarePosition: code popup, search column 1, text used
-- Ware_No "柜组/货位"
 select distinct Ware_No from aMaterial where 1=1 and Ware_No<>''   order by Ware_No ;

-- PickGoodsGroupName: code popup, crTable aMateGroup, search column 1, text used
-- MateGroup_Name " 组名称 "
 select distinct MateGroup_Name from aMateGroup where 1=1 ;

-- PickOperator: list popup, search column 1, text used
-- Operator_ID "操作员编号", Operator_Name "操作员"
 select * from sOperator where 1=1  order by Operator_ID;

-- PickOperatorWithGroup: list popup, search column 1, text used
-- Operator_ID "操作员编号", Operator_Name "操作员", Group_Name "操作员组"
 select * from V_sOperator where 1=1  order by Operator_ID;

-- PickOperatorGroup: list popup, search column 1, text used
-- Group_ID "操作员组编号", Group_Name "操作员组"
 select * from sGroup  where 1=1  order by Group_ID;

-- PickOutboundBillType: list popup, search column 1, text ignored
-- oBillType_ID "编号", oBillType_Name "单据种类"
 select * from coBillType where 1=1  order by oBillType_ID;

-- PickInboundBillType: list popup, search column 1, text ignored
-- iBillType_ID "编号", iBillType_Name "单据种类"
 select * from ciBillType where 1=1  order by iBillType_ID;

-- PickCertificateType: list popup, search column 1, text used
-- CertifiType_ID "编号", CertifiType_Name "证件类型"
 select CertifiType_ID,CertifiType_Name from cCertifiType where 1=1  order by CertifiType_ID;

-- PickCompanyUnit: list popup, search column 3, text ignored
-- ComUnit_ID "单位编号", ComUnit_Name "单位名称", Com_Abbr "简码"
 select * from cComUnit where 1=1  order by ComUnit_ID;

-- PickCity: list popup, search column 5, text ignored
-- City_ID "城市编号", City_Name "城 市", Province_ID "省份编号", Province_Name "省 份", City_Abbr "城市简码"
 select * from V_cCity where 1=1  order by City_ID ;

-- PickGoodsBigType: list popup, search column 1, text used
-- MaterialBigType_ID "大类编号", MaterialBigType_Name "大类"
 select MaterialBigType_ID,MaterialBigType_Name from cMaterialBigType where 1=1  order by MaterialBigType_ID ;

-- PickGoodsMidType: list popup, search column 2, text used
-- MidType_ID "中类编号", MidType_Name "中　类", MaterialBigType_ID "大类编号", MaterialBigType_Name "大　类"
 select * from V_cMidType where 1=1  order by MidType_ID ;

-- PickGoodsTinyType: list popup, search column 1, text used
-- MaterialTinyType_ID "小类编号", MaterialTinyType_Name "小类", MaterialBigType_ID "大类编号", MaterialBigType_Name "大类"
 select * from V_cMaterialTinyType where 1=1  order by MaterialBigType_ID,MaterialTinyType_ID ;

-- PickGoodsTinyType (fourDir): list popup, search column 1, text used
-- MaterialTinyType_ID "小类编号", MaterialTinyType_Name "小 类", MaterialBigType_ID "大类编号", MaterialBigType_Name "大 类", MidType_ID "中类编号", MidType_Name "中 类"
 select * from V_cMaterialTinyType where 1=1  order by MaterialBigType_ID,MidType_ID,MaterialTinyType_ID ;

-- PickOutboundSeller: list popup, search column 1, text ignored
-- Co_Seller "业务员"
 select distinct Co_Seller from aOutMemo where 1=1  and Co_Seller<>'' order by Co_Seller;

-- PickRecipeDoctor: list popup, search column 1, text ignored
-- Dr_Man "医生姓名"
 select distinct Dr_Man from gRecipe where 1=1  and Dr_Man<>'' order by Dr_Man;

-- PickRecipePatient: list popup, search column 1, text ignored
-- Sick_Name "病人姓名"
 select distinct Sick_Name from gRecipe where 1=1  and Sick_Name<>'' order by Sick_Name;

-- PickRecipeChecker: list popup, search column 1, text ignored
-- Audit_Man "审方人"
 select distinct Audit_Man from gRecipe where 1=1  and Audit_Man<>'' order by Audit_Man;

-- PickRecipeDispenser: list popup, search column 1, text ignored
-- Send_Man "发药员"
 select distinct Send_Man from gRecipe where 1=1  and Send_Man<>'' order by Send_Man;

-- PickClientProperty: list popup, search column 1, text used
-- Client_Property "客户属性"
 select distinct Client_Property from aClient where 1=1  and Client_Property<>'' order by Client_Property;

-- PickClientSeller: list popup, search column 1, text used
-- C_Seller "业务员"
 select distinct C_Seller from aClient where 1=1  and C_Seller<>'' order by C_Seller;

-- PickGoodsModel: list popup, search column 1, text used
-- Material_Pattern "规格型号"
 select distinct Material_Pattern from aMaterial where 1=1  order by Material_Pattern;

-- PickGoodsMaker: list popup, search column 1, text ignored
-- Create_Addr "产 地"
 select distinct Create_Addr from aMaterial where Create_Addr<>''  order by Create_Addr;

-- PickRepairWorker: list popup, search column 1, text ignored
-- Fix_Man "维修人"
 select distinct Fix_Man from bSettle where 1=1 and Fix_Man<>''  and Fix_Man not in (select Fix_Man from bCarSubFix where Fix_Man is not null)  union all select distinct Fix_Man from bCarSubFix where 1=1 and Fix_Man<>'' ;

-- PickClientForEdit: list popup, search column 4, text ignored
-- Client_ID "客户编号", Client_Name "     客 户     ", Leaguer_Card "会员卡号", C_Abbr "简码", ClientType_Name "客户类别", ClientType_ID "类别编号", C_Seller "业务员"
 select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller from V_aClient where 1=1  and Code_Status='使用'   order by Client_ID;

-- PickSupplierForEdit: list popup, search column 4, text ignored
-- SupplierCom_ID "编号", SupplierCom_Name "供应商", csPay_EndDays "付款期限(天)", S_Abbr "简码", ClientType_Name "供应商级别", Supplier_Level "类别编号"
 select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,ClientType_Name,Supplier_Level from V_cSupplierCom where 1=1  and Code_Status='使用'  order by SupplierCom_ID;

-- PickSupplierForEdit (supplyType): list popup, search column 4, text ignored
-- SupplierCom_ID "序号", SupplierCom_Name "供应商", csPay_EndDays "付款期限(天)", S_Abbr "简码", SupplyType_Name "供应商类别", Province_Name "省份", SupplySelf_ID "供应商编号"
 select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,SupplyType_Name,Province_Name,SupplySelf_ID,ClientType_Name,Supplier_Level from V_cSupplierCom where 1=1  and Code_Status='使用'  order by SupplierCom_ID;

-- PickCarPreOrder: list popup, search column 3, text ignored
-- CarPre_No "订车单号", CarPre_Date "订车日期", Buy_Name "购车人", Car_Status "颜色", Car_Type "车型"
 select CarPre_No,CarPre_Date,Buy_Name,Car_Status,Car_Type from bCarPre where 1=1  order by CarPre_No;

-- PickClientVisit: list popup, search column 3, text ignored
-- List_No "序号", Client_ID "客户编号", Client_Name "客户名称", Visit_Mode "回访方式", Visit_Man "回访人", Visit_Date "回访日期"
 select List_No,Client_ID,Client_Name,Visit_Mode,Visit_Man,Visit_Date from V_aClientVisit where 1=1  order by List_No;

-- PickTrainingRecord: list popup, search column 2, text ignored
-- ListNo "序号", Begin_Time "开始时间", End_Time "结束时间", Teach_Man "授课人", Join_Man "参加人员", Train_Content "培训内容"
 select * from gTrainRec where 1=1  order by ListNo;

-- PickUnqualifiedDrugRecord: list popup, search column 2, text ignored
-- ListNo "序号", Material_ID "药品编号", Material_Name "药品名称", Chk_Date "检验时间", Chk_Man "检验人", Material_Num "不合格数量"
 select * from V_gNotQuaMedi where 1=1  order by ListNo;

-- PickStorageConditionRecord: list popup, search column 2, text ignored
-- ListNo "序号", Mark_Date "登记日期", StorePos_Name "仓  库", M_Temprt "上午温度", M_Humid "上午相对湿度"
 select * from V_gStoreRec where 1=1  order by ListNo;

-- PickEquipmentRecord: list popup, search column 2, text ignored
-- ListNo "序号", Equipment_Name "设备名称", Pattern "规格型号", Factory_Name "生产厂家", Duty_Man "责任人"
 select * from gEquipment where 1=1  order by ListNo;

-- PickSupplierPayment: list popup, search column 2, text used
-- ListNo "序号", SupplierCom_Name "往来单位", sPay_Date "付款日期", InListNo "业务单号", pReal_Amt "实收金额", CheQue_No "支票号", PayType_Name "支出类型", HandleMan "经手人"
 select * from V_aSupplierPay where ComUnit_ID = '01'  order by ListNo;

-- PickUnpaidOutboundBill: list popup, crTable OutBaseNo, search column 1, text used
-- OutBase_No "业务单号", PerOut_Date "业务日期", OShould_Amt "应收金额", OReal_Amt "实收金额", Own_Amt "欠 款", Out_Name "经手人"
 select OutBase_No,PerOut_Date,OShould_Amt,OReal_Amt,OShould_Amt-OReal_Amt as Own_Amt,Out_Name from aOutMemo where 1=1  and RowNo=1  and OShould_Amt<>OReal_Amt and OShould_Amt<>0  order by OutBase_No;

-- PickRecipeBatch: list popup, search column 3, text used
-- Material_ID "编号", Material_Name "名称", Batch_No "批号", Pre_RetailPrice "预定零售价"
 select Material_ID,Material_Name,Batch_No,Pre_RetailPrice from V_aAuditor where 1=1  and In_Num>Out_Num and ComUnit_ID='01' order by Batch_No;

-- PickGoodsSplitPrice: list popup, search column 1, text used
-- Material_ID "商品编号", Material_Name "商品名称", Cur_Unit "计量单位", Cur_Price "零售价"
 select Material_ID,Material_Name,Mid_Unit as Cur_Unit,Mid_RetailPrice as Cur_Price from aMaterial where 1=1  union select Material_ID,Material_Name,Tiny_Unit as Cur_Unit,Tiny_RetailPrice as Cur_Price from aMaterial where 1=1 ;

-- cProductType: list popup, search column 1, text used
-- ProductType_ID "产品型号", ProductType_Name "产品型号"
 select * from cProductType  where 1=1  order by ProductType_ID ;

-- cProvince: list popup, search column 3, text ignored
-- Province_ID "省份编号", Province_Name "省份名称", Province_Abbr "简码"
 select Province_ID,Province_Abbr,Province_Name from cProvince  where 1=1  order by Province_ID;

-- cEnrollment: list popup, search column 1, text used
-- Enrollment_ID "入会情况编号", Enrollment_Name "入会情况"
 select * from cEnrollment  where 1=1  order by Enrollment_ID;

-- cEduDegree: list popup, search column 1, text used
-- EduDegree_ID "教育程度编号", EduDegree_Name "教育程度"
 select * from cEduDegree  where 1=1  order by EduDegree_ID;

-- cMetier: list popup, search column 1, text used
-- Metier_ID "职业编号", Metier_Name "职业名称"
 select * from cMetier  where 1=1  order by Metier_ID;

-- cFamilyStructrue: list popup, search column 1, text used
-- FamilyStructrue_ID "家庭结构编号", FamilyStructrue_Name "家庭结构"
 select * from cFamilyStructrue  where 1=1  order by FamilyStructrue_ID;

-- cFamilyMInclude: list popup, search column 1, text used
-- FamilyMInclude_ID "家庭月收入编号", FamilyMInclude_Name "家庭月收入"
 select * from cFamilyMInclude  where 1=1  order by FamilyMInclude_ID;

-- Own clients only, audited rows, service store hidden

-- PickPaymentMode: code popup, crTable cAmtMode, search column 1, text ignored
-- AmtMode_ID "编号", AmtMode_Name "付款方式"
 select * from cAmtMode where 1=1  order by AmtMode_ID;

-- PickBusinessType: code popup, crTable coBizType, search column 1, text ignored
-- oBizType_ID "编号", oBizType_Name "业务类型"
 select * from coBizType where 1=1  order by oBizType_ID;

-- PickTrafficMode: code popup, crTable cTrafficMode, search column 1, text ignored
-- TrafficMode_ID "编号", TrafficMode_Name "运输方式"
 select * from cTrafficMode where 1=1  order by TrafficMode_ID;

-- PickCardType: code popup, crTable cCardType, search column 1, text used
-- CardType_ID "编号", CardType_Name "卡 别"
 select * from cCardType where 1=1  order by CardType_ID;

-- PickReagentType: code popup, crTable cReagentType, search column 1, text ignored
-- ReagentType_ID "编号", ReagentType_Name "剂 型"
 select * from cReagentType where 1=1  order by ReagentType_ID;

-- PickGoodsColor: code popup, crTable cColor, search column 1, text used
-- Color_ID "编号", Color_Name "颜 色"
 select * from cColor where 1=1  order by Color_ID;

-- PickFixMode: code popup, crTable cFixMode, search column 1, text used
-- FixMode_ID "编号", FixMode_Name "维修方式"
 select * from cFixMode where 1=1 order by FixMode_ID ;

-- PickBalanceMode: code popup, crTable cBalanceMode, search column 1, text used
-- BalanceMode_ID "编号", BalanceMode_Name "结算方式"
 select * from cBalanceMode where 1=1 order by BalanceMode_ID ;

-- PickMateKind: code popup, crTable cMateKind, search column 1, text used
-- MateKind_ID "编号", MateKind_Name "商品分类"
 select * from cMateKind where 1=1  order by MateKind_ID ;

-- PickSelfDefKind: code popup, crTable cSelfDefKind, search column 1, text used
-- SelfDefKind_ID "编号", SelfDefKind_Name "自设分类"
 select * from cSelfDefKind where 1=1  order by SelfDefKind_ID ;

-- PickMediKind: code popup, crTable cMediKind, search column 1, text used
-- MediKind_ID "编号", MediKind_Name "药品分类"
 select * from cMediKind where 1=1  order by MediKind_ID ;

-- PickClientType: code popup, crTable cClientType, search column 1, text used
-- ClientType_ID "客户类别编号", ClientType_Name "客户类别"
 select ClientType_ID,ClientType_Name from cClientType where 1=1  order by ClientType_ID;

-- PickSupplyType: code popup, crTable cSupplyType, search column 1, text used
-- SupplyType_ID "供应商类别编号", SupplyType_Name "供应商类别"
 select * from cSupplyType where 1=1  order by SupplyType_ID;

-- PickGoodsUnit: code popup, crTable cMaterialUnit, search column 1, text used
-- MaterialUnit_ID "编号", MaterialUnit_Name "单位"
 select * from cMaterialUnit where 1=1  order by MaterialUnit_ID;

-- PickPayType: code popup, crTable cPayType, search column 1, text used
-- PayType_ID "支出类型编号", PayType_Name "支出类型"
 select * from cPayType where 1=1  order by PayType_ID ;

-- PickEarnType: code popup, crTable cEarnType, search column 1, text used
-- EarnType_ID "收入类型编号", EarnType_Name "收入类型"
 select * from cEarnType where 1=1 order by EarnType_ID ;

-- PickClient: code popup, crTable aClient, search column 4, text ignored
-- Client_ID "客户编号", Client_Name "     客 户     ", Leaguer_Card "会员卡号", C_Abbr "简码", ClientType_Name "客户类别", ClientType_ID "类别编号", C_Seller "业务员", Tel "  电话  ", Post_Addr "   地 址   ", Mobile "  手机  "
 select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Tel,Post_Addr,Mobile from V_aClient where 1=1  and Code_Status='使用'  and Input_Man1='店长'  and C_Seller='店长'  and Audit_CState='通过'  order by Client_ID;

-- PickClient (car): code popup, crTable aClient, search column 4, text ignored
-- Client_ID "客户编号", Client_Name "     客 户     ", Leaguer_Card "会员卡号", C_Abbr "简码", ClientType_Name "客户类别", ClientType_ID "类别编号", C_Seller "业务员", Car_No "车牌号", Car_Type "车型", Tel "  电话  ", Post_Addr "   地 址   ", Mobile "  手机  "
 select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Car_No,Car_Type,Tel,Post_Addr,Mobile from V_aClient where 1=1  and Code_Status='使用'  and Input_Man1='店长'  and C_Seller='店长'  and Audit_CState='通过'  order by Client_ID;

-- PickClientWithPersonalData: code popup, crTable aClient, search column 4, text ignored
-- Client_ID "客户编号", Client_Name "     客 户     ", Leaguer_Card "会员卡号", C_Abbr "简码", ClientType_Name "客户类别", ClientType_ID "类别编号", C_Seller "业务员", Tel "  电话  ", Post_Addr "   地 址   ", PostNo "邮编", Mobile "  手机  ", Sex "性别", CertifiType_ID "证件类别", IDcard "证件号码", Client_Com "工作单位", Metier_ID "职业", EduDegree_ID "学历"
 select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Tel,Post_Addr,PostNo,Mobile,Sex,CertifiType_ID,IDcard,Client_Com,Metier_ID,EduDegree_ID from V_aClient where 1=1  and Code_Status='使用'  and Input_Man1='店长'  and C_Seller='店长'  and Audit_CState='通过'  order by Client_ID;

-- PickSupplier: code popup, crTable cSupplierCom, search column 4, text ignored
-- SupplierCom_ID "编号", SupplierCom_Name "供应商", csPay_EndDays "付款期限(天)", S_Abbr "简码", ClientType_Name "供应商级别", Supplier_Level "类别编号"
 select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,ClientType_Name,Supplier_Level from V_cSupplierCom where 1=1  and Code_Status='使用'  and Audit_SState='通过'  order by SupplierCom_ID;

-- PickSupplier (supplyType): code popup, crTable cSupplierCom, search column 4, text ignored
-- SupplierCom_ID "序号", SupplierCom_Name "供应商", csPay_EndDays "付款期限(天)", S_Abbr "简码", SupplyType_Name "供应商类别", Province_Name "省份", SupplySelf_ID "供应商编号"
 select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,SupplyType_Name,Province_Name,SupplySelf_ID,ClientType_Name,Supplier_Level from V_cSupplierCom where 1=1  and Code_Status='使用'  and Audit_SState='通过'  order by SupplierCom_ID;

-- PickStaff: code popup, crTable aStuff, search column 4, text ignored
-- Stuff_ID "序号", Stuff_Name "员工姓名", Stuff_Abbr "简码", Stuff_No "员工工号", Duty "职务"
 select Stuff_ID,Stuff_Name,Stuff_Abbr,Stuff_No,Duty from aStuff where 1=1  order by Stuff_ID;

-- PickStore: code popup, crTable aStorePos, search column 3, text ignored
-- StorePos_ID "仓库编号", StorePos_Name "仓 库", StorePos_Abbr "简码"
 select * from V_aStorePos  where 1=1  and StorePos_ID<>'-1'  order by StorePos_ID;

-- PickWarePosition: code popup, search column 1, text used
-- Ware_No "柜组/货位"
 select distinct Ware_No from aMaterial where 1=1 and Ware_No<>''   order by Ware_No ;

-- PickGoodsGroupName: code popup, crTable aMateGroup, search column 1, text used
-- MateGroup_Name " 组名称 "
 select distinct MateGroup_Name from aMateGroup where 1=1 ;

-- PickOperator: list popup, search column 1, text used
-- Operator_ID "操作员编号", Operator_Name "操作员"
 select * from sOperator where 1=1  order by Operator_ID;

-- PickOperatorWithGroup: list popup, search column 1, text used
-- Operator_ID "操作员编号", Operator_Name "操作员", Group_Name "操作员组"
 select * from V_sOperator where 1=1  order by Operator_ID;

-- PickOperatorGroup: list popup, search column 1, text used
-- Group_ID "操作员组编号", Group_Name "操作员组"
 select * from sGroup  where 1=1  order by Group_ID;

-- PickOutboundBillType: list popup, search column 1, text ignored
-- oBillType_ID "编号", oBillType_Name "单据种类"
 select * from coBillType where 1=1  order by oBillType_ID;

-- PickInboundBillType: list popup, search column 1, text ignored
-- iBillType_ID "编号", iBillType_Name "单据种类"
 select * from ciBillType where 1=1  order by iBillType_ID;

-- PickCertificateType: list popup, search column 1, text used
-- CertifiType_ID "编号", CertifiType_Name "证件类型"
 select CertifiType_ID,CertifiType_Name from cCertifiType where 1=1  order by CertifiType_ID;

-- PickCompanyUnit: list popup, search column 3, text ignored
-- ComUnit_ID "单位编号", ComUnit_Name "单位名称", Com_Abbr "简码"
 select * from cComUnit where 1=1  order by ComUnit_ID;

-- PickCity: list popup, search column 5, text ignored
-- City_ID "城市编号", City_Name "城 市", Province_ID "省份编号", Province_Name "省 份", City_Abbr "城市简码"
 select * from V_cCity where 1=1  order by City_ID ;

-- PickGoodsBigType: list popup, search column 1, text used
-- MaterialBigType_ID "大类编号", MaterialBigType_Name "大类"
 select MaterialBigType_ID,MaterialBigType_Name from cMaterialBigType where 1=1  order by MaterialBigType_ID ;

-- PickGoodsMidType: list popup, search column 2, text used
-- MidType_ID "中类编号", MidType_Name "中　类", MaterialBigType_ID "大类编号", MaterialBigType_Name "大　类"
 select * from V_cMidType where 1=1  order by MidType_ID ;

-- PickGoodsTinyType: list popup, search column 1, text used
-- MaterialTinyType_ID "小类编号", MaterialTinyType_Name "小类", MaterialBigType_ID "大类编号", MaterialBigType_Name "大类"
 select * from V_cMaterialTinyType where 1=1  order by MaterialBigType_ID,MaterialTinyType_ID ;

-- PickGoodsTinyType (fourDir): list popup, search column 1, text used
-- MaterialTinyType_ID "小类编号", MaterialTinyType_Name "小 类", MaterialBigType_ID "大类编号", MaterialBigType_Name "大 类", MidType_ID "中类编号", MidType_Name "中 类"
 select * from V_cMaterialTinyType where 1=1  order by MaterialBigType_ID,MidType_ID,MaterialTinyType_ID ;

-- PickOutboundSeller: list popup, search column 1, text ignored
-- Co_Seller "业务员"
 select distinct Co_Seller from aOutMemo where 1=1  and Co_Seller<>'' order by Co_Seller;

-- PickRecipeDoctor: list popup, search column 1, text ignored
-- Dr_Man "医生姓名"
 select distinct Dr_Man from gRecipe where 1=1  and Dr_Man<>'' order by Dr_Man;

-- PickRecipePatient: list popup, search column 1, text ignored
-- Sick_Name "病人姓名"
 select distinct Sick_Name from gRecipe where 1=1  and Sick_Name<>'' order by Sick_Name;

-- PickRecipeChecker: list popup, search column 1, text ignored
-- Audit_Man "审方人"
 select distinct Audit_Man from gRecipe where 1=1  and Audit_Man<>'' order by Audit_Man;

-- PickRecipeDispenser: list popup, search column 1, text ignored
-- Send_Man "发药员"
 select distinct Send_Man from gRecipe where 1=1  and Send_Man<>'' order by Send_Man;

-- PickClientProperty: list popup, search column 1, text used
-- Client_Property "客户属性"
 select distinct Client_Property from aClient where 1=1  and Client_Property<>'' order by Client_Property;

-- PickClientSeller: list popup, search column 1, text used
-- C_Seller "业务员"
 select distinct C_Seller from aClient where 1=1  and C_Seller<>'' order by C_Seller;

-- PickGoodsModel: list popup, search column 1, text used
-- Material_Pattern "规格型号"
 select distinct Material_Pattern from aMaterial where 1=1  order by Material_Pattern;

-- PickGoodsMaker: list popup, search column 1, text ignored
-- Create_Addr "产 地"
 select distinct Create_Addr from aMaterial where Create_Addr<>''  order by Create_Addr;

-- PickRepairWorker: list popup, search column 1, text ignored
-- Fix_Man "维修人"
 select distinct Fix_Man from bSettle where 1=1 and Fix_Man<>''  and Fix_Man not in (select Fix_Man from bCarSubFix where Fix_Man is not null)  union all select distinct Fix_Man from bCarSubFix where 1=1 and Fix_Man<>'' ;

-- PickClientForEdit: list popup, search column 4, text ignored
-- Client_ID "客户编号", Client_Name "     客 户     ", Leaguer_Card "会员卡号", C_Abbr "简码", ClientType_Name "客户类别", ClientType_ID "类别编号", C_Seller "业务员"
 select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller from V_aClient where 1=1  and Code_Status='使用'  and Input_Man1='店长'  and C_Seller='店长'  and Audit_CState='通过'   order by Client_ID;

-- PickSupplierForEdit: list popup, search column 4, text ignored
-- SupplierCom_ID "编号", SupplierCom_Name "供应商", csPay_EndDays "付款期限(天)", S_Abbr "简码", ClientType_Name "供应商级别", Supplier_Level "类别编号"
 select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,ClientType_Name,Supplier_Level from V_cSupplierCom where 1=1  and Code_Status='使用'  and Audit_SState='通过'  order by SupplierCom_ID;

-- PickSupplierForEdit (supplyType): list popup, search column 4, text ignored
-- SupplierCom_ID "序号", SupplierCom_Name "供应商", csPay_EndDays "付款期限(天)", S_Abbr "简码", SupplyType_Name "供应商类别", Province_Name "省份", SupplySelf_ID "供应商编号"
 select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,SupplyType_Name,Province_Name,SupplySelf_ID,ClientType_Name,Supplier_Level from V_cSupplierCom where 1=1  and Code_Status='使用'  and Audit_SState='通过'  order by SupplierCom_ID;

-- PickCarPreOrder: list popup, search column 3, text ignored
-- CarPre_No "订车单号", CarPre_Date "订车日期", Buy_Name "购车人", Car_Status "颜色", Car_Type "车型"
 select CarPre_No,CarPre_Date,Buy_Name,Car_Status,Car_Type from bCarPre where 1=1  order by CarPre_No;

-- PickClientVisit: list popup, search column 3, text ignored
-- List_No "序号", Client_ID "客户编号", Client_Name "客户名称", Visit_Mode "回访方式", Visit_Man "回访人", Visit_Date "回访日期"
 select List_No,Client_ID,Client_Name,Visit_Mode,Visit_Man,Visit_Date from V_aClientVisit where 1=1  order by List_No;

-- PickTrainingRecord: list popup, search column 2, text ignored
-- ListNo "序号", Begin_Time "开始时间", End_Time "结束时间", Teach_Man "授课人", Join_Man "参加人员", Train_Content "培训内容"
 select * from gTrainRec where 1=1  order by ListNo;

-- PickUnqualifiedDrugRecord: list popup, search column 2, text ignored
-- ListNo "序号", Material_ID "药品编号", Material_Name "药品名称", Chk_Date "检验时间", Chk_Man "检验人", Material_Num "不合格数量"
 select * from V_gNotQuaMedi where 1=1  order by ListNo;

-- PickStorageConditionRecord: list popup, search column 2, text ignored
-- ListNo "序号", Mark_Date "登记日期", StorePos_Name "仓  库", M_Temprt "上午温度", M_Humid "上午相对湿度"
 select * from V_gStoreRec where 1=1  order by ListNo;

-- PickEquipmentRecord: list popup, search column 2, text ignored
-- ListNo "序号", Equipment_Name "设备名称", Pattern "规格型号", Factory_Name "生产厂家", Duty_Man "责任人"
 select * from gEquipment where 1=1  order by ListNo;

-- PickSupplierPayment: list popup, search column 2, text used
-- ListNo "序号", SupplierCom_Name "往来单位", sPay_Date "付款日期", InListNo "业务单号", pReal_Amt "实收金额", CheQue_No "支票号", PayType_Name "支出类型", HandleMan "经手人"
 select * from V_aSupplierPay where ComUnit_ID = '01'  order by ListNo;

-- PickUnpaidOutboundBill: list popup, crTable OutBaseNo, search column 1, text used
-- OutBase_No "业务单号", PerOut_Date "业务日期", OShould_Amt "应收金额", OReal_Amt "实收金额", Own_Amt "欠 款", Out_Name "经手人"
 select OutBase_No,PerOut_Date,OShould_Amt,OReal_Amt,OShould_Amt-OReal_Amt as Own_Amt,Out_Name from aOutMemo where 1=1  and RowNo=1  and OShould_Amt<>OReal_Amt and OShould_Amt<>0  order by OutBase_No;

-- PickRecipeBatch: list popup, search column 3, text used
-- Material_ID "编号", Material_Name "名称", Batch_No "批号", Pre_RetailPrice "预定零售价"
 select Material_ID,Material_Name,Batch_No,Pre_RetailPrice from V_aAuditor where 1=1  and In_Num>Out_Num and ComUnit_ID='01' order by Batch_No;

-- PickGoodsSplitPrice: list popup, search column 1, text used
-- Material_ID "商品编号", Material_Name "商品名称", Cur_Unit "计量单位", Cur_Price "零售价"
 select Material_ID,Material_Name,Mid_Unit as Cur_Unit,Mid_RetailPrice as Cur_Price from aMaterial where 1=1  union select Material_ID,Material_Name,Tiny_Unit as Cur_Unit,Tiny_RetailPrice as Cur_Price from aMaterial where 1=1 ;

-- cProductType: list popup, search column 1, text used
-- ProductType_ID "产品型号", ProductType_Name "产品型号"
 select * from cProductType  where 1=1  order by ProductType_ID ;

-- cProvince: list popup, search column 3, text ignored
-- Province_ID "省份编号", Province_Name "省份名称", Province_Abbr "简码"
 select Province_ID,Province_Abbr,Province_Name from cProvince  where 1=1  order by Province_ID;

-- cEnrollment: list popup, search column 1, text used
-- Enrollment_ID "入会情况编号", Enrollment_Name "入会情况"
 select * from cEnrollment  where 1=1  order by Enrollment_ID;

-- cEduDegree: list popup, search column 1, text used
-- EduDegree_ID "教育程度编号", EduDegree_Name "教育程度"
 select * from cEduDegree  where 1=1  order by EduDegree_ID;

-- cMetier: list popup, search column 1, text used
-- Metier_ID "职业编号", Metier_Name "职业名称"
 select * from cMetier  where 1=1  order by Metier_ID;

-- cFamilyStructrue: list popup, search column 1, text used
-- FamilyStructrue_ID "家庭结构编号", FamilyStructrue_Name "家庭结构"
 select * from cFamilyStructrue  where 1=1  order by FamilyStructrue_ID;

-- cFamilyMInclude: list popup, search column 1, text used
-- FamilyMInclude_ID "家庭月收入编号", FamilyMInclude_Name "家庭月收入"
 select * from cFamilyMInclude  where 1=1  order by FamilyMInclude_ID;

