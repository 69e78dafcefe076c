/* Runs a command many times, one after another, the way a script calls
 * it: posix_spawn with standard output on /dev/null, then waitpid. Prints
 * the mean microseconds per call of the fastest of several rounds.
 *
 *   spawn_loop CALLS ROUNDS command [argument...]
 */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static double now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e6 + (double)t.tv_nsec / 1e3;
}

int main(int argc, char* argv[])
{
    if (argc < 4) {
        fputs("usage: spawn_loop CALLS ROUNDS command [argument...]\n", stderr);
        return 2;
    }
    const long calls = atol(argv[1]);
    const long rounds = atol(argv[2]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

    double best = -1;
    for (long r = 0; r < rounds; ++r) {
        const double start = now_us();
        for (long i = 0; i < calls; ++i) {
            pid_t pid;
            int status;
            if (posix_spawn(&pid, argv[3], &actions, NULL, argv + 3, environ) != 0 ||
                waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                fprintf(stderr, "spawn_loop: %s failed\n", argv[3]);
                return 1;
            }
        }
        const double per_call = (now_us() - start) / (double)calls;
        if (best < 0 || per_call < best)
            best = per_call;
    }
    printf("%.1f\n", best);
    return 0;
}
