#pragma once

#include "core/dialogs/ChildForm.h"

#include <functional>

class QLabel;
class QPushButton;
class TNaviLinkLabel;

// The set-up guide of a new installation for the super administrator: seven
// steps as links, to be taken in order, the optional ones skipped at will.
class TSysIni_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TSysIni_F(QWidget* parent = nullptr);

    // Runs a menu command by item name; tests put a recorder here.
    std::function<bool(const QString& item)> RunCommand;

    // Steps five and six name the goods word.
    void ApplyGoodsWordCaptions();
    void btnExitClick();
    void lClearDBClick();
    void lParaClick();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    TNaviLinkLabel* lClearDB;
    TNaviLinkLabel* lComInfor;
    TNaviLinkLabel* lPara;
    TNaviLinkLabel* lPower;
    TNaviLinkLabel* lMateInfor;
    TNaviLinkLabel* lQiChu;
    TNaviLinkLabel* lBakDB;
    QPushButton* btnExit;

  private:
    bool run(const char* item);
};
