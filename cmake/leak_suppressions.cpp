// Fontconfig keeps its configuration behind offsets that the leak check cannot follow, and so seems to leak it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
