# One INTERFACE target carries the language standard, the warnings and the Qt
# strictness macros to every target of the project.
add_library(qm530_options INTERFACE)
target_compile_features(qm530_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(qm530_options INTERFACE
  -Wall -Wextra -Wpedantic -Wold-style-cast -Woverloaded-virtual -Wnon-virtual-dtor -Wshadow)
if(QM530_WERROR)
  target_compile_options(qm530_options INTERFACE -Werror)
endif()
target_compile_definitions(qm530_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  QT_NO_KEYWORDS
  QT_NO_CONTEXTLESS_CONNECT
  QT_USE_QSTRINGBUILDER
  QT_DISABLE_DEPRECATED_BEFORE=0x060400)
if(QM530_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT QM530_QT_FREE_ONLY)
    message(FATAL_ERROR "QM530_FUZZ needs clang (CXX=clang++) and QM530_QT_FREE_ONLY=ON")
  endif()
  # Every library is instrumented for coverage; only the harnesses link the fuzzer's main.
  target_compile_options(qm530_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-omit-frame-pointer -fno-sanitize-recover=all -g)
  target_link_options(qm530_options INTERFACE -fsanitize=address,undefined)
endif()
if(QM530_SANITIZE)
  target_compile_options(qm530_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(qm530_options INTERFACE -fsanitize=address,undefined)
endif()

# The core may link nothing but the standard library (and the options target).
function(qm530_check_core_links target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(libs)
    foreach(lib IN LISTS libs)
      if(NOT lib STREQUAL "qm530_options")
        message(FATAL_ERROR "${target} must link nothing but the standard library, found: ${lib}")
      endif()
    endforeach()
  endif()
endfunction()
