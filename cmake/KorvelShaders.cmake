# Shader entry points written once in GLSL 450 (Vulkan dialect), compiled at build time and
# embedded in the program as SPIR-V words. Beside each one its module keeps a C++ twin for the
# software renderer; constants both need live in a header that the GLSL and the C++ include.
#
#   korvel_spirv_entry_point(<target> <symbol>
#       SOURCE <file.glsl> STAGE vert|frag|comp NAME <entry-point name>
#       [DEFINES NAME=VALUE ...] [INCLUDE_DIRECTORIES <dir> ...] [NAMESPACE <C++ namespace>])
#
#   glslangValidator compiles SOURCE for the stage with its main function as the entry point
#   called NAME (any text: "Brevon::Shaders::SkyMaterialShaders::vertex"); spirv-val validates
#   the module; the header "<symbol>.spv.hpp" is written, which defines
#       inline constexpr std::uint32_t <symbol>[] = {0x07230203u, ...};
#   in NAMESPACE (default SpirV). The target includes it by that name. SOURCE and
#   INCLUDE_DIRECTORIES are relative to the calling folder, which is always on the include path
#   of the GLSL (#extension GL_GOOGLE_include_directive : require); includes are tracked, so
#   editing an included file rebuilds the modules that use it.

find_program(KORVEL_GLSLANG_VALIDATOR glslangValidator REQUIRED)
find_program(KORVEL_SPIRV_VALIDATOR spirv-val REQUIRED)
set(KORVEL_EMBED_SPIRV_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedSpirV.cmake)

function(korvel_spirv_entry_point target symbol)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "SOURCE;STAGE;NAME;NAMESPACE" "DEFINES;INCLUDE_DIRECTORIES")
  if(NOT ARG_SOURCE OR NOT ARG_STAGE OR NOT ARG_NAME)
    message(FATAL_ERROR "korvel_spirv_entry_point(${target} ${symbol}): SOURCE, STAGE and NAME are required")
  endif()
  if(NOT ARG_STAGE MATCHES "^(vert|frag|comp)$")
    message(FATAL_ERROR "korvel_spirv_entry_point(${target} ${symbol}): STAGE is vert, frag or comp")
  endif()
  if(NOT ARG_NAMESPACE)
    set(ARG_NAMESPACE SpirV)
  endif()

  set(output_dir ${CMAKE_BINARY_DIR}/spirv/${target})
  set(spv ${output_dir}/${symbol}.spv)
  set(header ${output_dir}/${symbol}.spv.hpp)
  get_filename_component(source ${ARG_SOURCE} ABSOLUTE)

  set(options -V --target-env vulkan1.0 -S ${ARG_STAGE} -e ${ARG_NAME} --source-entrypoint main
    -I${CMAKE_CURRENT_SOURCE_DIR})
  foreach(dir IN LISTS ARG_INCLUDE_DIRECTORIES)
    get_filename_component(dir ${dir} ABSOLUTE)
    list(APPEND options -I${dir})
  endforeach()
  foreach(definition IN LISTS ARG_DEFINES)
    list(APPEND options -D${definition})
  endforeach()

  file(MAKE_DIRECTORY ${output_dir})
  add_custom_command(OUTPUT ${spv}
    COMMAND ${KORVEL_GLSLANG_VALIDATOR} ${options} --quiet --depfile ${spv}.d -o ${spv} ${source}
    MAIN_DEPENDENCY ${source}
    DEPFILE ${spv}.d
    COMMENT "GLSL to SPIR-V: ${ARG_NAME}"
    VERBATIM)
  add_custom_command(OUTPUT ${header}
    COMMAND ${KORVEL_SPIRV_VALIDATOR} --target-env vulkan1.0 ${spv}
    COMMAND ${CMAKE_COMMAND} -DSPIRV=${spv} -DOUTPUT=${header} -DSYMBOL=${symbol} -DNAMESPACE=${ARG_NAMESPACE}
      "-DENTRY_POINT=${ARG_NAME}" -P ${KORVEL_EMBED_SPIRV_SCRIPT}
    DEPENDS ${spv} ${KORVEL_EMBED_SPIRV_SCRIPT}
    COMMENT "Validating and embedding SPIR-V: ${ARG_NAME}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PRIVATE ${output_dir})
endfunction()
