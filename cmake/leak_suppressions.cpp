// Fontconfig keeps its configuration behind offsets that the leak check cannot follow, and so seems to leak it. The
// D-Bus library, which the video system starts even when no window opens, keeps a buffer of its own until the process
// ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
