#pragma once

#include "sales/OutMemo/OutMemo.h"

#include <functional>
#include <utility>

// A cashier's desk whose save lets something else happen once its checks
// have passed and before its transaction starts: another till's sale, a
// second workstation taking the last unit.
class MeanwhileDesk : public TOutMemo_F {
  public:
    explicit MeanwhileDesk(std::function<void()> meanwhile)
        : TOutMemo_F("TOutMemo_F"), meanwhile_(std::move(meanwhile)) {}
    bool PosBeforeSave() override {
        const bool go = TOutMemo_F::PosBeforeSave();
        meanwhile_();
        return go;
    }

  private:
    std::function<void()> meanwhile_;
};
