#pragma once

#include "platform/ui/Form.h"

#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStatusBar;

namespace db {
class BackgroundCount;
class Dataset;
} // namespace db
namespace grid {
class DataGrid;
}

struct PopupRequest;

// The lookup popup: a grid over a picker's statement with a search box that
// narrows it while the user types, OK and Cancel. The list popup serves the
// history lists (with their browse variants); the code popup adds the
// maintenance panel and the extra search boxes. Large lists are read in pages
// of 500 rows, each page a statement of its own that continues after the key
// of the last row read, so nothing stays open on the database while the
// popup waits and rows others write meanwhile are neither repeated nor
// skipped.
class TPopCode_F : public ui::Form {
    Q_OBJECT
  public:
    TPopCode_F(bool codePopup, const PopupRequest& request, QWidget* parent = nullptr);
    ~TPopCode_F() override;

    QWidget* pEdit;
    QPushButton* btnDel;
    QPushButton* btnModify;
    QPushButton* btnAdd;
    QCheckBox* cbSelfDef_No;
    QLineEdit* eSelfDef_No;
    QLineEdit* eGen_Abbr;
    QLabel* lGen_Abbr;
    QLabel* lEditCaption; // the maintenance panel's caption
    QWidget* pnlTop;
    QLabel* Label_Code;
    QLineEdit* Edit_Code;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnViewRemain;
    QLabel* lViewSum;
    QWidget* pOtherFind;
    QLabel* lMaterial_Pattern;
    QLineEdit* eMaterial_Pattern;
    QLabel* lFactory_Code;
    QLineEdit* eFactory_Code;
    QWidget* pViewAll;
    QCheckBox* cbViewAll;
    QCheckBox* cbYear;
    QSpinBox* eYear;
    grid::DataGrid* DBGrid_Code;
    QMenu* pDxGrid;
    QAction* NPatternNum;
    QAction* NPatternSameHave;
    QAction* NRemain_Num;
    QAction* NViewSour;
    QAction* NStoreSum;
    QAction* NViewSum;
    QAction* Excel1;
    QAction* NTitleOrder;
    QWidget* pSum;
    QLineEdit* eSum;
    QWidget* pGroupSum;
    QPlainTextEdit* eGroupSum;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel0; // the status bar's first panel: the record count

    std::unique_ptr<db::Dataset> Query;
    // Set by OK on a list with rows; every other way out is a cancel.
    bool OkFlag = false;

    // The statement as the caller gave it (with " where 1=1 " when it had no
    // where), and the one searches start from (changed by show all and the
    // year filter).
    QString BaseSql;
    QString CurrentSql;

    // The code-table editors' dispatch of New ('A'), Modify ('E') and Delete
    // ('D'), bound by the popup maintenance. After it the list is re-opened
    // and put back on the row it started from, unless the dispatch chose
    // another row (RelocateTo) or no re-open (KeepList).
    static std::function<void(TPopCode_F& form, QChar mode)> Maintain;

    // For the dispatch: the popup's table mode as its caller set it, the
    // current row's text of a field (trimmed) and the next row's (empty on
    // the last row).
    const QString& tableMode() const { return crTable_; }
    QString currentText(const QString& field) const { return rowText(field); }
    QString nextRowText(const QString& field);
    // The row the re-open moves to: the first whose field begins with key;
    // an empty key stays on the first row.
    void RelocateTo(const QString& field, const QString& key);
    void KeepList() { reopenWanted_ = false; }

    bool codePopup() const { return codePopup_; }
    bool goodsPopup() const;
    bool browseMode() const { return browse_; }
    // The record count the status bar shows: every row of the statement,
    // counted once when the first page did not reach the end (at once here,
    // else when that page is on screen).
    int totalCount();

    // Runs a search still waiting for the event loop (the typing of several
    // keys gives one search for the final text).
    void flushSearch();

    void btnOKClick();
    void btnCancelClick();
    void Edit_codeChange();
    void eSelfDef_NoEnter(QLineEdit* box);
    void cbViewAllClick();
    void cbYearClick();
    void eYearChange();
    void DBGrid_CodeTitleClick(int column);
    void btnAddClick();
    void btnModifyClick();
    void btnDelClick();
    void pDxGridPopup();
    void NPatternNumClick();
    void NPatternSameHaveClick();
    void NRemain_NumClick();
    void NViewSourClick();
    void NStoreSumClick();
    void NViewSumClick();
    void Excel1Click();
    void NTitleOrderClick();
    void btnViewRemainClick();

    void UpdateRecordCount();
    void SetFloatColumnFormats();
    void HideStockColumn();
    void ShowColumnTotals();
    void MaintainCode(QChar mode);

    // Opening steps up to the modal run; false when the statement failed.
    bool Prepare();
    // Hands the chosen row back after the modal run.
    void HandBack();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    bool reopen(const QString& sql);
    // Re-opens a long list ordered by the relocation field at the row's
    // former place, reading only the page from its key; false when the list
    // is not one of those.
    bool reopenAtKey(const QString& sql);
    void startCount();
    void countArrived(const QString& statement, bool failed, int rows);
    void applyCount(std::optional<int> rows);
    void gridRowsAsked(bool all);
    bool readAll();
    bool locatePrefix(const QString& field, const QString& text);
    bool locateExact(const QString& field, const QString& value);
    bool relocateByKey(const QString& field, const QString& key);
    bool placeKeyPage(int row, int column, const QString& key, const QString& countBefore);
    QString countBeforeSql(const QString& sql, const QString& field, const QString& key) const;
    void checkKeyPagePlace();
    int currentRecord() const;
    QString rowText(const QString& field) const;
    void runSearch();
    void scheduleSearch(QLineEdit* box);
    void extraSearch(QLineEdit* box);
    void afterVariant();
    bool hasRows() const;
    void typedOnGrid(const QString& text);
    bool editKeyDown(QLineEdit* box, QKeyEvent* key);
    bool formKeyDown(QKeyEvent* key);
    bool gridShortcut(QKeyEvent* key);

    const bool codePopup_;
    const QStringList fields_;
    const QStringList captions_;
    const int fieldCount_;
    const QString requestSql_;
    const QString searchField_;
    const QString searchCaption_;
    const QString initText_;
    const QString crTable_;
    bool browse_ = false;
    bool reopenWanted_ = true;
    bool relocateChosen_ = false;
    int relocateHint_ = 0; // where the row stood before the list was re-opened
    // A page from a key placed at a row: the one placed last, and one whose
    // place waits for a count to confirm or correct it.
    struct KeyPagePlace {
        QString countBefore;
        int row = 0;
        int column = 0;
        QString key;
    };
    std::optional<KeyPagePlace> placedPage_;
    std::optional<KeyPagePlace> keyPagePlace_;
    QString relocateField_;
    QString relocateKey_;
    int total_ = 0;
    bool countPending_ = false; // total_ counts only the rows read so far
    bool countStarted_ = false;
    db::BackgroundCount* counter_; // a child of the form
    int stockColumn_ = -1;
    bool stockShown_ = false;
    bool sortDescending_ = false; // the direction of the last title sort
    QTimer searchTimer_;
    QLineEdit* searchBox_ = nullptr; // the box whose search waits
    QList<QLineEdit*> extraBoxes_;
};

// Shows the code popup (codePopup) or the list popup over the request's
// statement, modally, and hands the chosen row back in TCodeResult.
bool RunPopCode(bool codePopup, const PopupRequest& request);
