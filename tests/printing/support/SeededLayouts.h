#pragma once

// The seeded bills under the installed layouts, as a layout's golden test
// needs them: the printing records reset before and after, the goods word
// "商品", the bills' server date, every layout form registered and layouts
// read from an empty workstation folder, then the installed one.

#include "support/ServicesFixture.h"

#include <QTemporaryDir>

namespace printgolden {

class SeededLayouts : public ServicesFixture {
  protected:
    SeededLayouts();
    ~SeededLayouts() override;

    QTemporaryDir workstation;
};

} // namespace printgolden
