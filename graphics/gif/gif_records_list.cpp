// The diagnosis listing of the GIF block records: one line per field, "Class::field = value",
// with the name padded to a column width fixed per record; values derived from a flags byte stand
// under eleven blanks in place of "Class::".
#include "graphics/gif/gif_records.h"

namespace {

// Prints the lines of one record. Each list method makes its own with the record's name and column
// width; the plain methods put the class name before the field, the derived ones blanks, and both
// pad the field name alike so that the equals signs line up.
class Lister {
public:
    Lister(const char* record, int width) : record_(record), width_(width) {}

    void hex(const char* field, std::uint8_t value)
    {
        name(field);
        std::printf("%02Xh\n", value);
    }
    void number(const char* field, int value)
    {
        name(field);
        std::printf("%d\n", value);
    }
    // text need not be terminated: exactly count chars are printed, zero bytes included.
    void chars(const char* field, const char* text, int count)
    {
        name(field);
        for (int i = 0; i < count; ++i)
            std::printf("%c", text[i]);
        std::printf("\n");
    }
    // Three bytes taken as signed 8-bit numbers, "a.b.c".
    void signedBytes(const char* field, const std::uint8_t* bytes)
    {
        name(field);
        // The cast makes bytes from 128 up negative: 32h, 2Eh, 80h print as 50.46.-128.
        std::printf("%d.%d.%d\n", static_cast<std::int8_t>(bytes[0]), static_cast<std::int8_t>(bytes[1]),
                    static_cast<std::int8_t>(bytes[2]));
    }
    void derivedYesNo(const char* field, bool value)
    {
        derivedName(field);
        std::printf("%c\n", value ? 'Y' : 'N');
    }
    void derivedNumber(const char* field, int value)
    {
        derivedName(field);
        std::printf("%d\n", value);
    }

private:
    // The star takes width_ as the minimum width, left-justified. A longer name is not cut but
    // pushes its equals sign to the right, so the width must be at least that of the longest name.
    void name(const char* field) const { std::printf("%s::%-*s = ", record_, width_, field); }
    // The eleven blanks match a nine-letter class name plus "::"; a record with a name of another
    // length would fall out of line.
    void derivedName(const char* field) const { std::printf("           %-*s = ", width_, field); }

    const char* record_;
    int width_;
};

// Entries of a colour table whose size field is the low three bits of a flags byte.
int TableEntries(std::uint8_t flags) { return 1 << ((flags & 0x07) + 1); }

}  // namespace

void GIFHEADER::list()
{
    Lister out("GIFHEADER", 3);
    out.chars("sig", sig, 3);
    out.chars("ver", ver, 3);
}

void GIFSCDESC::list()
{
    Lister out("GIFSCDESC", 8);
    out.number("scwidth", scwidth);
    out.number("scheight", scheight);
    out.hex("flags", flags);
    out.derivedYesNo("gct?", flags & 0x80);
    out.derivedYesNo("sorted?", flags & 0x08);
    // For flags F7h, bits 4 to 6 hold 7, giving depth 8, and the low three bits hold 7, giving 1
    // << 8 = 256 colours. The colour count is printed even when gct? is N.
    out.derivedNumber("depth", ((flags >> 4) & 0x07) + 1);
    out.derivedNumber("ncolors", TableEntries(flags));
    out.number("pixasp", pixasp);
}

void GIFIMDESC::list()
{
    Lister out("GIFIMDESC", 11);
    out.hex("id", id);
    out.number("xleft", xleft);
    out.number("ytop", ytop);
    out.number("imwidth", imwidth);
    out.number("imheight", imheight);
    out.hex("flags", flags);
    out.derivedYesNo("lct?", flags & 0x80);
    out.derivedYesNo("sorted?", flags & 0x20);
    out.derivedYesNo("interlaced?", flags & 0x40);
    // Unlike in the screen descriptor, an absent local table is listed as 0 entries: flags 07h
    // give 0, 87h give 256.
    out.derivedNumber("ncolors", (flags & 0x80) ? TableEntries(flags) : 0);
}

void GIFCTLEXT::list()
{
    Lister out("GIFCTLEXT", 5);
    out.hex("id", id);
    out.hex("label", label);
    out.number("size", size);
    out.hex("flags", flags);
    out.number("delay", delay);
    out.number("trclr", trclr);
}

void GIFCOMEXT::list()
{
    Lister out("GIFCOMEXT", 5);
    out.hex("id", id);
    out.hex("label", label);
}

void GIFTXTEXT::list()
{
    Lister out("GIFTXTEXT", 8);
    out.hex("id", id);
    out.hex("label", label);
    out.number("size", size);
    out.number("xleft", xleft);
    out.number("ytop", ytop);
    out.number("txwidth", txwidth);
    out.number("txheight", txheight);
    out.number("cewidth", cewidth);
    out.number("ceheight", ceheight);
    out.number("fgclr", fgclr);
    out.number("bgclr", bgclr);
}

void GIFAPPEXT::list()
{
    Lister out("GIFAPPEXT", 8);
    out.hex("id", id);
    out.hex("label", label);
    out.number("size", size);
    out.chars("apname", apname, 8);
    out.signedBytes("apcode", apcode);
}
