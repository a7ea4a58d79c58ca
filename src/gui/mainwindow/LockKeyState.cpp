/*
 * Asks the X server for three lock indicators by name and returns them as one LockKeys value. A
 * build without X11 support gets a query that answers nothing instead.
 */
#include "gui/mainwindow/LockKeyState.h"

#include <QGuiApplication>

#if defined(QM530_HAVE_X11) && QT_CONFIG(xcb)
// Xlib's macros (None, Bool, KeyPress, ...) clash with Qt names: include it last.
#include <X11/XKBlib.h>
#define QM530_READ_X11_INDICATORS 1
#endif

namespace qm530 {

#ifdef QM530_READ_X11_INDICATORS

namespace {

std::optional<bool> namedIndicator(Display* display, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    // With True the lookup creates no atom: a name the server does not know gives 0, which counts
    // as unknown.
    if (atom == 0)
        return std::nullopt;
    int state = 0;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr))
        return std::nullopt;
    return state != 0;
}

} // namespace

std::optional<LockKeys> queryLockKeys() {
    // Null without an application object, or when Qt runs on another platform plugin such as
    // Wayland.
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr)
        return std::nullopt;
    const std::optional<bool> caps = namedIndicator(display, "Caps Lock");
    const std::optional<bool> num = namedIndicator(display, "Num Lock");
    const std::optional<bool> scroll = namedIndicator(display, "Scroll Lock");
    // One unreadable indicator makes the whole reading unknown, so the status bar blanks all three
    // panes.
    if (!caps || !num || !scroll)
        return std::nullopt;
    return LockKeys{.capsLock = *caps, .numLock = *num, .scrollLock = *scroll};
}

#else

std::optional<LockKeys> queryLockKeys() {
    return std::nullopt;
}

#endif

} // namespace qm530
