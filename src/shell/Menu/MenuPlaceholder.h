#pragma once

#include "core/dialogs/ChildForm.h"

// The child window standing in for a form of a subsystem not built yet: it
// takes the command's caption and keeps every duty of a child window, so the
// menu works the same before and after the subsystem arrives.
class MenuPlaceholder_F final : public ChildForm {
    Q_OBJECT
  public:
    explicit MenuPlaceholder_F(const QString& instanceName);
};
