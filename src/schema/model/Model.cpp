/*
 * Flattens the families of tables, indexes and views into one model built once, and holds the
 * helpers the model's types declare. On the first call of model(), the ten family functions run in
 * their listed order and their lists are appended in that order, which becomes the creation order
 * tables(), indexes() and views() return.
 */
#include "schema/model/Model.h"

#include "schema/model/Families.h"

namespace schema {

namespace {

QList<Family> familyList() {
    return {
        systemTables(),   codeTables(),    organisationTables(), goodsTables(),     stockTables(),
        outboundTables(), financeTables(), repairTables(),       gspClinicTables(), reportTables(),
    };
}

struct FlatModel {
    QList<Table> tables;
    QList<Index> indexes;
    QList<View> views;
};

const FlatModel& model() {
    // A function-local static is initialised once, even with concurrent first calls, so the
    // returned references stay valid for the rest of the program.
    static const FlatModel flat = [] {
        FlatModel result;
        for (const Family& family : familyList()) {
            result.tables += family.tables;
            result.indexes += family.indexes;
            result.views += family.views;
        }
        return result;
    }();
    return flat;
}

} // namespace

ProductGate ProductGate::where(bool (*admits)(QChar productKind)) {
    unsigned bits = 0;
    // Kind '0' maps to bit 0 and '8' to bit 8; a test admitting only '1' and '3' gives 2 | 8 = 10.
    for (char kind = '0'; kind <= '8'; ++kind) {
        if (admits(QChar(kind)))
            bits |= 1u << (kind - '0');
    }
    return ProductGate(bits);
}

bool ProductGate::admits(QChar productKind) const {
    const int digit = productKind.unicode() - '0';
    // Characters outside '0' to '8', such as 'A', are refused before any shift.
    return digit >= 0 && digit <= 8 && (bits_ & (1u << digit));
}

QString sqlServerTypeText(SqlType type) {
    switch (type.base) {
    case SqlType::Varchar:
        return QString("varchar(%1)").arg(type.width);
    case SqlType::Char:
        return QString("char(%1)").arg(type.width);
    case SqlType::Int:
        return "int";
    case SqlType::Float:
        return "float";
    case SqlType::DateTime:
        return "datetime";
    case SqlType::TinyInt:
        return "tinyint";
    }
    return {};
}

QString firebirdTypeText(SqlType type) {
    switch (type.base) {
    case SqlType::Float:
        return "double precision";
    case SqlType::DateTime:
        return "timestamp";
    case SqlType::TinyInt:
        return "smallint";
    // Other types keep the SQL Server text, so varchar(20) reads the same on both.
    default:
        return sqlServerTypeText(type);
    }
}

bool Column::notNull(DbKind kind) const {
    return nulls == Nulls::Refused || (nulls == Nulls::RefusedOnFirebird && kind == DbKind::Firebird);
}

const Column* Table::column(const QString& columnName) const {
    for (const Column& each : columns) {
        if (each.name == columnName)
            return &each;
    }
    return nullptr;
}

QString Table::primaryKeyName(DbKind kind) const {
    if (!keyName.isEmpty())
        return keyName;
    // For gRecipe: PK_gRecipe on SQL Server, PK_gRecipe_1 on Firebird.
    return "PK_" + name + (kind == DbKind::Firebird ? "_1" : "");
}

const QList<Table>& tables() {
    return model().tables;
}

const Table& table(const QString& name) {
    for (const Table& each : tables()) {
        if (each.name == name)
            return each;
    }
    // qFatal ends the program, so control never leaves without a table.
    qFatal("schema: no table %s in the model", qPrintable(name));
}

const QList<Index>& indexes() {
    return model().indexes;
}

const QList<View>& views() {
    return model().views;
}

QList<SeedRow> idNames(std::initializer_list<std::pair<const char*, const char*>> rows, ProductGate gate) {
    QList<SeedRow> seeds;
    for (const auto& [id, name] : rows)
        seeds.append({{QString::fromUtf8(id), QString::fromUtf8(name)}, gate});
    return seeds;
}

} // namespace schema
