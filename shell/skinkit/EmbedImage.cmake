# Turns the built kit DLL into a C++ byte array: cmake -DINPUT=<dll> -DOUTPUT=<cpp> -P EmbedImage.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Generated from the skin kit's DLL at build time; do not edit.\n#include <cstddef>\n\n"
  "extern const unsigned char skinKitImageData[];\nextern const std::size_t skinKitImageSize;\n\n"
  "alignas(16) const unsigned char skinKitImageData[] = {\n    ${bytes}\n};\n"
  "const std::size_t skinKitImageSize = ${size};\n")
