#pragma once

#include "core/dialogs/ChildForm.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;
class QTreeWidget;

struct CodeTreeRoot {
    QString caption;
    QStringList items;
};
// The roots of the code tree and their items for the product kind and the
// parameters, in order.
QList<CodeTreeRoot> CodeTreeItems();
// Opens what the item stands for; false when a right was refused.
bool OpenCodeTreeItem(const QString& item);

// "代码维护": the code tables as a tree; a click on an item opens its editor.
// The buttons import, export and clear the codes.
class TCodeParent_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TCodeParent_F(QWidget* parent = nullptr);

    void BuildCodeTree();
    void TreeView1Click();
    void btnCodeInClick();
    void btnCodeOutClick();
    void btnClearCodeClick();
    void btnCancelClick();

    QTreeWidget* TreeView1;
    QPushButton* btnCodeIn;
    QPushButton* btnCodeOut;
    QPushButton* btnClearCode;
    QPushButton* btnCancel;
};
