# orvelle_package_headers(TARGET module...)
# An interface target with the pkg-config modules' include folders and compile flags but not their link flags: for the
# libraries the platform opens while it runs (platform/Core/LoadedLibrary.h) instead of at every start.
function(orvelle_package_headers target)
  pkg_check_modules(${target} REQUIRED ${ARGN})
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${${target}_INCLUDE_DIRS})
  target_compile_options(${target} INTERFACE ${${target}_CFLAGS_OTHER})
endfunction()
