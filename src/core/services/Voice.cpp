/*
 * Starts the voice player with the text's space-separated words as arguments, detached.
 */
#include "core/services/Voice.h"

#include "core/records/TrSetup.h"
#include "platform/sys/Shell.h"
#include "platform/sys/Workstation.h"

namespace TDBVar {

bool PlayVoiceText(const QString& text) {
    const QString player = sys::resourcePath(TrSetup.ProgramFolder, "snd/dowav");
    // With no player found, only a text containing "总计" reports false.
    if (player.isEmpty())
        return !text.contains(QStringLiteral("总计"));
    sys::shell().startDetached(player, text.split(' ', Qt::SkipEmptyParts));
    return true;
}

} // namespace TDBVar
