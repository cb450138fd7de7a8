#pragma once

#include "inventory/Shared/LineQuery.h"

class QAction;

// The stock snapshots other units send through the data exchange: the
// current unit's goods whose quantity is not 0, services left out. The
// window only reads them; the goods record is its one command, and no
// switch hides a field or column.
class TQryRemainNum_F : public inventory::LineQueryWindow {
    Q_OBJECT
  public:
    explicit TQryRemainNum_F(const QString& instanceName = QStringLiteral("QryRemainNum_F"));

    QAction* NMaterial;

    void NMaterialClick();
    void EnableRowActions() override;

  protected:
    QString FormFilters() const override;
};

namespace inventory {

// The snapshot's fields and their captions, in grid order.
QList<QueryField> RemainNumFields();

} // namespace inventory
