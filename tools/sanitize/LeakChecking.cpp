// Part of every program that uses the desktop's libraries, so that a sanitized build reports the game's leaks alone.

#ifdef __SANITIZE_ADDRESS__

/// Keeps the graphics driver loaded. Once it is unloaded, all that its statics point to would read as leaked, by a
/// module without a name to suppress.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libespeak-ng.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
