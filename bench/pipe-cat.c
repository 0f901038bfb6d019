/* cat with a 1 MiB pipe: the floor that bin2db, which enlarges its own
   pipe to 1 MiB, is compared with. Usage: pipe-cat FILE */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

int main(int argc, char** argv) {
    static char buffer[1 << 20];
    if (argc != 2)
        return 2;
    fcntl(1, F_SETPIPE_SZ, 1 << 20);
    const int in = open(argv[1], O_RDONLY);
    if (in < 0)
        return 1;
    for (ssize_t got; (got = read(in, buffer, sizeof buffer)) > 0;)
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = write(1, buffer + done, (size_t)(got - done));
            if (put <= 0)
                return 1;
            done += put;
        }
    return 0;
}
