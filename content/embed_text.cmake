# Writes the bytes of IN as a C++ array into OUT (run with cmake -P).
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT} "// Generated from texts/texts.txt; do not edit.\n"
                  "#include \"content/texts.h\"\n\n"
                  "namespace qm::content {\nnamespace {\n"
                  "const unsigned char kTexts[${size} + 1] = {\n${bytes}0};\n"
                  "}  // namespace\n\n"
                  "std::string_view textTable() {\n"
                  "  return {reinterpret_cast<const char*>(kTexts), ${size}};\n}\n\n"
                  "}  // namespace qm::content\n")
