// Compiled into every test and fuzz program. Memory that libraries keep for the life of the process where
// LeakSanitizer cannot see it kept: fontconfig holds its caches' values as offsets from their blocks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
