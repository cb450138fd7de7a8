#include "reports/BeginRpt/BeginRpt.h"

void TBeginRpt_F::btnClearClick() {}
void TBeginRpt_F::eRptManBtnClick(TComboSMEdit* edit) {
    Q_UNUSED(edit);
}
void TBeginRpt_F::cbWorkTimeClick() {}
void TBeginRpt_F::eMaterial_BigTypeBtnClick() {}
void TBeginRpt_F::eMidType_IDBtnClick() {}
void TBeginRpt_F::eMaterial_TinyTypeBtnClick() {}
void TBeginRpt_F::eMaterial_IDBtnClick() {}
void TBeginRpt_F::eStorePos_IDBtnClick() {}
void TBeginRpt_F::eClient_IDBtnClick() {}
void TBeginRpt_F::eCo_SellerBtnClick() {}
void TBeginRpt_F::eMaterial_BigTypeChange() {}
void TBeginRpt_F::eMidType_IDChange() {}
void TBeginRpt_F::eMaterial_TinyTypeChange() {}
void TBeginRpt_F::eMaterial_IDChange() {}
void TBeginRpt_F::eStorePos_IDChange() {}
void TBeginRpt_F::eClient_IDChange() {}
