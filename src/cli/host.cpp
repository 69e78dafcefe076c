// Host start-up hooks: every argument reaches main exactly as typed.
//
// On POSIX hosts the shell expands wildcards and the C runtime leaves the
// arguments alone, so nothing is needed. Some runtimes expand "*5", "/?" and
// "-?" into file names themselves before main runs, or read an environment
// file; these definitions switch that off.

#if defined(__MINGW32__)
// The MinGW-w64 start-up code expands wildcards when this is non-zero.
extern "C" {
int _dowildcard = 0;  // NOLINT(bugprone-reserved-identifier): the runtime's name
}
#endif

#if defined(__DJGPP__)
// DJGPP calls these for every unquoted argument and with the command's name.
extern "C" {
char** __crt0_glob_function(char*)  // NOLINT(bugprone-reserved-identifier)
{
    return nullptr;  // no expansion: the argument stays as typed
}
void __crt0_load_environment_file(char*) {}  // NOLINT(bugprone-reserved-identifier)
}
#endif
