// The document layouts as files: where they are looked for, and what a
// missing, damaged or foreign file does to a print.

#include "printing/layouts/LayoutFiles.h"

#include "platform/rpt/LayoutFile.h"
#include "platform/ui/MessagePort.h"

#include "support/FileBytes.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>
#include <variant>

#include <gtest/gtest.h>

namespace layoutfilestest {

namespace layouts = printing::layouts;

// The layout the tests load; its title tells which copy was read.
QByteArray layoutBytes(const QString& title) {
    // The copies written below differ only in this title, so the loaded report's title shows which
    // folder won; the name matches the file it is saved as, and the layout has a single 20-high
    // detail band.
    rpt::Report report;
    report.name = "QRaOutMemo";
    report.title = title;
    rpt::Band& detail = report.bands.emplace_back();
    detail.kind = rpt::BandKind::Detail;
    detail.height = 20;
    return rpt::writeLayout(report);
}

// None writes no file at all, so the loader meets a missing path; Damaged and Foreign both end in
// a message box in the table below.
enum class Content { None, Good, Damaged, Foreign };

void put(const QString& path, Content content, const QString& title) {
    // A missing copy stays missing; the table test has already removed any file left by the
    // previous case.
    if (content == Content::None)
        return;
    // The layouts/<form> folders do not exist in a fresh temporary folder, so they are made before
    // writing.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    switch (content) {
    case Content::Good:
        filebytes::writeAll(path, layoutBytes(title));
        break;
    case Content::Damaged:
        // Only the first 60 bytes of a good layout are kept, so the file starts correctly but
        // breaks off part-way.
        filebytes::writeAll(path, layoutBytes(title).left(60));
        break;
    case Content::Foreign:
        // Well-formed JSON whose format field names another layout kind; the table expects it to
        // be reported like a damaged file.
        filebytes::writeAll(path, R"({"format": "some-other-layout", "version": 1, "report": {}})");
        break;
    case Content::None:
        break;
    }
}

class LayoutFiles : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        // The loader is pointed at two folders under the temporary directory: the workstation
        // folder first, the installed one second.
        layouts::setLayoutFolders(workstation(), installed());
    }
    // Clearing both folders returns the loader to its default, which the last test relies on, so
    // no later test reads paths in a deleted directory.
    void TearDown() override { layouts::setLayoutFolders({}, {}); }

    QString workstation() const { return temp.path() + "/ws/"; }
    QString installed() const { return temp.path() + "/share/"; }
    // Both copies sit at layouts/<form>/<layout>.json under their folder, so the same form and
    // layout name resolve in each.
    QString workstationFile() const { return workstation() + "layouts/TQROut_F/QRaOutMemo.json"; }
    QString installedFile() const { return installed() + "layouts/TQROut_F/QRaOutMemo.json"; }

    QTemporaryDir temp;
    // Records each box shown in port.shown and answers it from the queued answers.
    ScriptedMessagesScope messages;
};

TEST_F(LayoutFiles, TheWorkstationCopyComesFirstAndADamagedOneGivesWayToTheInstalledLayout) {
    struct Case {
        const char* name;
        Content own;
        Content shipped;
        QString printed;       // the title of the layout used; empty: none
        QStringList toldFiles; // each box names one file
    };
    const Case cases[] = {
        {"installed only", Content::None, Content::Good, "installed", {}},
        {"the shop's copy first", Content::Good, Content::Good, "workstation", {}},
        {"the shop's copy alone", Content::Good, Content::None, "workstation", {}},
        {"a damaged copy: told once, installed printed",
         Content::Damaged,
         Content::Good,
         "installed",
         {"ws"}},
        {"a foreign copy: told once, installed printed",
         Content::Foreign,
         Content::Good,
         "installed",
         {"ws"}},
        {"a damaged installed layout: told, nothing", Content::None, Content::Damaged, {}, {"share"}},
        {"no layout anywhere: told, nothing", Content::None, Content::None, {}, {"share"}},
        {"both damaged: told of each, nothing", Content::Damaged, Content::Foreign, {}, {"ws", "share"}},
    };
    for (const Case& c : cases) {
        // Both files are removed first, so nothing written by the previous case is read.
        QFile::remove(workstationFile());
        QFile::remove(installedFile());
        put(workstationFile(), c.own, "workstation");
        put(installedFile(), c.shipped, "installed");
        messages.port.shown.clear();
        // Queues one OK per box the case expects; the number of boxes shown is then checked
        // against the same list.
        for (int i = 0; i < c.toldFiles.size(); ++i)
            messages.port.answer(ui::AnswerOk);

        const std::optional<rpt::Report> report = layouts::loadLayoutOrSay("TQROut_F", "QRaOutMemo");

        // An empty expected title means no report: a null optional is compared as an empty
        // QString.
        EXPECT_EQ(report ? report->title : QString(), c.printed) << c.name;
        ASSERT_EQ(messages.port.shown.size(), c.toldFiles.size()) << c.name;
        for (int i = 0; i < c.toldFiles.size(); ++i) {
            // "ws" stands for the workstation file; anything else stands for the installed one.
            const QString file = c.toldFiles[i] == "ws" ? workstationFile() : installedFile();
            EXPECT_EQ(messages.port.shown[i].kind, "Info") << c.name;
            // Only the prefix and the path are checked; the reason after the newline is free text.
            EXPECT_TRUE(messages.port.shown[i].text.startsWith("打印格式文件有误：" + file + "\n"))
                << c.name << ": " << messages.port.shown[i].text.toStdString();
        }
    }
}

TEST_F(LayoutFiles, LoadingAloneTellsNothingAndNamesTheFileTriedWithItsReason) {
    put(workstationFile(), Content::Damaged, "workstation");
    put(installedFile(), Content::Good, "installed");
    // loadLayout stops at the damaged workstation copy and returns it as the error, although a
    // good installed copy exists.
    auto read = layouts::loadLayout("TQROut_F", "QRaOutMemo");
    ASSERT_TRUE(std::holds_alternative<layouts::LayoutLoadError>(read));
    const auto& error = std::get<layouts::LayoutLoadError>(read);
    EXPECT_EQ(error.path, workstationFile());
    EXPECT_FALSE(error.reason.isEmpty());

    auto missing = layouts::loadLayout("TQROut_F", "QuickRepNone");
    ASSERT_TRUE(std::holds_alternative<layouts::LayoutLoadError>(missing));
    // With no copy in either folder, the error names the installed path.
    EXPECT_EQ(std::get<layouts::LayoutLoadError>(missing).path,
              installed() + "layouts/TQROut_F/QuickRepNone.json");
    // Neither call shows a box; reporting is left to loadLayoutOrSay.
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST(LayoutFilesDefault, TheWorkstationFolderHoldsTheShopsCopies) {
    TempWorkstation station;
    // Empty folders select the default, where the workstation folder is the one TempWorkstation
    // provides.
    layouts::setLayoutFolders({}, {});
    ASSERT_TRUE(QDir().mkpath(station.path("layouts/TQROut_F")));
    station.write("layouts/TQROut_F/QRaOutMemo.json", layoutBytes("workstation"));
    auto read = layouts::loadLayout("TQROut_F", "QRaOutMemo");
    ASSERT_TRUE(std::holds_alternative<rpt::Report>(read));
    EXPECT_EQ(std::get<rpt::Report>(read).title, "workstation");
}

} // namespace layoutfilestest
