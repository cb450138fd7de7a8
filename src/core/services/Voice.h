#pragma once

#include <QString>

namespace TDBVar {

// Speaks the text through the voice player "snd/dowav" (looked up like the
// other resources). Without the player: false for a total ("总计…"), which
// the till reads as missing voice files, true otherwise.
bool PlayVoiceText(const QString& text);

} // namespace TDBVar
