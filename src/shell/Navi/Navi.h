#pragma once

#include "platform/ui/Form.h"

#include <QPoint>
#include <QSize>

#include <functional>

class QComboBox;
class QLabel;
class TNaviLinkLabel;

// The navigation page: links to the daily functions for a user who does not
// know the menu yet, the current unit's name and the preferred input method.
// It lives in the main window's child area from the first login until the
// main window closes; the menu's visibility rule hides it while HideNavi is
// "Y".
class TNavi_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TNavi_F(QWidget* parent = nullptr);

    // Runs a menu command by item name; tests put a recorder here.
    std::function<bool(const QString& item)> RunCommand;

    // The links that follow the parameters and the operator.
    void ApplyLabelVisibility();
    // The repair and clinic links with their menu items, then the page's size
    // and place.
    void ApplyRepairPanelLayout();
    void lSysIniClick();
    void eImeNameChange(const QString& name);

    QWidget* pComName;
    QLabel* lComName;
    QWidget* pNavi;
    QWidget* pFix;
    TNaviLinkLabel* lComInfor;
    TNaviLinkLabel* lMateInfor;
    TNaviLinkLabel* lIn;
    TNaviLinkLabel* lOut;
    TNaviLinkLabel* lSupplier;
    TNaviLinkLabel* lClient;
    TNaviLinkLabel* lStockQry;
    TNaviLinkLabel* lWarn;
    TNaviLinkLabel* Label5;
    TNaviLinkLabel* Label6;
    TNaviLinkLabel* lStat;
    TNaviLinkLabel* lChart;
    TNaviLinkLabel* lLeaderQry;
    TNaviLinkLabel* Image1;
    TNaviLinkLabel* lSysPara;
    TNaviLinkLabel* lPosOut;
    TNaviLinkLabel* lSysIni;
    TNaviLinkLabel* Label3;
    QLabel* Image3;
    TNaviLinkLabel* Label4;
    TNaviLinkLabel* Label7;
    TNaviLinkLabel* lFW;
    TNaviLinkLabel* Label11;
    TNaviLinkLabel* lTech;
    TNaviLinkLabel* Label8;
    QLabel* lImeName;
    QComboBox* eImeName;

  private:
    void run(const char* item);
    void Label3Click();

    int designWidth_;
    int designHeight_;
};

namespace shell {

// Where the page goes in an area of that size (the child area, or the
// screen outside the main window): centred across, 50 pixels from the top on
// an 800-pixel-wide screen, otherwise a little above the middle.
QPoint NaviPagePlace(const QSize& screen, const QSize& area, const QSize& page);

// The page while it exists, else null.
TNavi_F* navigationPage();
// Shows the unit's name on the page, when there is one.
void ShowNavigationCompanyName(const QString& text);
// Places the page by the size of the area it lies in (again when the main
// window's child area changes size).
void PlaceNavigationPage();
// Lays the page out again after the parameters, the database or the account
// set changed: its repair panel and place, then its links. Does nothing
// before the page exists.
void RefreshNavigationPage();

} // namespace shell
