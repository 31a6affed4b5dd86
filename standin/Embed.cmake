# Writes OUTPUT, a source file that holds the bytes of FILES and finds them by file name.
set(lookups "")
foreach(path ${FILES})
  cmake_path(GET path FILENAME name)
  file(SIZE ${path} size)
  file(READ ${path} bytes HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
  string(APPEND lookups "    if (name == \"${name}\") return {\"${bytes}\", ${size}};\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"standin/model/DataFiles.h\"

std::string_view standin::dataFile(std::string_view name) {
${lookups}    return {};
}
")
