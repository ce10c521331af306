// What the leak checker is to pass over in the tests: only what libraries below us keep for the
// life of the process, as fontconfig does with the patterns it reads once a window has text.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the sanitizer looks for this name
  return "leak:libfontconfig.so\n";
}
