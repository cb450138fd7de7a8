#pragma once

#include <QLabel>
#include <QPushButton>

#include <initializer_list>

namespace partners {

// One command of a record form's top bar, placed at x in a row of 84 × 27
// buttons.
struct RecordButton {
    QPushButton** made;
    const char* name;
    const char* caption;
    int x;
};

// Makes the bar's buttons on the form; tag 1 puts them among the controls the
// form's entry state switches.
void AddRecordButtons(QWidget* form, std::initializer_list<RecordButton> buttons, int tag);

// The hint "录入请点击新建按钮" at the left of the bar.
QLabel* MakeRecordHint(QWidget* form, int width, int tag);

// The client and supplier records' bar: the hint and the eight commands,
// 修改 and 删除 hidden until a record is chosen.
template <class Form> void BuildPartnerRecordBar(Form* form) {
    form->pOprHint = MakeRecordHint(form, 130, 1);
    AddRecordButtons(form,
                     {{&form->btnBatAdd, "btnBatAdd", "成批新建&B", 140},
                      {&form->btnQry, "btnQry", "查询修改&Q", 226},
                      {&form->btnAdd, "btnAdd", "新建&A", 312},
                      {&form->btnModify, "btnModify", "修改&E", 398},
                      {&form->btnDel, "btnDel", "删除&D", 398},
                      {&form->btnOK, "btnOK", "保存&S", 484},
                      {&form->btnCancel, "btnCancel", "取消&C", 570},
                      {&form->btnExit, "btnExit", "返回&X", 656}},
                     1);
    form->btnModify->hide();
    form->btnDel->hide();
}

} // namespace partners
