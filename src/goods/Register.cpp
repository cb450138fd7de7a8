/*
 * Fills the shared bindings at start-up: five goods entry points are stored as plain functions,
 * and two forms are registered under their form and class names with factories that build a new
 * instance on each call.
 */
#include "goods/Register.h"

#include "core/ports/Bindings.h"
#include "core/ports/FormRegistry.h"
#include "goods/MateGroup/MateGroup.h"
#include "goods/MaterialQuery/MaterialQuery.h"
#include "goods/ModiMateID/ModiMateID.h"
#include "goods/PriceSet/PriceSet.h"
#include "goods/SelByType/SelByType.h"
#include "goods/WareHouseIn/WareHouseIn.h"
#include "goods/WareIni/WareIni.h"

#include <memory>

void registerGoods() {
    bindings().goodsForm = RunGoodsFormRequest;
    bindings().goodsCodeChangeForm = RunGoodsCodeChangeRequest;
    bindings().goodsDictionaryForm = RunGoodsDictionaryRequest;
    bindings().forms.add({"SelByType_F", "TSelByType_F"}, [] { return std::make_unique<TSelByType_F>(); });
    // This form is built with its own name.
    bindings().forms.add({"MaterialQuery_F", "TMaterialQuery_F"},
                         [] { return std::make_unique<TMaterialQuery_F>("MaterialQuery_F"); });
    bindings().goodsGroupForm = goods::RunGoodsGroupRequest;
    bindings().priceSetForm = RunPriceSetRequest;
}
