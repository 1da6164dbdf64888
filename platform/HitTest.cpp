#include "platform/HitTest.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/Controls.h"
#include "platform/Form.h"

#if KORDAX_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace kordax::gui {

namespace {

#if KORDAX_HAVE_XCB
template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The child of the root window that holds `window`: the window manager's
// frame around it, or the window itself where nothing frames it.
xcb_window_t FrameOf(xcb_connection_t* c, xcb_window_t window) {
    for (;;) {
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
        if (!tree) return XCB_WINDOW_NONE;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return window;
        window = tree->parent;
    }
}

// Over a frame or a title bar only the window system knows whose window lies
// there: the topmost framed window at the point, if it is one of ours.
Form* FramedAt(QPoint global, std::span<Form* const> forms) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return nullptr;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return nullptr;
    const QScreen* at = QGuiApplication::screenAt(global);
    const qreal ratio = at ? at->devicePixelRatio() : 1.0;
    const QPoint device = (QPointF(global) * ratio).toPoint();
    XcbReply<xcb_translate_coordinates_reply_t> under(
        xcb_translate_coordinates_reply(c,
                                        xcb_translate_coordinates(c, screen->root, screen->root,
                                                                  static_cast<int16_t>(device.x()),
                                                                  static_cast<int16_t>(device.y())),
                                        nullptr),
        &std::free);
    if (!under || under->child == XCB_WINDOW_NONE) return nullptr;
    for (Form* f : forms)
        if (f->isVisible() && f->internalWinId() &&
            FrameOf(c, static_cast<xcb_window_t>(f->internalWinId())) == under->child)
            return f;
    return nullptr;
}
#else
Form* FramedAt(QPoint, std::span<Form* const>) {
    return nullptr;
}
#endif

// The child window of `parent` that is shown under `global`, the last created
// first; nullptr if none is. A child window is clipped to its parent.
QWidget* ChildWindowAt(QWidget* parent, QPoint global) {
    const QPoint p = parent->mapFromGlobal(global);
    if (!parent->rect().contains(p)) return nullptr;
    const QObjectList& children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w && !w->isWindow() && !IsGraphicControl(w) && !w->isHidden() &&
            w->geometry().contains(p))
            return w;
    }
    return nullptr;
}

}  // namespace

bool IsGraphicControl(const QWidget* control) {
    return qobject_cast<const Image*>(control) ||
           (qobject_cast<const QLabel*>(control) && !qobject_cast<const Panel*>(control));
}

Form* TopLevelAt(QPoint global, std::span<Form* const> forms) {
    // Over a client area or a menu bar, Qt knows the window.
    if (const QWindow* window = QGuiApplication::topLevelAt(global)) {
        for (Form* f : forms)
            if (f->windowHandle() == window) return f;
    }
    return FramedAt(global, forms);
}

QWidget* ControlAt(Form* form, QPoint global) {
    // The client area: below the menu bar, which belongs to the window itself.
    QWidget* client = form->centralWidget() ? form->centralWidget() : form;
    QWidget* window = form;
    QWidget* inner = client;
    while (QWidget* child = ChildWindowAt(inner, global)) window = inner = child;

    const QPoint p = inner->mapFromGlobal(global);  // negative above the client area
    const QObjectList& children = inner->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (w && IsGraphicControl(w) && !w->isHidden() && w->geometry().contains(p)) return w;
    }
    return window;
}

}  // namespace kordax::gui
