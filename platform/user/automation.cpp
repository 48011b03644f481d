/*
 * Plays the user's part on the layer's windows. A call finds the window object by its handle and
 * drives its Qt widgets with made-up events, actions and signals; one whose widget is gone does
 * nothing or gives an empty result. The menu calls share one path: open the popup, find the item,
 * act on it, close. Boxes come the other way: the layer calls Respond, which records the box and
 * asks the responder kept here. Mouse and key events reach the client widget at once, but
 * ClientSurface only posts messages for them, so the program sees them when it next takes messages
 * from its queue.
 */
#include "platform/user/automation.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include <cstdio>

#include "platform/rtl/code_page.h"
#include "platform/user/input.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/scrolled_client.h"
#include "platform/user/menu.h"
#include "platform/user/menu_object.h"
#include "platform/user/message_box.h"
#include "platform/user/rgb_image.h"
#include "platform/user/window_object.h"

namespace platform::user::automation {

namespace {
Responder responder;
std::vector<BoxShown> shown;
}  // namespace

// An empty function takes the responder away, after which Respond leaves boxes to a real user
// again.
void SetResponder(Responder answer) { responder = std::move(answer); }

void AnswerBoxesOnStandardError()
{
    SetResponder([](const BoxShown& box) {
        std::fprintf(stderr, "%s: %s\n", rtl::Utf8FromCodePage(box.caption).c_str(), rtl::Utf8FromCodePage(box.text).c_str());
        // The mask keeps only the bits that choose the buttons, so a Yes/No box with an icon flag
        // still gets IDYES. A box with another set of buttons gets IDOK.
        return (box.style & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    });
}
// This is the live list, not a copy: boxes shown later appear in it, and ClearBoxesShown empties
// it under a caller that kept the reference.
const std::vector<BoxShown>& BoxesShown() { return shown; }
void ClearBoxesShown() { shown.clear(); }

std::optional<int> Respond(const BoxShown& box)
{
    // Recorded before the responder runs, so a responder that looks at BoxesShown finds its own
    // box as the last entry.
    shown.push_back(box);
    if (!responder)
        return std::nullopt;
    return responder(box);
}

void ClickClose(HWND window)
{
    // Qt's close event goes to the widget, which may refuse it, so the window can still be there
    // afterwards.
    if (Window* w = FindWindowObject(window); w != nullptr && !w->outer.isNull())
        w->outer->close();
}

namespace {
// Opens the popup as the user does and gives its action for the command (null when the item is
// not there); the popup stays open.
QAction* OpenAndFind(HWND window, int popup_position, UINT command, QMenu** opened)
{
    PresentStaleMenus();
    Menu* popup = FindMenu(GetSubMenu(GetMenu(window), popup_position));
    // A popup whose own title is grayed counts as missing, since a user could not open it. Nothing
    // is opened then, and the caller's menu pointer stays null.
    if (popup == nullptr || popup->qt_menu.isNull() || !popup->qt_menu->menuAction()->isEnabled())
        return nullptr;
    QMenu& menu = *popup->qt_menu;
    *opened = &menu;
    // The signal comes before the actions are read, so that changes its handlers make to the items
    // are taken into account.
    emit menu.aboutToShow();
    const QList<QAction*> actions = menu.actions();
    // Items and Qt actions run in parallel: item i is shown by action i. The shorter list bounds
    // the search, and an entry that opens a submenu is passed over even when its id equals the
    // command.
    for (size_t i = 0; i < popup->items.size() && i < size_t(actions.size()); ++i)
        if (popup->items[i].id == command && !(popup->items[i].flags & MF_POPUP))
            return actions[qsizetype(i)];
    return nullptr;
}

// Closes the popup; the window hears of it once Qt's events have run.
void Close(QMenu* menu)
{
    if (menu == nullptr)
        return;
    emit menu->aboutToHide();
    QCoreApplication::processEvents();
}
}  // namespace

bool ChooseMenuItem(HWND window, int popup_position, UINT command)
{
    QMenu* menu = nullptr;
    QAction* action = OpenAndFind(window, popup_position, command, &menu);
    // A grayed item is found but not triggered. The result is taken now because triggering may
    // change the action's state.
    const bool chosen = action != nullptr && action->isEnabled();
    if (chosen)
        action->trigger();
    Close(menu);
    return chosen;
}

bool HighlightMenuItem(HWND window, int popup_position, UINT command, bool close)
{
    QMenu* menu = nullptr;
    QAction* action = OpenAndFind(window, popup_position, command, &menu);
    if (action != nullptr)
        emit action->hovered();
    // A missing item closes the popup whatever the caller asked, so a false result leaves no menu
    // open.
    if (close || action == nullptr)
        Close(menu);
    return action != nullptr;
}

void ProcessPendingEvents() { QCoreApplication::processEvents(); }

void SendMouse(HWND window, MouseAction action, int x, int y, WPARAM button, WPARAM key_states)
{
    const Window* w = FindWindowObject(window);
    if (w == nullptr || w->client.isNull())
        return;
    const auto qt_button = [](WPARAM b) {
        // If both bits are set the left button wins; with neither, as for a move, the event
        // carries no button.
        return b & MK_LBUTTON ? Qt::LeftButton : b & MK_RBUTTON ? Qt::RightButton : Qt::NoButton;
    };
    Qt::MouseButtons held;
    if (key_states & MK_LBUTTON)
        held |= Qt::LeftButton;
    if (key_states & MK_RBUTTON)
        held |= Qt::RightButton;
    Qt::KeyboardModifiers modifiers;
    if (key_states & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (key_states & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    // Indexed by MouseAction, so the order must stay that of the enumeration: Press is 1 and picks
    // MouseButtonPress.
    static const QEvent::Type types[] = {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                         QEvent::MouseButtonDblClick};
    const QPointF local(x, y);
    QMouseEvent event(types[int(action)], local, w->client->mapToGlobal(local), qt_button(button), held, modifiers);
    // A real press gives the focus to a widget that takes it by click, as Qt does for the window
    // system's events.
    if (action == MouseAction::Press && (w->client->focusPolicy() & Qt::ClickFocus))
        w->client->setFocus(Qt::MouseFocusReason);
    QCoreApplication::sendEvent(w->client, &event);
}

void ScrollBarAction(HWND window, int bar, WPARAM code, int position)
{
    const ScrolledClient* scrolled = ScrolledClientOf(window);
    QScrollBar* scroll = scrolled != nullptr ? scrolled->Bar(bar) : nullptr;
    if (scroll == nullptr)
        return;
    switch (code) {
    case SB_LINEUP: scroll->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case SB_LINEDOWN: scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case SB_PAGEUP: scroll->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case SB_PAGEDOWN: scroll->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    // The thumb is held down while it moves, so the scroll bar reports a drag and then a release,
    // not a bare change of value.
    case SB_THUMBPOSITION:
        scroll->setSliderDown(true);
        scroll->setSliderPosition(position);
        scroll->setSliderDown(false);
        return;
    default: return;
    }
}

void SendKey(HWND window, int virtual_key, bool down, WPARAM key_states)
{
    const Window* w = FindWindowObject(window);
    if (w == nullptr || w->client.isNull())
        return;
    // Letters and digits have the same codes in Windows and Qt: 'A' is 65 in both, and its text
    // here is "a". The keys below differ and are translated; F3 is VK_F1 + 2 and becomes
    // Qt::Key_F1 + 2. Function keys carry no text.
    int key = virtual_key;
    QString text = QString(QChar(virtual_key)).toLower();
    if (virtual_key == VK_ESCAPE)
        key = Qt::Key_Escape, text = QString(QChar(27));
    else if (virtual_key == VK_RETURN)
        key = Qt::Key_Return, text = QString(QChar(13));
    else if (virtual_key >= VK_F1 && virtual_key < VK_F1 + 12)
        key = Qt::Key_F1 + (virtual_key - VK_F1), text.clear();
    Qt::KeyboardModifiers modifiers;
    if (key_states & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (key_states & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(w->client, &event);
}

namespace {
// A null pixmap stands for a window that cannot be pictured; SaveScreenshot tests for it.
QPixmap Grab(HWND window)
{
    const Window* w = FindWindowObject(window);
    return w != nullptr && !w->outer.isNull() ? w->outer->grab() : QPixmap();
}
}  // namespace

bool SaveScreenshot(HWND window, const std::string& png_path)
{
    const QPixmap picture = Grab(window);
    return !picture.isNull() && picture.save(QString::fromStdString(png_path), "PNG");
}

gdi::RgbSurface Screenshot(HWND window) { return ToSurface(Grab(window).toImage()); }

std::uint32_t ShownPixel(HWND window, int x, int y)
{
    const Window* w = FindWindowObject(window);
    if (w == nullptr || w->client.isNull() || !w->client->rect().contains(x, y))
        return 0xFFFFFFFF;
    // The mask drops the alpha byte, so white comes back as 0x00FFFFFF and cannot be confused with
    // the 0xFFFFFFFF given outside the area.
    return w->client->grab(QRect(x, y, 1, 1)).toImage().pixel(0, 0) & 0xFFFFFF;
}

std::pair<int, int> BackingStoreSize(HWND window)
{
    const Window* w = FindWindowObject(window);
    if (w == nullptr || !w->backing)
        return {0, 0};
    return {w->backing->Width(), w->backing->Height()};
}

}  // namespace platform::user::automation
