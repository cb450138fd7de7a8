#include "goods/Register.h"

#include "core/ports/Bindings.h"
#include "goods/ModiMateID/ModiMateID.h"
#include "goods/PriceSet/PriceSet.h"
#include "goods/WareHouseIn/WareHouseIn.h"
#include "goods/WareIni/WareIni.h"

void registerGoods() {
    bindings().goodsForm = RunGoodsFormRequest;
    bindings().goodsCodeChangeForm = RunGoodsCodeChangeRequest;
    bindings().goodsDictionaryForm = RunGoodsDictionaryRequest;
    bindings().priceSetForm = RunPriceSetRequest;
}
