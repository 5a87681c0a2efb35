# Build switches shared by every target of the project.
option(ORVELLE_WERROR "Treat compiler warnings as errors" OFF)
option(ORVELLE_TESTS "Build the test suites" ON)
option(ORVELLE_BENCHMARKS "Build the benchmarks" OFF)
option(ORVELLE_FUZZ "Build the fuzz targets (clang only; pair with ORVELLE_SANITIZE=address,undefined)" OFF)
set(ORVELLE_SANITIZE "" CACHE STRING "Comma-separated sanitizers to build with (address,undefined or thread)")

# Each target's sources compile in batches of eight, each batch one translation unit, so the headers they share are
# parsed once a batch instead of once a file: a clean build needs about half the compiler time. A name in a file's
# anonymous namespace therefore must not repeat another file's of the same target. -DCMAKE_UNITY_BUILD=OFF compiles
# file by file, which rebuilds quicker after a change to one file.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()

add_library(orvelle_options INTERFACE)
target_compile_options(orvelle_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                       -Wold-style-cast -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlapping copies inside std::string concatenation ("a" + text) when optimising (its bug 105329);
  # the report is false, and only this flag is silenced.
  target_compile_options(orvelle_options INTERFACE -Wno-restrict)
endif()
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC takes every file of a batch for a header, where a class using a type of the anonymous namespace would be a
  # fault; in a batch the class and the type are the same file's.
  target_compile_options(orvelle_options INTERFACE -Wno-subobject-linkage)
endif()
if(ORVELLE_WERROR)
  # GCC 12 reports "may be used uninitialized" inside std::optional, std::variant and std::function at -O1 with the
  # sanitizers; the reports are known false positives, so they stay warnings.
  target_compile_options(orvelle_options INTERFACE -Werror -Wno-error=maybe-uninitialized)
  # A precompiled header made with other flags than a file's is not used: the file reads the headers instead, slower
  # but the same, so that is worth a warning only.
  target_compile_options(orvelle_options INTERFACE -Wno-error=invalid-pch)
endif()
if(ORVELLE_SANITIZE)
  set(sanitize_flags -fsanitize=${ORVELLE_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_compile_options(orvelle_options INTERFACE ${sanitize_flags})
  target_link_options(orvelle_options INTERFACE ${sanitize_flags})
endif()

# LLVM's linker links the large sanitized test programs several times faster than the GNU one.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ORVELLE_HAVE_LLD)
if(ORVELLE_HAVE_LLD)
  target_link_options(orvelle_options INTERFACE -fuse-ld=lld)
endif()

# Every program links the sanitizers' suppressions of reports that belong to Debian libraries (compiled once).
add_library(orvelle_sanitizer_suppressions OBJECT ${PROJECT_SOURCE_DIR}/cmake/SanitizerSuppressions.cpp)
target_link_libraries(orvelle_sanitizer_suppressions PRIVATE orvelle_options)

if(ORVELLE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVELLE_FUZZ needs clang: libFuzzer comes with it")
  endif()
  # Every library of ours carries libFuzzer's coverage counters, so the fuzzer sees which branches an input reached;
  # only the fuzz targets themselves link the fuzzer's main (fuzz/CMakeLists.txt).
  target_compile_options(orvelle_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
