/* Checks data that bin2db --export wrote for the files font-8x8.bin (300
 * bytes, byte i being 3 + 7 * i), music.bin (the byte A5) and empty.bin
 * (none), with --nul: each label's bytes, its end, its size and the zero
 * after it, and the alignment asked for (ALIGN). Prints what is wrong, and
 * exits with 0 when nothing is.
 *
 * The data's sizes are the assemblers' symbols, read as the addresses of
 * arrays: built without position-independent code. With HEADER, the data
 * is C's, declared there, and its sizes are objects. With RESULT, for a
 * machine with no output, the outcome is left in the byte `result` (5A
 * when nothing is wrong) and the program stops in a loop. */
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#ifdef HEADER
#include HEADER
#define SIZE(name) name##_size
#else
#define DATA(name) extern const unsigned char name[], name##_end[], name##_size[];
DATA(font_8x8_bin)
DATA(music_bin)
DATA(empty_bin)
#define SIZE(name) ((size_t)(uintptr_t)name##_size)
#endif

#ifdef RESULT
#define printf(...) ((void)0)
#define puts(text) ((void)0)
volatile unsigned char result;
#endif

static int failed;

static void check(const char *name, const unsigned char *data, const unsigned char *end, size_t size, size_t want,
                  unsigned first, unsigned step) {
    size_t i;
    if (end && (size_t)(end - data) != want) {
        printf("%s: %u bytes up to its end, not %u\n", name, (unsigned)(end - data), (unsigned)want);
        failed = 1;
    }
    if (size != want) {
        printf("%s: a size of %u, not %u\n", name, (unsigned)size, (unsigned)want);
        failed = 1;
    }
    for (i = 0; i < want; ++i)
        if (data[i] != (unsigned char)(first + step * i)) {
            printf("%s: byte %u is %02X\n", name, (unsigned)i, data[i]);
            failed = 1;
            break;
        }
    if (data[want] != 0) {
        printf("%s: no zero after the data\n", name);
        failed = 1;
    }
    if ((uintptr_t)data % ALIGN != 0) {
        printf("%s: at %p, not a multiple of %d\n", name, (const void *)data, ALIGN);
        failed = 1;
    }
}

int main(void) {
#ifdef HEADER
    check("font_8x8_bin", font_8x8_bin, 0, font_8x8_bin_size, 300, 3, 7);
    check("music_bin", music_bin, 0, music_bin_size, 1, 0xA5, 0);
    check("empty_bin", empty_bin, 0, empty_bin_size, 0, 0, 0);
#else
    check("font_8x8_bin", font_8x8_bin, font_8x8_bin_end, SIZE(font_8x8_bin), 300, 3, 7);
    check("music_bin", music_bin, music_bin_end, SIZE(music_bin), 1, 0xA5, 0);
    check("empty_bin", empty_bin, empty_bin_end, SIZE(empty_bin), 0, 0, 0);
#endif
    puts(failed ? "FAILED" : "ok");
#ifdef RESULT
    result = failed ? 0xEE : 0x5A;
    for (;;) {
    }
#else
    return failed;
#endif
}
