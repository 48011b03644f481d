/*
 * Reads and writes INI files by scanning them line by line, with no cache between calls. A read
 * stops at the first matching entry. A write goes through three steps: Scan records byte offsets,
 * PlanEdit turns them into one replacement of a byte range, and ApplyEdit copies the old file
 * around that replacement into an atomic writer. Bytes outside the range are thus carried over
 * unchanged. The calls without a file name use WIN.INI.
 */
#include "platform/kernel/profile.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "platform/kernel/directories.h"
#include "platform/kernel/profile_scanner.h"
#include "platform/rtl/atomic_file.h"
#include "platform/rtl/file.h"
#include "platform/rtl/string_case.h"

namespace {

using kernel::detail::ProfileLine;
using kernel::detail::ProfileScanner;

constexpr const char* kWinIni = "WIN.INI";

// The DOS path of a profile file: a name without a folder lives in the Windows directory.
std::string ProfilePath(std::string_view fileName)
{
    if (fileName.find_first_of("\\/:") == std::string_view::npos)
        return kernel::WindowsDirectory() + "\\" + std::string(fileName);
    return std::string(fileName);
}

// Owns the open stream for one call. A null stream means the file could not be opened, which reads
// take as no value and writes take as an empty file.
class ProfileFile {
public:
    explicit ProfileFile(const char* fileName)
        : path_(ProfilePath(fileName)), file_(rtl::fopen(path_.c_str(), "rb"))
    {
    }
    ~ProfileFile()
    {
        if (file_ != nullptr)
            std::fclose(file_);
    }
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    const std::string& path() const { return path_; }
    std::FILE* file() const { return file_; }

private:
    // Must stay declared before file_: members are initialised in declaration order, and opening
    // the file uses this path.
    std::string path_;
    std::FILE* file_;
};

// The value of a key in the first section of its name.
std::optional<std::string> ReadValue(const char* section, const char* key, const char* fileName)
{
    if (section == nullptr || key == nullptr || fileName == nullptr)
        return std::nullopt;
    const ProfileFile profile(fileName);
    if (profile.file() == nullptr)
        return std::nullopt;
    ProfileScanner scanner(profile.file());
    ProfileLine line;
    bool inSection = false;
    while (scanner.Next(line)) {
        if (line.kind == ProfileLine::Kind::Section) {
            // The section ends at the next header, so a later section of the same name is not
            // searched.
            if (inSection)
                break;
            inSection = rtl::EqualNoCase(line.name, section);
        } else if (inSection && line.kind == ProfileLine::Kind::Entry && rtl::EqualNoCase(line.name, key)) {
            return line.value;
        }
    }
    return std::nullopt;
}

// Bytes [from, to) of the old file replaced by text.
struct Edit {
    // Equal offsets make a pure insertion, and an empty text makes a pure deletion.
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    std::string text;
};

// Where a section and a key stand in a file.
struct Layout {
    bool sectionFound = false;
    std::uint64_t sectionBegin = 0;
    std::uint64_t sectionEnd = 0;          // the next section's first byte, or the end of the file
    std::uint64_t lastContentEnd = 0;      // past the section's last line that is not blank
    bool lastContentHasBreak = true;
    // The first entry with the key's name; later duplicates are left alone by a write.
    std::optional<ProfileLine> keyLine;
    std::uint64_t fileSize = 0;
    bool fileEndsWithoutBreak = false;
    bool fileEndsWithBlank = true;  // an empty file counts as ending with a blank line
    std::string lineBreak = "\r\n";
};

// Gathers in one pass what PlanEdit needs. Reading continues to the end of the file even after the
// key is found, because the file's size and its ending matter too.
Layout Scan(std::FILE* file, std::string_view section, const char* key)
{
    Layout layout;
    // The defaults describe an empty file, so a new section will be placed at offset 0.
    if (file == nullptr)
        return layout;
    ProfileScanner scanner(file);
    ProfileLine line;
    bool inSection = false;
    bool sectionDone = false;
    while (scanner.Next(line)) {
        if (line.kind == ProfileLine::Kind::Section) {
            if (inSection) {
                inSection = false;
                // Once the first matching section has ended, another of the same name is not
                // entered.
                sectionDone = true;
                layout.sectionEnd = line.begin;
            } else if (!sectionDone && rtl::EqualNoCase(line.name, section)) {
                inSection = layout.sectionFound = true;
                layout.sectionBegin = line.begin;
            }
        }
        // The header line comes through here as well, because inSection was set just above. A
        // section without entries therefore gets its insertion point right after its header.
        if (inSection && !line.blank) {
            layout.lastContentEnd = line.end;
            // The content ends before the line break: for a=1 and CR LF starting at offset 10,
            // contentEnd is 13 and end is 15.
            layout.lastContentHasBreak = line.end > line.contentEnd;
        }
        if (inSection && key != nullptr && !layout.keyLine && line.kind == ProfileLine::Kind::Entry &&
            rtl::EqualNoCase(line.name, key))
            layout.keyLine = line;
        layout.fileSize = line.end;
        layout.fileEndsWithBlank = line.blank;
    }
    // No header followed the section, so it reaches to the end of the file.
    if (inSection)
        layout.sectionEnd = layout.fileSize;
    layout.fileEndsWithoutBreak = scanner.endedWithoutBreak();
    layout.lineBreak = scanner.lineBreak();
    return layout;
}

// The change a write makes, or none when there is nothing to change.
std::optional<Edit> PlanEdit(const Layout& layout, const char* section, const char* key, const char* value)
{
    const std::string& br = layout.lineBreak;
    // Tested before the value, so a null key removes the whole section whatever value was passed.
    if (key == nullptr) {
        if (!layout.sectionFound)
            return std::nullopt;
        return Edit{layout.sectionBegin, layout.sectionEnd, ""};
    }
    if (value == nullptr) {
        if (!layout.keyLine)
            return std::nullopt;
        return Edit{layout.keyLine->begin, layout.keyLine->end, ""};
    }
    // An existing entry keeps the spelling of its key; only the value is new.
    const std::string entry = std::string(layout.keyLine ? layout.keyLine->name : key) + "=" + value;
    // The range stops at contentEnd, so the line keeps its own break, or its lack of one at the
    // end of the file.
    if (layout.keyLine)
        return Edit{layout.keyLine->begin, layout.keyLine->contentEnd, entry};
    if (layout.sectionFound) {
        const std::string lead = layout.lastContentHasBreak ? "" : br;
        // Inserted after the last line that is not blank, which leaves the blank lines before the
        // next section where they were.
        return Edit{layout.lastContentEnd, layout.lastContentEnd, lead + entry + br};
    }
    // If the file ends in x=1 without a break, the first break finishes that line and the second
    // makes the blank line. An empty file gets neither, so its text starts with the header.
    std::string text = layout.fileEndsWithoutBreak ? br : "";
    if (!layout.fileEndsWithBlank)
        text += br;  // a blank line before the new section
    text += "[" + std::string(section) + "]" + br + entry + br;
    return Edit{layout.fileSize, layout.fileSize, text};
}

// Copies exactly count bytes from the current position; a file that ends sooner counts as a
// failure.
bool CopyBytes(std::FILE* from, std::uint64_t count, std::FILE* to)
{
    char buffer[16384];
    while (count > 0) {
        const std::size_t chunk = count < sizeof buffer ? std::size_t(count) : sizeof buffer;
        if (std::fread(buffer, 1, chunk, from) != chunk || std::fwrite(buffer, 1, chunk, to) != chunk)
            return false;
        count -= chunk;
    }
    return true;
}

bool ApplyEdit(const ProfileFile& profile, const Layout& layout, const Edit& edit)
{
    // The new content goes to the writer's stream while the old file is still being read. The
    // early returns below leave without Commit.
    rtl::AtomicFileWriter writer(profile.path());
    std::FILE* out = writer.stream();
    if (out == nullptr)
        return false;
    if (profile.file() != nullptr) {
        // Scan left the stream at its end, so it has to be rewound first.
        if (::fseeko(profile.file(), 0, SEEK_SET) != 0 || !CopyBytes(profile.file(), edit.from, out))
            return false;
    }
    if (std::fwrite(edit.text.data(), 1, edit.text.size(), out) != edit.text.size())
        return false;
    if (profile.file() != nullptr) {
        // Skips the replaced range: with from 20, to 25 and a size of 100, the first copy takes 20
        // bytes and this one the last 75.
        if (::fseeko(profile.file(), off_t(edit.to), SEEK_SET) != 0 ||
            !CopyBytes(profile.file(), layout.fileSize - edit.to, out))
            return false;
    }
    return writer.Commit();
}

// Names and values that would break the file's lines apart are refused.
bool Writable(const char* section, const char* key, const char* value)
{
    const auto holds = [](const char* text, const char* characters) {
        return text != nullptr && std::strpbrk(text, characters) != nullptr;
    };
    // A null key or value passes, since it asks for a deletion, while an empty key is refused. A
    // closing bracket would end a section's header early, and an equals sign would end a key
    // early.
    return section != nullptr && *section != '\0' && !holds(section, "]\r\n") && !holds(key, "=\r\n") &&
           !(key != nullptr && *key == '\0') && !holds(value, "\r\n");
}

int CopyOut(const std::string& text, char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    // One byte is kept for the NUL and longer text is cut: COM1 with a size of 3 gives CO and the
    // answer 2.
    const std::size_t count = std::min(text.size(), std::size_t(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return int(count);
}

// A decimal number with an optional sign, reduced to its low 16 bits; no digits give 0.
UINT ParseInt16(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint32_t low = 0;  // the low 16 bits of the number read so far, exactly
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Masking at each step loses nothing, because the low 16 bits of the result depend only on
        // the low 16 bits before it. It also keeps the sum within 32 bits: 70000 comes out as
        // 4464.
        low = (low * 10 + std::uint32_t(c - '0')) & 0xFFFFu;
    }
    // Negation is two's complement in 16 bits: -1 gives 0xFFFF. The outer mask turns -0 back into
    // 0.
    return UINT(negative ? (0x10000u - low) & 0xFFFFu : low);
}

}  // namespace

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size,
                            const char* fileName)
{
    return CopyOut(kernel::GetPrivateProfileString(section, key, defaultValue, fileName), buffer, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* fileName)
{
    const std::optional<std::string> value = ReadValue(section, key, fileName);
    // A missing or empty value gives the default, also cut to 16 bits, but a value without leading
    // digits, such as abc, gives 0.
    if (!value || value->empty())
        return UINT(static_cast<unsigned>(defaultValue) & 0xFFFFu);
    return ParseInt16(*value);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName)
{
    if (fileName == nullptr || !Writable(section, key, value))
        return FALSE;
    const ProfileFile profile(fileName);
    const Layout layout = Scan(profile.file(), section, key);
    const std::optional<Edit> edit = PlanEdit(layout, section, key, value);
    // Deleting a section or key that is not there counts as success and leaves the file untouched.
    if (!edit)
        return TRUE;
    return ApplyEdit(profile, layout, *edit) ? TRUE : FALSE;
}

int GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int size)
{
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, kWinIni);
}

UINT GetProfileInt(const char* section, const char* key, int defaultValue)
{
    return GetPrivateProfileInt(section, key, defaultValue, kWinIni);
}

BOOL WriteProfileString(const char* section, const char* key, const char* value)
{
    return WritePrivateProfileString(section, key, value, kWinIni);
}

namespace kernel {

std::string GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                                    const char* fileName)
{
    // The default replaces only a missing entry; a key with an empty value answers the empty
    // string.
    return ReadValue(section, key, fileName).value_or(defaultValue != nullptr ? defaultValue : "");
}

}  // namespace kernel
