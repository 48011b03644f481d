#include "platform/user/automation.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPixmap>

#include "platform/user/menu.h"
#include "platform/user/menu_object.h"
#include "platform/user/window_object.h"

namespace platform::user::automation {

namespace {
Responder responder;
std::vector<BoxShown> shown;
}  // namespace

void SetResponder(Responder answer) { responder = std::move(answer); }
const std::vector<BoxShown>& BoxesShown() { return shown; }
void ClearBoxesShown() { shown.clear(); }

std::optional<int> Respond(const BoxShown& box)
{
    shown.push_back(box);
    if (!responder)
        return std::nullopt;
    return responder(box);
}

void ClickClose(HWND window)
{
    if (Window* w = FindWindowObject(window); w != nullptr && !w->outer.isNull())
        w->outer->close();
}

bool ChooseMenuItem(HWND window, int popup_position, UINT command)
{
    Menu* popup = FindMenu(GetSubMenu(GetMenu(window), popup_position));
    if (popup == nullptr || popup->qt_menu.isNull() || !popup->qt_menu->menuAction()->isEnabled())
        return false;
    QMenu& menu = *popup->qt_menu;
    emit menu.aboutToShow();
    const QList<QAction*> actions = menu.actions();
    for (size_t i = 0; i < popup->items.size() && i < size_t(actions.size()); ++i) {
        if (popup->items[i].id != command || (popup->items[i].flags & MF_POPUP))
            continue;
        QAction* action = actions[qsizetype(i)];
        if (!action->isEnabled())
            break;
        action->trigger();
        emit menu.aboutToHide();
        return true;
    }
    emit menu.aboutToHide();
    return false;
}

void ProcessPendingEvents() { QCoreApplication::processEvents(); }

bool SaveScreenshot(HWND window, const std::string& png_path)
{
    const Window* w = FindWindowObject(window);
    if (w == nullptr || w->outer.isNull())
        return false;
    return w->outer->grab().save(QString::fromStdString(png_path), "PNG");
}

std::uint32_t ShownPixel(HWND window, int x, int y)
{
    const Window* w = FindWindowObject(window);
    if (w == nullptr || w->client.isNull() || !w->client->rect().contains(x, y))
        return 0xFFFFFFFF;
    return w->client->grab(QRect(x, y, 1, 1)).toImage().pixel(0, 0) & 0xFFFFFF;
}

}  // namespace platform::user::automation
