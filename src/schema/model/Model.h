#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/records/Products.h"

// The schema of both database kinds as data: every table with its columns,
// key, seed rows and the database kinds and products it exists for. The
// statement renderers turn it into SQL Server or Firebird text.
namespace schema {

enum class DbKind { SqlServer, Firebird };

// A set of database kinds.
enum DbKinds : unsigned char { OnNeither = 0, OnSqlServer = 1, OnFirebird = 2, OnBoth = 3 };

inline bool contains(DbKinds kinds, DbKind kind) {
    return kinds & (kind == DbKind::SqlServer ? OnSqlServer : OnFirebird);
}

// A set of product kinds ('0' unknown product, '1' to '8').
class ProductGate {
  public:
    constexpr explicit ProductGate(unsigned bits) : bits_(bits) {}
    // The gate of the product kinds a question of Products admits.
    static ProductGate where(bool (*admits)(QChar productKind));
    static ProductGate only(QChar productKind) { return ProductGate(1u << (productKind.unicode() - '0')); }
    bool admits(QChar productKind) const;

  private:
    unsigned bits_;
};

inline constexpr ProductGate AllProducts{0x1FF};
inline const ProductGate DrugProducts = ProductGate::where(Products::IsDrugKind);
inline const ProductGate RepairProduct = ProductGate::where(Products::IsRepairKind);
inline const ProductGate DrugstoreProduct = ProductGate::where(Products::IsDrugstoreKind);

// A column type as SQL Server declares it; the Firebird type follows from it
// (see firebirdTypeText).
struct SqlType {
    enum Base { Varchar, Char, Int, Float, DateTime, TinyInt };
    Base base;
    int width = 0; // characters, for Varchar and Char only
};

inline constexpr SqlType Int{SqlType::Int};
inline constexpr SqlType Float{SqlType::Float};
inline constexpr SqlType DateTime{SqlType::DateTime};
inline constexpr SqlType TinyInt{SqlType::TinyInt};
constexpr SqlType varchar(int width) {
    return {SqlType::Varchar, width};
}
constexpr SqlType fixedChar(int width) {
    return {SqlType::Char, width};
}

QString sqlServerTypeText(SqlType type);
// Amounts and quantities take double precision: single precision stores
// 123456.78 as 123456.78125.
QString firebirdTypeText(SqlType type);

enum class Nulls { Allowed, Refused, RefusedOnFirebird };
// How the upgrade chain treats a column of a table that already exists.
// Widened: older databases hold the column narrower (or, in some releases,
// not at all); the chain brings it to the model's width.
enum class Change { None, Added, Widened };

struct Column {
    QString name;
    SqlType type;
    Nulls nulls = Nulls::Allowed;
    Change change = Change::None;
    // SQL Server numbers the rows itself (identity(1,1)); Firebird rows bring
    // their numbers.
    bool identityOnSqlServer = false;

    bool notNull(DbKind kind) const;
};

// One seed row: values in the order of the table's seed columns, as SQL
// literals are written for the column type (numbers bare, texts unquoted).
struct SeedRow {
    QStringList values;
    ProductGate gate = AllProducts;
};

struct Table {
    QString name;
    QList<Column> columns;
    QStringList key = {}; // primary key columns; empty: no key
    QString keyName = {}; // empty: "PK_" + name on SQL Server, + "_1" on Firebird
    DbKinds installedOn;  // comes with the installed base on these kinds
    DbKinds chainCreates; // created by the upgrade chain on these kinds
    ProductGate gate = AllProducts;
    QStringList seedColumns = {};
    QList<SeedRow> seeds = {};

    const Column* column(const QString& columnName) const;
    QString primaryKeyName(DbKind kind) const;
    bool existsOn(DbKind kind) const { return contains(DbKinds(installedOn | chainCreates), kind); }
};

// A view of the installed base: the same select in both dialects. Without
// a select it is the described view of that name (schema/model/ViewModel.h).
struct View {
    QString name;
    QStringList columns = {};
    QString select = {};
    DbKinds installedOn = OnBoth; // elsewhere the chain's view step makes it
};

struct Index {
    QString name;
    QString table;
    // One column, or several in their order joined by ", ".
    QString column;
    DbKinds on = OnBoth;
    // Firebird walks a descending index from the top: the largest bill number
    // of a stem is found without reading the stem's other numbers.
    bool descending = false;

    QStringList columns() const { return column.split(QStringLiteral(", ")); }
};

// Every table, index and view of the model in creation order.
const QList<Table>& tables();
const QList<Index>& indexes();
const QList<View>& views();
// The model's table of that name (exact spelling); the program fails loudly
// on a name the model does not hold.
const Table& table(const QString& name);

} // namespace schema
