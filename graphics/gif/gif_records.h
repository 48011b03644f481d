// The fixed-layout blocks of a GIF file: header, logical screen descriptor, image descriptor and
// the four GIF89a extension introducers. Each record's bytes in memory are the block's bytes in the
// file, in file order (16-bit fields little-endian on disk, whatever the host); get and put move
// them field by field, so neither packing nor host byte order decides what reaches the file.
//
// get reads only what follows the bytes a caller consumed to recognise the block (the image
// descriptor from its second byte, the extensions behind introducer and label); put writes the
// whole record. Both answer 0 when one read or write of the whole byte count succeeded, else -1;
// after a short read the bytes not read keep what the record held. Every member starts at 0.
// list prints one line per field to the standard output.
#pragma once

#include <cstdint>
#include <cstdio>

#pragma pack(push, 1)

struct GIFHEADER {
    char sig[3] = {};  // "GIF"
    char ver[3] = {};  // "87a" or "89a"

    void list();
    std::int16_t get(std::FILE* fp);
    std::int16_t put(std::FILE* fp);
    // 1 when the signature is "GIF" and the version "87a" or "89a", exactly; else 0.
    std::int16_t isvalid();
};

struct GIFSCDESC {
    std::int16_t scwidth = 0;
    std::int16_t scheight = 0;
    std::uint8_t flags = 0;  // 0x80 global table, bits 4-6 colour resolution - 1, 0x08 sorted, bits 0-2 size
    std::uint8_t bgclr = 0;
    std::uint8_t pixasp = 0;

    void list();
    std::int16_t get(std::FILE* fp);
    std::int16_t put(std::FILE* fp);
};

struct GIFIMDESC {
    std::uint8_t id = 0;  // image separator 0x2C; get leaves it as the caller preset it
    std::int16_t xleft = 0;
    std::int16_t ytop = 0;
    std::int16_t imwidth = 0;
    std::int16_t imheight = 0;
    std::uint8_t flags = 0;  // 0x80 local table, 0x40 interlaced, 0x20 sorted, bits 0-2 size

    void list();
    std::int16_t get(std::FILE* fp);
    std::int16_t put(std::FILE* fp);
};

struct GIFCTLEXT {
    std::uint8_t id = 0;
    std::uint8_t label = 0;
    std::uint8_t size = 0;
    std::uint8_t flags = 0;
    std::int16_t delay = 0;
    std::uint8_t trclr = 0;

    void list();
    std::int16_t get(std::FILE* fp);
    std::int16_t put(std::FILE* fp);
};

struct GIFCOMEXT {
    std::uint8_t id = 0;
    std::uint8_t label = 0;

    void list();
    // Reads nothing: introducer and label are all the record holds.
    std::int16_t get(std::FILE* fp);
    std::int16_t put(std::FILE* fp);
};

struct GIFTXTEXT {
    std::uint8_t id = 0;
    std::uint8_t label = 0;
    std::uint8_t size = 0;
    std::int16_t xleft = 0;
    std::int16_t ytop = 0;
    std::int16_t txwidth = 0;
    std::int16_t txheight = 0;
    std::uint8_t cewidth = 0;
    std::uint8_t ceheight = 0;
    std::uint8_t fgclr = 0;
    std::uint8_t bgclr = 0;

    void list();
    std::int16_t get(std::FILE* fp);
    std::int16_t put(std::FILE* fp);
};

struct GIFAPPEXT {
    std::uint8_t id = 0;
    std::uint8_t label = 0;
    std::uint8_t size = 0;
    char apname[8] = {};  // not terminated
    std::uint8_t apcode[3] = {};

    void list();
    std::int16_t get(std::FILE* fp);
    std::int16_t put(std::FILE* fp);
};

#pragma pack(pop)

static_assert(sizeof(GIFHEADER) == 6);
static_assert(sizeof(GIFSCDESC) == 7);
static_assert(sizeof(GIFIMDESC) == 10);
static_assert(sizeof(GIFCTLEXT) == 7);
static_assert(sizeof(GIFCOMEXT) == 2);
static_assert(sizeof(GIFTXTEXT) == 15);
static_assert(sizeof(GIFAPPEXT) == 14);
