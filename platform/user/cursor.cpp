/*
 * Keeps the cursors in one table that only grows, and makes handles from positions in it.
 * LoadCursor looks for the name first and adds a shape only when it is new; SetCursor turns the
 * handle back into a Qt cursor and shows it as the application's override cursor. Handles stay
 * valid because entries are not removed or moved to another position.
 */
#include "platform/user/cursor.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstring>
#include <map>
#include <vector>

#include "platform/resource/module_resources.h"
#include "platform/user/cursor_table.h"
#include "platform/user/user_layer.h"

namespace platform::user {

namespace {
// Cursor handles follow the icon handles of the resources, in a range of their own.
constexpr WORD kFirstCursor = 0x7000;

struct Cursors {
    std::vector<QCursor> shapes;  // by handle value - kFirstCursor
    // The key is the instance's value with the described name, so two modules may use the same
    // name for different cursors. Standard cursors are kept under instance 0.
    std::map<std::pair<WORD, std::string>, HCURSOR> by_name;
    HCURSOR current;
    bool override_set = false;
};

Cursors& TheCursors()
{
    static Cursors cursors;
    return cursors;
}

HCURSOR Add(const QCursor& shape, WORD instance, const std::string& name)
{
    Cursors& cursors = TheCursors();
    // Taken before the shape is added, so the number is the new entry's index: the first cursor is
    // 0x7000, the third 0x7002.
    const HCURSOR handle{WORD(kFirstCursor + cursors.shapes.size())};
    cursors.shapes.push_back(shape);
    cursors.by_name[{instance, name}] = handle;
    return handle;
}

bool StandardShape(WORD id, Qt::CursorShape* shape)
{
    static const std::map<WORD, Qt::CursorShape> shapes = {
        {IDC_ARROW, Qt::ArrowCursor}, {IDC_IBEAM, Qt::IBeamCursor},     {IDC_WAIT, Qt::WaitCursor},
        {IDC_CROSS, Qt::CrossCursor}, {IDC_UPARROW, Qt::UpArrowCursor}, {IDC_SIZE, Qt::SizeAllCursor},
        {IDC_ICON, Qt::ArrowCursor},
    };
    auto it = shapes.find(id);
    if (it == shapes.end())
        return false;
    *shape = it->second;
    return true;
}

WORD LittleEndian16(const std::byte* at) { return WORD(std::to_integer<int>(at[0]) | std::to_integer<int>(at[1]) << 8); }

// A cursor file: the image (read by Qt's icon reader) and the hot spot of its first entry.
bool ParseCursorFile(std::span<const std::byte> file, QCursor* cursor)
{
    constexpr size_t kHeader = 6;
    constexpr size_t kEntry = 16;
    // The type word is 2 for a cursor and 1 for an icon, whose entries hold no hot spot. The size
    // check lets the first entry be read below.
    if (file.size() < kHeader + kEntry || LittleEndian16(file.data() + 2) != 2 || LittleEndian16(file.data() + 4) == 0)
        return false;
    // The entry follows the 6-byte header, so the hot spot's two words lie at bytes 10 and 12 of
    // the file.
    const int hot_x = LittleEndian16(file.data() + kHeader + 4);
    const int hot_y = LittleEndian16(file.data() + kHeader + 6);
    QPixmap picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(file.data()), uint(file.size()), "CUR") || picture.isNull())
        return false;
    *cursor = QCursor(picture, std::min(hot_x, picture.width() - 1), std::min(hot_y, picture.height() - 1));
    return true;
}
}  // namespace

QCursor CursorOf(HCURSOR cursor)
{
    const Cursors& cursors = TheCursors();
    // The lower bound is tested first, as the subtraction would go negative for a smaller value.
    if (cursor.value < kFirstCursor || size_t(cursor.value - kFirstCursor) >= cursors.shapes.size())
        return QCursor(Qt::ArrowCursor);
    return cursors.shapes[cursor.value - kFirstCursor];
}

}  // namespace platform::user

namespace user = platform::user;

HCURSOR LoadCursor(HINSTANCE instance, const platform::resource::ResourceName& name)
{
    user::EnsureUserLayer();
    user::Cursors& cursors = user::TheCursors();
    const std::string described = name.Describe();
    if (auto it = cursors.by_name.find({instance.value, described}); it != cursors.by_name.end())
        return it->second;
    if (!instance) {
        Qt::CursorShape shape;
        if (!name.IsNumber() || !user::StandardShape(name.Number(), &shape))
            return nullptr;
        return user::Add(QCursor(shape), 0, described);
    }
    // A failed load is not remembered, so asking again searches the resources again.
    QCursor cursor;
    if (!user::ParseCursorFile(platform::resource::FindImage(instance, platform::resource::ImageKind::Cursor, name),
                               &cursor))
        return nullptr;
    return user::Add(cursor, instance.value, described);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    user::EnsureUserLayer();
    user::Cursors& cursors = user::TheCursors();
    const HCURSOR previous = cursors.current;
    cursors.current = cursor;
    // Null must be told apart here, because CursorOf would give the arrow for it.
    const QCursor shape = cursor ? user::CursorOf(cursor) : QCursor(Qt::BlankCursor);
    // Qt stacks override cursors. Only the first call pushes one; later calls replace it, so the
    // stack stays one deep.
    if (cursors.override_set) {
        QGuiApplication::changeOverrideCursor(shape);
    } else {
        QGuiApplication::setOverrideCursor(shape);
        cursors.override_set = true;
    }
    return previous;
}

HCURSOR GetCursor() { return user::TheCursors().current; }
