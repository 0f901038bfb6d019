// Preloaded into a program under test: every write to standard output
// reports that it took nothing, as a broken device might.
#include <sys/syscall.h>
#include <unistd.h>

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    if (fd == STDOUT_FILENO && size > 0)
        return 0;
    return static_cast<ssize_t>(::syscall(SYS_write, fd, data, size));
}
