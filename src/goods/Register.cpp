#include "goods/Register.h"

#include "core/ports/Bindings.h"
#include "goods/ModiMateID/ModiMateID.h"
#include "goods/WareHouseIn/WareHouseIn.h"

void registerGoods() {
    bindings().goodsForm = RunGoodsFormRequest;
    bindings().goodsCodeChangeForm = RunGoodsCodeChangeRequest;
}
