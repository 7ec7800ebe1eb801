# Flags every target of ours gets; third-party headers come in as SYSTEM.
add_library(quib_flags INTERFACE)
target_compile_options(quib_flags INTERFACE -Wall -Wextra -ffp-contract=off)
if(QUIB_WERROR)
  target_compile_options(quib_flags INTERFACE -Werror)
endif()
if(QUIB_SANITIZE)
  target_compile_options(quib_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # Checked operator[] and friends in the standard library: an index slip fails loudly in CI.
  target_compile_definitions(quib_flags INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(quib_flags INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(quib_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(quib_flags INTERFACE QUIB_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
