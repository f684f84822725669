# Keeps the documents' code from going stale.

# Sets `variable` to a source file that is made of the document's ```cpp blocks, in their order. The compiler's messages
# name the document and its lines.
function(zyndb_snippets variable document)
  set(path ${PROJECT_SOURCE_DIR}/${document})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} rest)

  set(code "")
  set(line 1)
  while(rest MATCHES "```cpp\n(.*)")
    string(FIND "${rest}" "${CMAKE_MATCH_0}" start)
    string(SUBSTRING "${rest}" 0 ${start} before)
    set(rest "${CMAKE_MATCH_1}")
    string(FIND "${rest}" "```" end)
    string(SUBSTRING "${rest}" 0 ${end} block)

    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks count)
    math(EXPR line "${line} + ${count} + 1")
    string(APPEND code "#line ${line} \"${document}\"\n${block}")
  endwhile()
  if(code STREQUAL "")
    message(FATAL_ERROR "${document} has no C++ block")
  endif()

  cmake_path(GET path STEM name)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/snippets/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "@code@" @ONLY)
  set(${variable} ${source} PARENT_SCOPE)
endfunction()
