# The fuzzing build, included by the top-level CMakeLists.txt before any target
# when MINARIS_FUZZ is on. The preset "fuzz" (CMakePresets.json) configures it
# in build-fuzz with clang:
#
#   cmake --preset fuzz && cmake --build --preset fuzz && ctest --preset fuzz
#
# Every library is compiled with libFuzzer's coverage counters and with
# AddressSanitizer and UndefinedBehaviorSanitizer, so that the fuzzer is steered
# by, and a fault is caught in, the reader and the runtime it calls alike. The
# first report aborts the run (no recovery), which libFuzzer counts as a crash.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MINARIS_FUZZ needs clang for libFuzzer: configure with the preset: cmake --preset fuzz")
endif()

add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# clang 14 with libstdc++ 12 has no std::source_location; see the header.
add_compile_options("SHELL:-include ${PROJECT_SOURCE_DIR}/cmake/compat/source_location_fallback.h")
