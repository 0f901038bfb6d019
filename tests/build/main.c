/* Prints the data that bin2db made of font.bin and music.bin. */
#include <stdio.h>

extern const unsigned char font_bin[], font_bin_end[], music_bin[], music_bin_end[];

static void print(const char *name, const unsigned char *data, const unsigned char *end) {
    printf("%s:", name);
    for (; data < end; ++data)
        printf(" %02X", *data);
    printf("\n");
}

int main(void) {
    print("font", font_bin, font_bin_end);
    print("music", music_bin, music_bin_end);
    return 0;
}
