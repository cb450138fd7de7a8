#include "goods/Register.h"

#include "core/ports/Bindings.h"
#include "goods/ModiMateID/ModiMateID.h"
#include "goods/SelByType/SelByType.h"
#include "goods/WareHouseIn/WareHouseIn.h"
#include "goods/WareIni/WareIni.h"

void registerGoods() {
    bindings().goodsForm = RunGoodsFormRequest;
    bindings().goodsCodeChangeForm = RunGoodsCodeChangeRequest;
    bindings().goodsDictionaryForm = RunGoodsDictionaryRequest;
    bindings().forms.add({"SelByType_F", "TSelByType_F"}, [] { return std::make_unique<TSelByType_F>(); });
}
