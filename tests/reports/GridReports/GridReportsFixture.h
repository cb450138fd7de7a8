#pragma once

#include "reports/support/StockSalesFixture.h"

// The pharmacy ledgers of StockSalesFixture with the stock grid reports
// registered, and besides (see GridReportsFixture.cpp):
// - supplier receipts of A001 and B001 delivered in December 2026 (one to
//   store 2), one of November, and one of unit 02;
// - on 2026-12-06 a stock-in of A001 (lot 10, store 1) on the day of its
//   sale XS2, so the journal has an 'I' and an 'O' row on one day.
// Lot 2 (A001, 2026-12-05) and sale XS2 (A001, 2026-12-06) share the number
// 2, as stock-in list numbers and outbound order numbers may.
class GridReportsFixture : public StockSalesFixture {
  protected:
    GridReportsFixture();
    ~GridReportsFixture() override;

    // Runs a statement on the test's database; fails the test when it fails.
    void exec(const QString& sql);
};
