# Writes the C++ table of the embedded media files (embedded_media.h).
#   cmake -DMEDIA_DIR=dir -DFILES="a.gif;b.wav" -DOUTPUT=file.cpp -P embed_media.cmake
set(arrays "")
set(rows "")
set(index 0)
string(REPEAT "[0-9a-f]" 32 line_of_hex)
foreach(name IN LISTS FILES)
  file(READ "${MEDIA_DIR}/${name}" hex HEX)
  file(SIZE "${MEDIA_DIR}/${name}" size)
  # Sixteen bytes a line.
  string(REGEX REPLACE "(${line_of_hex})" "\\1\n    " hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # The extra zero keeps an empty file's array legal.
  string(APPEND arrays "const unsigned char kFile${index}[] = {\n    ${bytes}0};\n")
  string(APPEND rows "    {\"${name}\", kFile${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(text "// Written by embed_media.cmake from resources/media; do not edit.
#include \"toolkit/win32/embedded_media.h\"

namespace kestara::win32 {
namespace {

${arrays}
}  // namespace

const EmbeddedFile kEmbeddedFiles[] = {
${rows}};
const std::size_t kEmbeddedFileCount = ${index};

}  // namespace kestara::win32
")
file(WRITE "${OUTPUT}" "${text}")
