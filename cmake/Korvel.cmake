# Build conventions shared by every module, test, benchmark, fuzzer and program.
#
#   korvel_module(<Name> [INITIALIZER] SOURCES ... [PUBLIC_LINK ...] [PRIVATE_LINK ...])
#       A static library named after the module. Its sources include its headers, and the
#       headers of the modules it links, as "<Module>/<path>"; nothing else is on the path.
#       INITIALIZER: the module defines extern "C" void korvelInitializeModule_<Name_with_underscores>(),
#       run before main by every program that links the module.
#   korvel_test(<exe> MODULE <label> [VULKAN] [ISOLATED] [RESOURCE_LOCK <name>] SOURCES ... [LINK ...])
#       GoogleTest suite labelled by module;
#       VULKAN: the suite runs Vulkan, whose drivers' own leaks the sanitizer builds pass over;
#       RESOURCE_LOCK: none of its tests runs while another test holding that lock runs (tests
#       that read their windows back from the display, where a window over them would show, and
#       tests whose large windows stay open long enough to lie over them);
#       each test runs alone, and the whole suite runs once more as <exe>.Shuffled, twice over
#       in a shuffled order in one process;
#       ISOLATED: the tests run their work in child processes of their own (long soaks), so the
#       shuffled run would only repeat them: there is none, and the tests are started first
#   korvel_benchmark(<exe> SOURCES ... [LINK ...])                   Google Benchmark program
#   korvel_fuzzer(<exe> SOURCES ... [LINK ...])                      libFuzzer target (KORVEL_BUILD_FUZZERS)
#   korvel_program(<exe> SOURCES ... [LINK ...])                     a program; its entry is int korvelMain(int, char**)
#
# Module initialisers never rely on static-initialisation order: every executable gets a
# generated start-up table that calls the initialisers of the modules it links, in the module
# order of the top-level CMakeLists.txt, from main (or LLVMFuzzerInitialize) before anything else.

set_property(GLOBAL PROPERTY KORVEL_STARTUP_TARGETS "")

# Fails unless every dependency that is a module, or a module's test support, lies before the
# index limit in the module order.
function(_korvel_check_dependencies who limit)
  foreach(dependency IN LISTS ARGN)
    string(REGEX REPLACE "[.]Testing$" "" dependency_module ${dependency})
    list(FIND KORVEL_MODULE_ORDER ${dependency_module} dependency_index)
    if(dependency_index GREATER_EQUAL limit)
      message(FATAL_ERROR "${who} may not depend on ${dependency}: dependencies point down the module order")
    endif()
  endforeach()
endfunction()

function(korvel_module name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "INITIALIZER" "" "SOURCES;PUBLIC_LINK;PRIVATE_LINK")
  list(FIND KORVEL_MODULE_ORDER ${name} own_index)
  if(own_index LESS 0)
    message(FATAL_ERROR "Module ${name} is not listed in KORVEL_MODULE_ORDER")
  endif()
  _korvel_check_dependencies("Module ${name}" ${own_index} ${ARG_PUBLIC_LINK} ${ARG_PRIVATE_LINK})

  add_library(${name} STATIC ${ARG_SOURCES})
  # The include root holds one entry, a link named after the module, so that a module sees
  # exactly the headers of the modules it links.
  set(include_root ${CMAKE_BINARY_DIR}/include-roots/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINK} PRIVATE ${ARG_PRIVATE_LINK})
  set_target_properties(${name} PROPERTIES KORVEL_MODULE ${name} KORVEL_MODULE_INITIALIZER ${ARG_INITIALIZER})
endfunction()

function(korvel_testing module)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINK")
  list(FIND KORVEL_MODULE_ORDER ${module} own_index)
  if(own_index LESS 0 OR NOT TARGET ${module})
    message(FATAL_ERROR "Test support ${module}.Testing needs the module ${module}")
  endif()
  math(EXPR limit "${own_index} + 1")
  _korvel_check_dependencies("${module}.Testing" ${limit} ${ARG_LINK})
  set(target ${module}.Testing)
  add_library(${target} INTERFACE)
  foreach(source IN LISTS ARG_SOURCES)
    target_sources(${target} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  endforeach()
  target_link_libraries(${target} INTERFACE ${module} ${ARG_LINK})
endfunction()

function(_korvel_register_startup target entry)
  set_property(GLOBAL APPEND PROPERTY KORVEL_STARTUP_TARGETS ${target})
  set_target_properties(${target} PROPERTIES KORVEL_STARTUP_ENTRY ${entry})
endfunction()

function(korvel_test target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "VULKAN;ISOLATED" "MODULE;TIMEOUT;RESOURCE_LOCK" "SOURCES;LINK")
  if(NOT KORVEL_BUILD_TESTS)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LINK} KorvelTestMain GTest::gmock GTest::gtest)
  if(ARG_VULKAN AND TARGET KorvelVulkanLeakChecks)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:KorvelVulkanLeakChecks>)
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  endif()
  _korvel_register_startup(${target} main)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(lock "")
  if(ARG_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  # The long isolated tests start first, so that the rest of the suite runs beside them.
  set(cost "")
  if(ARG_ISOLATED)
    set(cost COST 1000)
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${ARG_MODULE} TIMEOUT ${ARG_TIMEOUT} ${lock} ${cost})
  if(ARG_ISOLATED)
    return()
  endif()
  # Every test must own its state: the whole suite once more in one process, twice over in a
  # shuffled order, fails a test that only passes when it runs first or alone.
  add_test(NAME ${target}.Shuffled COMMAND ${target} --gtest_shuffle --gtest_repeat=2 --gtest_brief=1
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${target}.Shuffled PROPERTIES LABELS ${ARG_MODULE} TIMEOUT ${ARG_TIMEOUT} ${lock})
endfunction()

function(korvel_benchmark target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINK")
  if(NOT KORVEL_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LINK} KorvelBenchmarkMain benchmark::benchmark)
  _korvel_register_startup(${target} main)
endfunction()

function(korvel_fuzzer target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINK")
  if(NOT KORVEL_BUILD_FUZZERS)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE ${ARG_LINK})
  _korvel_register_startup(${target} fuzzer)
endfunction()

function(korvel_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINK")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LINK})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  _korvel_register_startup(${target} main)
endfunction()

# A program that opens its window through the registries: it links the SDL window system, the
# graphics drivers and the font loader, which its code never names. The GPU driver, when it is
# built, is preferred to the software renderer.
function(korvel_window_program target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINK")
  set(modules Korvel.Graphics.WindowSystem.SDL2 Korvel.Graphics.Driver.SoftRenderer Korvel.Graphics.Core.FreeType)
  if(TARGET Korvel.Graphics.Driver.Orix)
    list(APPEND modules Korvel.Graphics.Driver.Orix)
  endif()
  korvel_program(${target} SOURCES ${ARG_SOURCES} LINK ${ARG_LINK} ${modules})
endfunction()

# Collects the Korvel modules that <target> links, directly or through other libraries.
function(_korvel_collect_modules target out_var)
  set(pending ${target})
  set(seen "")
  set(modules "")
  while(pending)
    list(POP_FRONT pending current)
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(module ${current} KORVEL_MODULE)
    if(module)
      list(APPEND modules ${module})
    endif()
    get_target_property(links ${current} LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
    get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
    if(interface_links)
      list(APPEND pending ${interface_links})
    endif()
  endwhile()
  set(${out_var} ${modules} PARENT_SCOPE)
endfunction()

function(korvel_finish_startup_tables)
  get_property(targets GLOBAL PROPERTY KORVEL_STARTUP_TARGETS)
  foreach(target IN LISTS targets)
    _korvel_collect_modules(${target} linked)
    set(declarations "")
    set(entries "")
    set(count 0)
    foreach(module IN LISTS KORVEL_MODULE_ORDER)
      if(module IN_LIST linked)
        get_target_property(has_initializer ${module} KORVEL_MODULE_INITIALIZER)
        if(has_initializer)
          string(REPLACE "." "_" symbol "korvelInitializeModule_${module}")
          string(APPEND declarations "extern \"C\" void ${symbol}();\n")
          string(APPEND entries "    &${symbol},\n")
          math(EXPR count "${count} + 1")
        endif()
      endif()
    endforeach()
    set(uses_core FALSE)
    if("Korvel.Core" IN_LIST linked)
      set(uses_core TRUE)
    endif()
    get_target_property(entry ${target} KORVEL_STARTUP_ENTRY)
    set(text "// Generated by cmake/Korvel.cmake: the start-up table of ${target}.\n#include <cstddef>\n\n")
    if(uses_core)
      string(APPEND text "${declarations}\nnamespace Korvel::Core {\nusing ModuleInitializer = void (*)();\n")
      string(APPEND text "void runModuleInitializers(const ModuleInitializer* table, std::size_t count);\n}\n\n")
      string(APPEND text "static const Korvel::Core::ModuleInitializer moduleStartupTable[] = {\n${entries}    nullptr,\n};\n\n")
      set(run "Korvel::Core::runModuleInitializers(moduleStartupTable, ${count});")
    else()
      set(run "")
    endif()
    if(entry STREQUAL "fuzzer")
      string(APPEND text "extern \"C\" int LLVMFuzzerInitialize(int*, char***)\n{\n    ${run}\n    return 0;\n}\n")
    else()
      string(APPEND text "int korvelMain(int argc, char** argv);\n\nint main(int argc, char** argv)\n{\n    ${run}\n    return korvelMain(argc, argv);\n}\n")
    endif()
    set(file ${CMAKE_BINARY_DIR}/startup/${target}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
    target_sources(${target} PRIVATE ${file})
  endforeach()
endfunction()
