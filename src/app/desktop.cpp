#include "app/desktop.h"

#include <fontconfig/fontconfig.h>

#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QStyle>

namespace app {

std::jthread ReadFontConfiguration() {
    // fontconfig loads its configuration once per process, safely from any thread; Qt's font
    // database then finds it loaded.
    return std::jthread([] { FcInit(); });
}

namespace {

// What the window manager adds around the window: known once the window is shown, otherwise a usual
// border and title bar.
QSize frameAllowance(const QWidget& window) {
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    return frame.width() > 0 || frame.height() > 0 ? frame : QSize(8, 32);
}

}  // namespace

bool FitToScreen(QMainWindow& window, const QRect& available) {
    const QSize wanted = window.sizeHint();
    const QSize room = available.size() - frameAllowance(window);
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) return false;
    QWidget* client = window.takeCentralWidget();
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("clientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(client);  // Tab into a control out of view scrolls it in
    window.setCentralWidget(scroll);
    client->show();
    // The layout still holds the old minimum size, the client's; let it drop before resizing.
    window.layout()->activate();
    // Room for the scroll bar that is needed, so that the other one is not needed as well.
    const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    QSize size = wanted;
    if (wanted.height() > room.height()) size.rwidth() += bar;
    if (wanted.width() > room.width()) size.rheight() += bar;
    window.resize(size.boundedTo(room));
    return true;
}

}  // namespace app
