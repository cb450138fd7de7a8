#pragma once

#include <QSqlDatabase>
#include <QString>

#include <map>

// A ledger of every kind of money the finance reports sum, for comparing
// their figures with sums over the base tables: units U1..U3, each with the
// same client codes C0001.. and supplier codes S0001.. (the first suppliers
// bear the names of the first clients, for loans by name), opening balances
// both ways, outbound bills with their receivable rows and receipts, receipts
// from the income window, advances partly set off against bills, loans lent
// and borrowed, stock-in bills with payments and supplier advances. Amounts
// are random cents from a fixed seed; bill dates run through 2024.
struct LedgerSize {
    int units = 3;
    int clients = 50;
    int suppliers = 20;
    int outBills = 2000;
    // Rows of money outside any bill (openings, other income and expenses,
    // advances, loans), both sides together.
    int otherRows = 600;
    int inBills = 400;
    unsigned seed = 74;
};

// Writes the ledger in one transaction on the connection; empty on success,
// else the failing statement and the database's message.
QString SeedLedger(const QSqlDatabase& connection, const LedgerSize& size = {});

// The codes and names the ledger gives.
QString LedgerClientId(int n);
QString LedgerSupplierId(int n);
QString LedgerClientName(int n);

// A partner's figures in cents.
struct PartnerSums {
    qint64 due = 0;
    qint64 done = 0;
    qint64 balance() const { return due - done; }
    bool operator==(const PartnerSums&) const = default;
};

// The collection (client) or payment reminder with other money, computed as
// its first version did, one partner at a time with one statement per
// figure, the other money's received part less what of it was set off
// against bills. With writeScratch the seed row and each partner's update of
// the scratch table are run too, as that version ran them (in the
// connection's current transaction). Only the first `most` partners by
// code when most > 0 (a timing sample). Empty on a failure.
std::map<QString, PartnerSums> ReminderByLoop(const QSqlDatabase& connection, bool client,
                                              const QString& unit, const QString& date,
                                              bool writeScratch = false, int most = 0);
