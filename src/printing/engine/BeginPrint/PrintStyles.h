#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

// The print styles each document kind of the print dialog offers, the tail
// note each style keeps, and the rules that decide which style the dialog
// opens with and which option controls a style shows. The captions are the
// words the print dispatch compares with, so they stand here exactly once.
namespace printing {

// The kind's style captions in list order; empty for a word the dialog has
// no styles for. The maker word completes "样式二(含…)" of the outbound and
// inbound lists; only product kind '1' lists the clinic fee receipt.
QStringList StyleCaptions(const QString& kind, const QString& makerWord, QChar productKind);

// "样式二(含" + maker word + ")".
QString MakerStyleCaption(const QString& makerWord);

// The key of the one-value file that remembers the kind's chosen caption
// ("StyleOut"); empty for an unknown word.
QString StyleFileKey(const QString& kind);

// The style the dialog opens with. `restored` is the position of the
// remembered caption in the list, -1 when it matched none. Settlements with
// the switch Settle_Vis on are chosen by the client type in `extraKey`; a
// price tag never opens on its first style. -1 for an unknown word.
int PreselectedStyle(const QString& kind, int restored, bool settleVis, const QString& extraKey);

// Whether the repair-order style at this position prints the labour fee, so
// that its tick "打印维修费" is offered.
bool StylePrintsWorkFee(int carFixIndex);

// The titles a blank title edit is seeded with, in order (the last one ends
// up in the edit and on top of its history); empty for kinds without seeds.
QStringList TitleSeeds(const QString& kind);
// The same for the outbound subtitle.
QStringList SubTitleSeeds();

// A style's tail note: its file key, its default, and whether a text of only
// blanks counts as empty.
struct StyleTail {
    QString fileKey;
    QString defaultText; // lines joined by "\n"; empty when the style has none
    bool blankWhenTrimmed = false;
};

// The tail note of the kind's style; nothing for a style without one.
std::optional<StyleTail> TailOfStyle(const QString& kind, const QString& style, const QString& makerWord,
                                     const QString& sellerTitle);

// What the tail editor shows for the text of the tail file (as read, each
// line followed by "\n"; empty when there is no file): the text without its
// last line break, or the default when that is empty.
QString TailToShow(const StyleTail& tail, const QString& fileText);

// The [Prn] keys of the logo settings of the outbound style at this position.
struct LogoKeys {
    QString path;   // the picture file
    QString parent; // "0" page header, else page footer
    QString left;
    QString top;
};
LogoKeys LogoKeysOf(int outStyleIndex);

// The system switches the outbound style rules read.
struct StyleSwitches {
    bool viewSeller = false;
    bool viewTraffic = false;
    bool ridClientPrize = false;
};

// What a style shows beyond the controls every style of its kind starts
// with: controls and tabs shown, those of the common set hidden again, and
// the signer line a blank one becomes (empty: left as it is).
struct StyleView {
    QStringList shown;
    QStringList hidden;
    QString signerDefault;
};
StyleView OutStyleView(const QString& style, const QString& makerWord, const StyleSwitches& switches);
StyleView InStyleView(const QString& style);

// Whether the style offers the paper-saving print mode "省纸模式".
bool OutStyleSavesPaper(const QString& style, const QString& makerWord);
bool InStyleSavesPaper(const QString& style);

// The controls on the tab "高级" and on the tab "入库单高级".
const QStringList& HighTabControls();
const QStringList& InHighTabControls();

} // namespace printing
