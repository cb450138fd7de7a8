/*
 * Stores the chosen folder as the user folder for 'U' and as the backup folder for any other kind;
 * cancelling changes nothing.
 */
#include "shell/SelectPath/SelectPath.h"

#include "core/records/TrSetup.h"
#include "platform/ui/FileDialogPort.h"

bool TSelectPath_F::showModal() {
    const QString folder = ui::fileDialogs().existingFolder(TrSetup.UserFolder);
    if (folder.isEmpty())
        return false;
    (PathKind == 'U' ? TrSetup.UserFolder : TrSetup.AutoBakFolder) = folder;
    return true;
}
