// fb-procedures <product code> <folder>
// Writes the Firebird procedures of a database of the product as isql-fb
// scripts, one file each in creation order ("003_U_NOSTEM.sql"): the
// refusal exception, those of the installed base, then those of the upgrade
// chain. Run them in order with "isql-fb -i <file> <database>".

#include "schema/Register.h"
#include "schema/render/InstalledProcedures.h"
#include "schema/render/ProcedureText.h"
#include "schema/upgrade/ChainRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

QList<std::pair<QString, QString>> scripts(const QString& productCode) {
    QList<std::pair<QString, QString>> result{
        {schema::refusalException, schema::createRefusalException() + ";\n"}};
    for (const QString& name : schema::installedFirebirdProcedures())
        result.append({name, schema::firebirdScript(schema::procedureText(schema::DbKind::Firebird, name))});
    for (schema::ProcedureStep step :
         {schema::ProcedureStep::FbProcedures, schema::ProcedureStep::FbAuditor,
          schema::ProcedureStep::FbOutMemoSupport, schema::ProcedureStep::FbOutMemo}) {
        for (const schema::ChainProcedure& procedure : schema::registeredProcedures()) {
            if (procedure.step == step && schema::inGroup(procedure.products, productCode))
                result.append({procedure.name, procedure.script});
        }
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: fb-procedures <product code> <folder>\n";
        return 2;
    }
    registerSchemaProcedures();
    QDir dir(args[2]);
    if (!dir.mkpath(".")) {
        err << "cannot create " << args[2] << "\n";
        return 1;
    }
    int number = 0;
    for (const auto& [name, script] : scripts(args[1].toLower())) {
        const QString path = dir.filePath(QString("%1_%2.sql").arg(++number, 3, 10, QChar('0')).arg(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script.toUtf8()) < 0) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
