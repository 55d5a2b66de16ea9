/* The yardstick of the bench: the least a durable in-place replace has to do for each file.
 * Read it whole, replace every FIND by its REPL (pairs in order, bytes, left to right, no
 * overlap), write a temp file in the same folder, fdatasync it (not with -n), rename it over.
 *
 *   cc -O2 -o durable_replace durable_replace.c
 *   durable_replace [-n] FIND REPL [FIND REPL ...] -- FILE...
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char* replace(char* in, size_t* len, const char* find, const char* repl) {
    size_t flen = strlen(find), rlen = strlen(repl), cap = *len + 64, n = 0;
    char *out = malloc(cap), *p = in, *end = in + *len, *hit;
    while (flen && (hit = memmem(p, end - p, find, flen))) {
        size_t need = n + (hit - p) + rlen + (end - hit);
        if (need > cap) out = realloc(out, cap = need * 2);
        memcpy(out + n, p, hit - p), n += hit - p;
        memcpy(out + n, repl, rlen), n += rlen;
        p = hit + flen;
    }
    if (n + (end - p) > cap) out = realloc(out, n + (end - p));
    memcpy(out + n, p, end - p), n += end - p;
    free(in);
    *len = n;
    return out;
}

static int one_file(const char* path, char** pairs, int npairs, int sync) {
    struct stat st;
    int fd = open(path, O_RDONLY);
    if (fd < 0 || fstat(fd, &st) < 0) return -1;
    size_t len = st.st_size, got = 0;
    char* data = malloc(len + 1);
    for (ssize_t r; got < len && (r = read(fd, data + got, len - got)) > 0;) got += r;
    close(fd);
    if (got != len) return free(data), -1;
    for (int i = 0; i < npairs; i++) data = replace(data, &len, pairs[2 * i], pairs[2 * i + 1]);
    char tmp[4096];
    snprintf(tmp, sizeof tmp, "%s.XXXXXX", path);
    if ((fd = mkstemp(tmp)) < 0) return -1;
    fchmod(fd, st.st_mode & 07777);
    for (size_t put = 0; put < len;) {
        ssize_t w = write(fd, data + put, len - put);
        if (w <= 0) return free(data), close(fd), unlink(tmp), -1;
        put += w;
    }
    free(data);
    if ((sync && fdatasync(fd) < 0) | (close(fd) < 0) || rename(tmp, path) < 0)
        return unlink(tmp), -1;
    return 0;
}

int main(int argc, char** argv) {
    int sync = 1, first = 1, failed = 0;
    if (argc > 1 && strcmp(argv[1], "-n") == 0) sync = 0, first = 2;
    int sep = first;
    while (sep < argc && strcmp(argv[sep], "--") != 0) sep++;
    if (sep == argc || (sep - first) % 2) {
        fprintf(stderr, "usage: %s [-n] FIND REPL [FIND REPL ...] -- FILE...\n", argv[0]);
        return 2;
    }
    for (int i = sep + 1; i < argc; i++)
        if (one_file(argv[i], argv + first, (sep - first) / 2, sync) < 0) perror(argv[i]), failed++;
    return failed ? 1 : 0;
}
