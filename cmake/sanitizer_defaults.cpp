// Linked into sanitized programs only: the address sanitizer's defaults, which its environment variable still
// overrides.
//
// With the C library of our build machines, the blocks of dynamic thread-local storage that the sanitizer records
// through its hook on __tls_get_addr can hold bounds that are no addresses at all. The leak checker, which scans those
// blocks at exit, then crashes after every test has passed. Without the hook those blocks are not scanned; only
// libraries opened at run time, such as the graphics driver, keep anything there.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
