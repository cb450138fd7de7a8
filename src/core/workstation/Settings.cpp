/*
 * Reads and writes the two settings files of the workstation folder into TrSetup, state() and
 * PreferredImeName. APara.ini is loaded into a function-static HeldAPara keyed by its path, and
 * the accessors, ReadSettingsFiles and WriteAParaSettings all work on that one held copy. The
 * product file is loaded afresh on each use. Every path is built from TrSetup.ProgramFolder, so a
 * change of folder makes APara.ini be read anew.
 */
#include "core/workstation/Settings.h"

#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "core/workstation/ErrorLog.h"
#include "core/workstation/PasswordFile.h"
#include "platform/sys/IniFile.h"
#include "platform/text/Trim.h"
#include "platform/ui/Application.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace TDBVar {

namespace {

const QString hold = QStringLiteral("Hold");

bool loadExisting(sys::IniFile& ini) {
    // Both checks are needed: a file that exists but cannot be loaded counts as missing too.
    return ini.exists() && ini.load();
}

void reportMissingIni(const QString& path) {
    TMVars::ShowInfo("初始化文件" + path + "不存在");
}

// APara.ini as read on its first use in a run. A start asks it for dozens of
// values, and reading the file for each made a large file slow to start.
struct HeldAPara {
    QString path;
    std::optional<sys::IniFile> file; // empty when missing or unreadable
    bool missingReported = false;
};

HeldAPara& heldAPara() {
    static HeldAPara held;
    return held;
}

sys::IniFile* aparaFile(const QString& path) {
    HeldAPara& held = heldAPara();
    // A new path discards the held file and its report flag and reads once. The same path is never
    // reread, even when its file was missing, until ForgetAParaFile.
    if (held.path != path) {
        held = HeldAPara{path, std::nullopt, false};
        sys::IniFile ini(path);
        if (loadExisting(ini))
            held.file = std::move(ini);
    }
    return held.file ? &*held.file : nullptr;
}

sys::IniFile* aparaFile() {
    return aparaFile(AParaPath());
}

// Start-up and shut-down both find a missing file; the user hears it once.
void reportMissingAPara() {
    // The flag lives in the held value, so after a change of path the new file's absence is
    // reported again.
    if (heldAPara().missingReported)
        return;
    heldAPara().missingReported = true;
    reportMissingIni(AParaPath());
}

// The default backup folder: "1-zuq" in the user's home folder.
QString defaultBackupFolder() {
    return QDir::homePath() + "/1-zuq";
}

void readWorkstationFile(const sys::IniFile& ini) {
    PreferredImeName = ini.value("Para", "ImeName", "");
    QString unit = ini.value(hold, "Hd1", "");
    // A blank unit, even one of only spaces, becomes unit 1.
    if (text::trim(unit).isEmpty())
        unit = "1";
    state().CurComUnit_ID = unit;
    TrSetup.UserFolder = ini.value(hold, "Hd4", "");
    TrSetup.DBKind = ini.value(hold, "Hd5", "");
    TrSetup.BackPicture = ini.value(hold, "Hd6", "");
    TrSetup.HomePageLink = ini.value(hold, "BackBmpLink", "");
    TrSetup.AutoBakFolder = ini.value(hold, "Hd7", "");
    // Only "N" in either case turns embedding off; any other value or a missing key leaves 'Y'.
    TrSetup.FbEmbedded = ini.value(hold, "FbEmbedded", "Y").toUpper() == "N" ? 'N' : 'Y';

    if (TrSetup.BackPicture == "*" && IsFirebird())
        TrSetup.BackPicture = TrSetup.ProgramFolder + "back.jpg";
    if (TrSetup.UserFolder.isEmpty())
        TrSetup.UserFolder = defaultBackupFolder();
    // The user folder gets its default first, so the backup folder falls back to the folder
    // already resolved.
    if (TrSetup.AutoBakFolder.isEmpty())
        TrSetup.AutoBakFolder = TrSetup.UserFolder;
    // QDir::mkdir makes one level only, and its failure is ignored here.
    if (!QFileInfo(TrSetup.UserFolder).isDir())
        QDir().mkdir(TrSetup.UserFolder);
}

void reportMissingProductIni(const QString& path) {
    const QString text = "配置文件" + path + "不存在，请检查程序运行位置是否正确？\r\n" + "正确位置应该在 " +
                         TrSetup.ProgramFolder + "下\r\n" + "如不正确，请将" + TrSetup.ProductCode +
                         "复制到正确位置下";
    // Logged as well as shown, because the program is asked to end right after.
    TMVars::LogFailure(text);
    TMVars::ShowInfo(text);
}

} // namespace

QString AParaPath() {
    return TrSetup.ProgramFolder + "APara.ini";
}

QString ProductIniPath() {
    return TrSetup.ProgramFolder + TrSetup.ProductCode + ".ini";
}

void ReadAParaHoldValue(const QString& key, const QString& defaultValue, QString& value) {
    ReadAParaValue(hold, key, defaultValue, value);
}

void ReadAParaValue(const QString& section, const QString& key, const QString& defaultValue, QString& value) {
    if (const sys::IniFile* ini = aparaFile())
        value = ini->value(section, key, defaultValue);
}

bool WriteAParaHoldValue(const QString& key, const QString& value) {
    return WriteAParaValue(hold, key, value);
}

bool WriteAParaValue(const QString& section, const QString& key, const QString& value) {
    sys::IniFile* ini = aparaFile();
    if (!ini)
        return false;
    // The held copy changes before the save, so later reads in this run see the value even when
    // saving fails.
    ini->setValue(section, key, value);
    return ini->save();
}

const sys::IniFile* AParaFile(const QString& programFolder) {
    return aparaFile(programFolder + "APara.ini");
}

void ForgetAParaFile() {
    // This also clears missingReported, so a missing file is reported again.
    heldAPara() = HeldAPara{};
}

void ReadSettingsFiles() {
    if (const sys::IniFile* apara = aparaFile())
        readWorkstationFile(*apara);
    else
        reportMissingAPara();

    const QString defaultServer = IsFirebird() ? QStringLiteral("127.0.0.1") : QStringLiteral("(local)");

    sys::IniFile product(ProductIniPath());
    if (!loadExisting(product)) {
        reportMissingProductIni(ProductIniPath());
        // After the termination request it returns, leaving the server, database and credentials
        // as they were.
        ui::requestTermination();
        return;
    }
    TrSetup.Server = product.value("Connect", "DS", "");
    if (!IsFirebird() && TrSetup.Server == "127.0.0.1")
        TrSetup.Server = "(local)";
    if (IsFirebird() && TrSetup.Server == "(local)")
        TrSetup.Server = "127.0.0.1";
    // Written back before the blank check, so a blank name stays blank in the file and only this
    // run uses the default.
    WriteServerToConnectIni();
    if (text::trim(TrSetup.Server).isEmpty()) {
        TMVars::ShowWarning("配置文件的服务器名称为空，默认以本机运行！");
        TrSetup.Server = defaultServer;
    }
    TrSetup.Database = product.value("Connect", "DN", "");

    if (IsFirebird()) {
        TrSetup.DBPassword.clear();
        TrSetup.DBUser.clear();
    } else {
        // Only connections other than Firebird use the stored password, with the user "sa".
        TrSetup.DBPassword = TMVars::ReadPasswordFile(TrSetup.ProgramFolder + "kes.dll");
        TrSetup.DBUser = "sa";
    }
}

bool WriteServerToConnectIni() {
    sys::IniFile product(ProductIniPath());
    if (!loadExisting(product)) {
        reportMissingIni(ProductIniPath());
        return false;
    }
    product.setValue("Connect", "DS", TrSetup.Server);
    return product.save();
}

void WriteAParaSettings() {
    // Hd5 and FbEmbedded are only read at start; this writes back the other values read there.
    sys::IniFile* ini = aparaFile();
    if (!ini) {
        reportMissingAPara();
        return;
    }
    ini->setValue("Para", "ImeName", PreferredImeName);
    ini->setValue(hold, "Hd1", state().CurComUnit_ID);
    ini->setValue(hold, "Hd4", TrSetup.UserFolder);
    ini->setValue(hold, "Hd6", TrSetup.BackPicture);
    ini->setValue(hold, "BackBmpLink", TrSetup.HomePageLink);
    ini->setValue(hold, "Hd7", TrSetup.AutoBakFolder);
    if (!ini->save())
        TMVars::ReportFailure("写入文件" + AParaPath() + "失败");
}

} // namespace TDBVar
