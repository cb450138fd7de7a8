/*
 * Keeps exceptions from leaving an event handler. Abort is dropped silently; any other exception
 * is shown as an error box titled "出错", with "未知错误" for non-standard ones.
 */
#include "platform/ui/HandlerGuard.h"

#include "platform/ui/Abort.h"
#include "platform/ui/MessagePort.h"

#include <exception>

namespace ui {

void guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        messages().messageBox(BoxKind::Error, QStringLiteral("出错"), QString::fromUtf8(e.what()));
    } catch (...) {
        messages().messageBox(BoxKind::Error, QStringLiteral("出错"), QStringLiteral("未知错误"));
    }
}

} // namespace ui
