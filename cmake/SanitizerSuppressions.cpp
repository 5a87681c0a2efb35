// Linked into every program of the project. Reports that belong to Debian libraries, not to our code.

// LeakSanitizer: memory that libraries keep for the life of the process where it cannot see it kept: fontconfig holds
// its caches' values as offsets from their blocks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// ThreadSanitizer: these libraries come without its instrumentation, so the synchronisation they do inside is
// invisible to it and their hand-overs between threads look racy.
// - cpp-httplib's worker threads (its one-time initialisation among them).
// - Pango matches fonts on a thread of its own ("[pango] FcFontSetMatch") and the calling thread reads the matches
//   after waiting on a GLib condition; GLib locks with futexes of its own. Our calls into Pango hold the text
//   engine's lock, which ThreadSanitizer does see.
extern "C" const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n"
           "race:libglib-2.0.so\n"
           "race:libpangoft2-1.0.so\n";
}
