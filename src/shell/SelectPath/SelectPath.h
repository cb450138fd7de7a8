#pragma once

#include <QChar>

// The folder chooser of the parameter form: the desktop's folder dialog,
// opening on the user folder whatever the mode. There are no drives to pick.
class TSelectPath_F {
  public:
    // 'U' the user folder, 'B' the automatic-backup folder.
    QChar PathKind = 'U';

    // The chosen folder goes into the folder of TrSetup the mode names; true
    // when one was chosen.
    bool showModal();
};
