// Linked into sanitized programs only. What a graphics driver keeps for the whole run would be reported as leaked once
// the driver has been unloaded, so nothing is.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
