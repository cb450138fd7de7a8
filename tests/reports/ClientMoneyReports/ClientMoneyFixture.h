#pragma once

#include "reports/support/StockSalesFixture.h"
#include "support/FakeMainWindow.h"

// The pharmacy ledgers of StockSalesFixture with the client and money
// branches registered, and besides (see ClientMoneyFixture.cpp):
// - unit 01's stores 4 一号库 (the name of store 1) and 5 without a name;
// - a December sale of 2026 to no client at all (Client_Name null) besides
//   the warehouse transfer to client "";
// - receipts and supplier payments of 2024 to 2027 for unit 01, receipts
//   marked 'Y' among them, and money of unit 02 in 2026.
class ClientMoneyFixture : public StockSalesFixture {
  protected:
    ClientMoneyFixture();
    ~ClientMoneyFixture() override;

    FakeMainWindow main;
};
