#include "platform/rpt/Fonts.h"

#include <QDebug>
#include <QFontDatabase>

namespace rpt {

namespace {

const QStringList ming = {"AR PL UMing CN", "WenQuanYi Zen Hei"};
const QStringList kai = {"AR PL UKai CN", "AR PL UMing CN", "WenQuanYi Zen Hei"};
const QStringList hei = {"WenQuanYi Zen Hei", "AR PL UMing CN"};
// No free 隶书 (clerical script) font is packaged; the brush-written kai
// face is the nearest look.
const QStringList li = {"AR PL UKai CN", "WenQuanYi Zen Hei"};
// Latin faces keep a Chinese face last, for Chinese text in a Latin family.
const QStringList arial = {"Liberation Sans", "DejaVu Sans", "WenQuanYi Zen Hei"};
const QStringList arialNarrow = {"Liberation Sans Narrow", "DejaVu Sans Condensed", "Liberation Sans",
                                 "WenQuanYi Zen Hei"};
const QStringList tahoma = {"DejaVu Sans", "Liberation Sans", "WenQuanYi Zen Hei"};
const QStringList times = {"Liberation Serif", "DejaVu Serif", "AR PL UMing CN"};

} // namespace

const std::vector<FontMapping>& fontTable() {
    // A function-local static is initialised once, on the first call, even when several threads
    // call at the same time.
    static const std::vector<FontMapping> table = [] {
        std::vector<FontMapping> rows;
        const auto add = [&rows](std::initializer_list<const char*> names, const QStringList& installed,
                                 bool chinese) {
            for (const char* name : names)
                rows.push_back({QString::fromUtf8(name), installed, chinese});
        };
        add({"宋体", "新宋体", "SimSun", "NSimSun"}, ming, true);
        add({"楷体_GB2312", "楷体", "KaiTi", "KaiTi_GB2312"}, kai, true);
        add({"黑体", "SimHei", "微软雅黑", "Microsoft YaHei"}, hei, true);
        add({"隶书", "LiSu"}, li, true);
        add({"Arial", "Arial Black", "MS Sans Serif", "System"}, arial, false);
        add({"Arial Narrow"}, arialNarrow, false);
        add({"Tahoma", "Verdana"}, tahoma, false);
        add({"Times New Roman"}, times, false);
        return rows;
    }();
    return table;
}

namespace {

// Linear scan; a name listed twice would always resolve to its first row.
const FontMapping* mappingOf(const QString& design) {
    for (const FontMapping& row : fontTable())
        if (row.design.compare(design, Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

bool installed(const QString& family, const QStringList& available) {
    return available.contains(family, Qt::CaseInsensitive);
}

QStringList installedFamilies() {
    return QFontDatabase::families();
}

} // namespace

QString printFamily(const QString& design, const QStringList& available) {
    const FontMapping* row = mappingOf(design);
    // Families outside the table, and families installed under their own name, print as named.
    if (!row || installed(design, available))
        return design;
    for (const QString& family : row->installed)
        if (installed(family, available))
            return family;
    return row->installed.value(0, design);
}

QFont reportFont(const Font& font) {
    // Read once per process, so fonts installed while running are not seen here.
    static const QStringList available = installedFamilies();
    QFont made(printFamily(font.family, available));
    if (const FontMapping* row = mappingOf(font.family))
        made.setFamilies(QStringList{made.family()} + row->installed);
    // A size of zero or less falls back to 9 points.
    made.setPointSizeF(font.points > 0 ? font.points : 9);
    made.setBold(font.bold);
    made.setItalic(font.italic);
    made.setUnderline(font.underline);
    made.setStrikeOut(font.strikeOut);
    made.setHintingPreference(QFont::PreferNoHinting);
    made.setKerning(true);
    return made;
}

void installFontSubstitutions() {
    for (const FontMapping& row : fontTable())
        QFont::insertSubstitutions(row.design, row.installed);
}

MissingFontLog::MissingFontLog(Sink sink) : sink_(std::move(sink)) {}

void MissingFontLog::check(const QStringList& designFamilies, const QStringList& available) {
    for (const QString& design : designFamilies) {
        const FontMapping* row = mappingOf(design);
        // Only Chinese families without the design font installed can print as boxes; the rest are
        // skipped.
        if (!row || !row->chinese || installed(design, available))
            continue;
        bool found = false;
        for (const QString& family : row->installed)
            found = found || installed(family, available);
        if (found)
            continue;
        const std::lock_guard lock(mutex_);
        if (!reported_.insert(row->installed.join(QLatin1Char('|'))).second)
            continue;
        sink_(QStringLiteral("report fonts: no font for \"%1\" is installed (looked for %2); its Chinese "
                             "text prints as boxes. Install the fonts of scripts/install-deps.")
                  .arg(row->design, row->installed.join(QStringLiteral(", "))));
    }
}

MissingFontLog& missingFontLog() {
    static MissingFontLog log([](const QString& line) { qWarning().noquote() << line; });
    return log;
}

QStringList fontFamilies(const Report& report) {
    QStringList families;
    const auto add = [&families](const Font& font) {
        // Compared with case, so names differing only in case are both listed; the table lookups
        // ignore case anyway.
        if (!families.contains(font.family))
            families.append(font.family);
    };
    add(report.font);
    for (const Band& band : report.bands) {
        add(band.font);
        for (const Item& item : band.items)
            if (!common(item).parentFont)
                add(common(item).font);
    }
    return families;
}

void checkReportFonts(const Report& report) {
    // Unlike reportFont, this queries the installed families afresh on every call.
    missingFontLog().check(fontFamilies(report), QFontDatabase::families());
}

} // namespace rpt
