// The desktop libraries below Qt (font configuration, the platform plugin) keep caches for the
// life of the process; they are not the program's leaks. Linked into every test program that
// starts the Qt application.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libQt6Gui\nleak:libQt6Core\nleak:libglib\n";
}
